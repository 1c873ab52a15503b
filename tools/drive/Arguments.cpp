/*
 * Reads a script line word by word, each reader taking its part off the front of `_rest`. That
 * string stays trimmed between reads, so it is empty exactly when no word is left. Readers must be
 * called in the order in which the arguments are written.
 */
#include "drive/Arguments.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

#include <iomanip>
#include <sstream>

namespace vavar::drive {
namespace {

constexpr double LARGEST_NUMBER = 1e9;

} // namespace

Arguments::Arguments(std::string_view line) : _rest(trim(line)) {}

int Arguments::count() const {
    int words = 0;
    // Reading a copy leaves the words in place, and a quoted word with blanks counts once.
    for (Arguments copy = *this; !copy.empty(); copy.word()) {
        ++words;
    }
    return words;
}

std::string Arguments::word() {
    if (empty()) {
        throw Error("an argument is missing");
    }
    std::istringstream stream(_rest);
    std::string word;
    std::string rest;
    // If the word ends the line, `getline` finds nothing and `rest` stays empty.
    std::getline(stream >> std::quoted(word), rest);
    _rest = trim(rest);
    return word;
}

double Arguments::number() {
    const std::string text = word();
    const double value = parseNumber(text);
    // Put this way round, the test also refuses NaN, for which any such comparison is false.
    if (!(std::abs(value) <= LARGEST_NUMBER)) {
        throw Error(fmt::format("'{}' is not a number that can be used", text));
    }
    return value;
}

double Arguments::amount() {
    const double value = number();
    if (value < 0) {
        throw Error(fmt::format("{} is negative", value));
    }
    return value;
}

std::string Arguments::rest() {
    return std::exchange(_rest, {});
}

std::string Arguments::text() {
    const std::string written = rest();
    const bool isQuoted = written.size() >= 2 && written.front() == '"' && written.back() == '"';
    return replaceAll(isQuoted ? written.substr(1, written.size() - 2) : written, "\\n", "\n");
}

} // namespace vavar::drive
