#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vavar {

/// The table of a key=value text file. Lines that begin with "#" or "!" are comments, and a value
/// that ends in a backslash goes on in the next line.
class Properties {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    explicit Properties(Table table = {}) : _table(std::move(table)) {}

    /// Reads UTF-8, or UTF-16 that begins with a byte-order mark. Parsing never fails.
    [[nodiscard]] static Properties fromBytes(std::string_view bytes);

    [[nodiscard]] std::optional<std::string> getValueOrDefault(std::string_view key) const;
    [[nodiscard]] std::string getValueOrDefault(std::string_view key, std::string_view fallback) const;
    /// Throws if the key is missing.
    [[nodiscard]] const std::string& getValueOrDie(std::string_view key) const;

private:
    Table _table;
};

} // namespace vavar
