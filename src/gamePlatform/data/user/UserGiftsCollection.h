#pragma once

#include "gamePlatform/data/IndexedCollection.h"
#include "gamePlatform/data/user/UserGiftData.h"

namespace vavar {

/// A player's mailbox. Reading a list replaces it, but a mail that is listed again stays the same
/// object, so screens may hold on to it. Each update is announced by one bubbling "change".
class UserGiftsCollection final : public IndexedCollection<UserGiftData>, public IUserDataAsset {
public:
    static constexpr std::string_view FIELD = "gifts";
    /// The most letters that one list of the server gives the mailbox: more than a crowd of 5,000
    /// friends sends a player who leaves its gifts for days, so that a reward behind them is not
    /// held back, and few enough to read within a frame.
    static constexpr std::size_t MOST_LETTERS = 5000;

    [[nodiscard]] UserGiftData* getById(std::string_view id) const { return find(id); }
    /// The mail that was listed last comes first.
    [[nodiscard]] std::vector<Ref<UserGiftData>> toArray() const;

    /// Passes over mails that are no longer in the box.
    void removeGifts(const std::vector<Ref<UserGiftData>>& gifts);

protected:
    void deserialize(const Value& input) override;
    void onCreate() override;

private:
    void updateAsOne(const std::function<void()>& update);
    void replaceWith(const ValueArray& entries);
    void onMailMoved();

    bool _updating = false;
};

} // namespace vavar
