#pragma once

#include <string>
#include <string_view>

namespace vavar::drive {

/// The words of one line of a script, read from the left. A word with blanks stands in double
/// quotes. Each reader throws if the line does not hold what it asks for.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    [[nodiscard]] bool empty() const { return _rest.empty(); }
    /// How many words are left.
    [[nodiscard]] int count() const;

    std::string word();
    double number();
    /// A number that is not negative.
    double amount();
    /// All that is left, as it was written.
    std::string rest();
    /// All that is left, which may stand in quotes. "\n" is a line break.
    std::string text();

private:
    std::string _rest;
};

} // namespace vavar::drive
