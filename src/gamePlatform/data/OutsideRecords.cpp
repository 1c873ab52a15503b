/*
 * Takes records from outside one at a time, so that a bad one costs a warning and not the list. A
 * record is unpacked if it was packed, checked for a usable ident and handed to the caller's
 * reading; an `Error` thrown there ends at that record. The warnings of one pass share a
 * `RecordWarnings`, which limits the lines and sums up the rest when it is destroyed.
 */
#include "gamePlatform/data/OutsideRecords.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"

#include <algorithm>
#include <cmath>

namespace vavar {

namespace {

/// Enough of a record to find it; a name of 100 KB would drown the log.
constexpr std::size_t MOST_SHOWN = 300;
constexpr std::string_view REPLACEMENT = "\uFFFD";
/// Where a packed record keeps its text.
constexpr std::string_view PACKED_KEY = "packedRecord";

std::string shown(const Value& record) {
    std::string text = toJson(record);
    if (text.size() > MOST_SHOWN) {
        // The cut must not split a UTF-8 character, so it moves back while the first byte dropped
        // is a continuation byte. With a three-byte character at 299, `end` goes from 300 to 299
        // and the whole character goes.
        std::size_t end = MOST_SHOWN;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
            --end;
        }
        text.resize(end);
        text += "…";
    }
    return text;
}

} // namespace

RecordWarnings::~RecordWarnings() {
    // With 8 warnings counted, 5 have had their lines and this one says 3. A moved-from object has
    // a count of 0 and stays silent.
    if (_count > MOST_WRITTEN) {
        logWarning("WARNING! {} more records of \"{}\" were passed over", _count - MOST_WRITTEN, _list);
    }
}

bool OutsideRecords::isNamed(const Value& record) const {
    const Value& ident = record[identKey];
    if (!record.isObject()) {
        return false;
    }
    if (numberedIdents) {
        const std::string text = ident.isString() ? ident.toString() : std::string();
        // 12 and "12" pass, while 12.5, "-3" and "12a" do not. The empty text needs its own test,
        // since `all_of` is true of no characters.
        return (ident.isNumber() && std::trunc(ident.toNumber()) == ident.toNumber()) ||
               (!text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; }));
    }
    return ident.isNumber() ||
           (ident.isString() && !ident.toString().empty() && ident.toString().find(REPLACEMENT) == std::string::npos);
}

bool OutsideRecords::canPlace(const Value& record, RecordWarnings& warnings) const {
    const bool placed = isNamed(record);
    // `add` comes last so that only refused records are counted, and `shown` turns a record into
    // text only when its line is written.
    if (!placed && warnings.add()) {
        logWarning("WARNING! A record of \"{}\" without its \"{}\" is passed over: {}", name, identKey, shown(record));
    }
    return placed;
}

bool OutsideRecords::read(const Value& record, const std::function<void(const Value&)>& reading,
                          RecordWarnings& warnings) const {
    // A packed record is parsed only now, and let go of as soon as it has been read.
    const std::optional<Value> parsed = unpacked(record);
    return readParsed(parsed ? *parsed : record, reading, warnings);
}

std::optional<Value> OutsideRecords::unpacked(const Value& record) const {
    const Value* text = record.isObject() ? record.members().find(PACKED_KEY) : nullptr;
    if (text == nullptr || !text->isString()) {
        return std::nullopt;
    }
    Result<Value> parsed = parseJson(text->toString());
    // Text that does not parse gives an empty `Value`, not `nullopt`: `read` would otherwise take
    // the wrapper, whose ident looks valid, for the record itself.
    return parsed ? *std::move(parsed) : Value();
}

Value OutsideRecords::packed(const Value& record, std::string text) const {
    Value packed = Value::object();
    packed.set(identKey, record[identKey]);
    packed.set(PACKED_KEY, std::move(text));
    return packed;
}

bool OutsideRecords::readParsed(const Value& record, const std::function<void(const Value&)>& reading,
                                RecordWarnings& warnings) const {
    if (!canPlace(record, warnings)) {
        return false;
    }
    try {
        reading(record);
        return true;
    } catch (const Error& error) {
        if (warnings.add()) {
            logWarning("WARNING! A record of \"{}\" that cannot be read ({}) is passed over: {}", name, error.what(),
                       shown(record));
        }
        return false;
    }
}

void OutsideRecords::readEach(const Value& records, const std::function<void(const Value&)>& reading) const {
    RecordWarnings warnings(name);
    for (const Value& record : records.items()) {
        read(record, reading, warnings);
    }
}

void PassedOverRecords::add(const Value& record) {
    if (_first.size() < RecordWarnings::MOST_WRITTEN) {
        _first.push_back(record);
    } else {
        ++_more;
    }
}

void PassedOverRecords::tell(const OutsideRecords& list) const {
    RecordWarnings warnings(list.name);
    for (const Value& record : _first) {
        (void)list.canPlace(record, warnings);
    }
    // The kept records have used up the written lines, so these only raise the count for the
    // closing line: 8 added gives 5 lines and "3 more".
    for (std::size_t counted = 0; counted < _more; ++counted) {
        (void)warnings.add();
    }
}

} // namespace vavar
