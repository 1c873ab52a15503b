#pragma once

#include "runtime/base/Value.h"

#include <functional>

namespace vavar {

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
    [[nodiscard]] bool canPlace(const Value& record) const;
    /// Reads the record if it can be placed. When its reading is refused with an `Error`, a warning
    /// shows it and the error goes no further. True if it was read.
    bool read(const Value& record, const std::function<void(const Value&)>& reading) const;
    void readEach(const Value& records, const std::function<void(const Value&)>& reading) const;
};

} // namespace vavar
