/*
 * Keeps the mailbox in step with the lists it is given and turns the many additions and removals
 * of one update into a single "change". The `_updating` flag silences the per-mail listener while
 * a batch runs, and the batch announces itself at its end.
 */
#include "gamePlatform/data/user/UserGiftsCollection.h"

#include "gamePlatform/data/OutsideRecords.h"

#include <algorithm>
#include <utility>

namespace vavar {

std::vector<Ref<UserGiftData>> UserGiftsCollection::toArray() const {
    auto mails = records();
    std::ranges::reverse(mails);
    return mails;
}

void UserGiftsCollection::removeGifts(const std::vector<Ref<UserGiftData>>& gifts) {
    updateAsOne([&] {
        for (const auto& gift : gifts) {
            // A mail from an earlier list may share its id with one now in the box, so the parent
            // is checked before anything is erased by id.
            if (gift && gift->parent() == this) {
                _byIdent.erase(gift->id());
                removeChild(gift);
            }
        }
    });
}

void UserGiftsCollection::deserialize(const Value& input) {
    if (input[FIELD].hasValue()) {
        updateAsOne([&] { replaceWith(input[FIELD].items()); });
    }
}

void UserGiftsCollection::onCreate() {
    addEventListener(DataBaseEvent::ADDED, {this, &UserGiftsCollection::onMailMoved});
    addEventListener(DataBaseEvent::REMOVED, {this, &UserGiftsCollection::onMailMoved});
}

void UserGiftsCollection::updateAsOne(const std::function<void()>& update) {
    // The former flag is put back, not plain false, so that a nested update doesn't end the
    // silence of the outer one. A throwing update restores it too, but announces nothing.
    const bool wasUpdating = std::exchange(_updating, true);
    try {
        update();
    } catch (...) {
        _updating = wasUpdating;
        throw;
    }
    _updating = wasUpdating;
    dispatchChange();
}

void UserGiftsCollection::replaceWith(const ValueArray& entries) {
    static constexpr OutsideRecords LETTERS{FIELD, "mid"};
    // Copied before `clear`, since it is what keeps the old mails at hand for reuse.
    auto earlier = _byIdent;
    clear();
    RecordWarnings warnings(FIELD);
    for (const Value& entry : entries) {
        LETTERS.read(
            entry,
            [&](const Value& letter) {
                const std::string id = letter["mid"].toString();
                // An id listed twice is filed once, and its second entry is read over the first.
                if (!find(id)) {
                    file(id, earlier.contains(id) ? earlier[id] : make<UserGiftData>());
                }
                find(id)->readExternal(letter);
            },
            warnings);
    }
}

void UserGiftsCollection::onMailMoved() {
    if (!_updating) {
        dispatchChange();
    }
}

} // namespace vavar
