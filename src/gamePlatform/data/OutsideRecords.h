#pragma once

#include "runtime/base/Value.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vavar {

/// The warnings of one reading of a list from outside. The first few are written as they come and
/// the rest only counted, with one line for the count when the reading ends: a list of a hundred
/// thousand broken records costs a handful of lines, not a hundred thousand.
class RecordWarnings {
public:
    static constexpr std::size_t MOST_WRITTEN = 5;

    explicit RecordWarnings(std::string_view list) : _list(list) {}
    ~RecordWarnings();
    RecordWarnings(RecordWarnings&& other) noexcept
        : _list(std::move(other._list)), _count(std::exchange(other._count, 0)) {}
    RecordWarnings& operator=(RecordWarnings&&) = delete;

    /// Counts one more warning. True if its line is to be written.
    [[nodiscard]] bool add() { return ++_count <= MOST_WRITTEN; }

private:
    std::string _list;
    std::size_t _count = 0;
};

/// A list of records that comes from outside the game: a server's answer, the social network's, or
/// the saved state. One bad record is passed over, never the list: a friend, a letter, a quest or
/// a promotion that cannot be read would otherwise cost every other one beside it.
struct OutsideRecords {
    /// What the warnings call the list.
    std::string_view name;
    /// The key that names each of its records.
    std::string_view identKey;
    /// Its records are known by whole numbers, which may come as text: any other ident would read
    /// as 0 and name a record that its sender never meant.
    bool numberedIdents = false;

    /// The record is an object whose ident is a number, or a text that came through whole: one
    /// that was mended on the way in names nothing that its sender knows. With `numberedIdents`,
    /// only a whole number or its digits name one.
    [[nodiscard]] bool isNamed(const Value& record) const;
    /// As `isNamed`, and a warning shows a record that is not.
    [[nodiscard]] bool canPlace(const Value& record, RecordWarnings& warnings) const;
    /// Reads the record if it can be placed. When its reading is refused with an `Error`, a warning
    /// shows it and the error goes no further. True if it was read.
    bool read(const Value& record, const std::function<void(const Value&)>& reading, RecordWarnings& warnings) const;
    /// One reading, with warnings of its own.
    void readEach(const Value& records, const std::function<void(const Value&)>& reading) const;

    /// The record as its JSON text, with its ident beside it, until `read` parses it back. A record
    /// of many small members (a friend's levels) takes several times its text once parsed, and a
    /// crowd's records wait whole before they are read.
    [[nodiscard]] Value packed(const Value& record, std::string text) const;
    /// What a packed record holds, absent where its text is not JSON; nothing for one that is not packed.
    [[nodiscard]] std::optional<Value> unpacked(const Value& record) const;

private:
    bool readParsed(const Value& record, const std::function<void(const Value&)>& reading,
                    RecordWarnings& warnings) const;
};

/// The records of a list that were passed over off the frame, for the loop to tell as `canPlace`
/// does: a worker's lines would miss whoever listens to the loop's log. It keeps the first few
/// whole and only counts the rest.
class PassedOverRecords {
public:
    void add(const Value& record);
    /// Tells them as records of the list that cannot be placed.
    void tell(const OutsideRecords& list) const;

private:
    ValueArray _first;
    std::size_t _more = 0;
};

/// The friends of a player, as the social network or the game server lists them.
inline constexpr OutsideRecords FRIEND_RECORDS{"friends", "id"};

} // namespace vavar
