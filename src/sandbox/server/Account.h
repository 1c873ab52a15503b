#pragma once

#include "gamePlatform/data/user/CreditJournal.h"
#include "runtime/base/Clock.h"
#include "runtime/io/KeyValueStore.h"
#include "sandbox/Neighbours.h"

namespace vavar {

/// What the sandbox's server keeps of its one player: the best of each level, the mailbox, and
/// who has had a gift today. It also plays the friends' part in the mail.
class Account {
public:
    static constexpr int CONNECT_REWARD = 5;
    static constexpr int SHARING_REWARD = 1;

    Account(const std::filesystem::path& file, const Neighbours& neighbours);

    /// The first visit earns the reward for connecting, and the first of each day brings mail.
    void visit(Milliseconds now);
    /// Merges the uploaded levels with those held, and gives the result; a lagging account gives
    /// its older record instead.
    Value keepBest(const Value& levels);
    /// Has the account answer every upload with this older record of the levels, as a server that
    /// lags behind, or that holds another device's last upload, would; it still keeps the best of
    /// each upload. It lasts across runs; null ends it.
    void lagBehind(Value levels);
    /// Adds the keys that it lacks to the account's list of that ledger, and gives the whole list:
    /// what one device of the account has credited, every other one learns. It forgets as a real
    /// server does: a letter's id once the letter has left the mailbox, and beyond
    /// `CreditJournal::MOST_KEPT` digests those that it learnt longest ago. Only keys of their
    /// ledger's form are kept.
    Value keepCredited(CreditJournal::Ledger ledger, const Value& keys);

    [[nodiscard]] Value mail() const { return _state.get("mail").items(); }
    void post(Value mail);
    void take(const std::vector<std::string>& mailIds);

    [[nodiscard]] Value giftsSent() const { return _state.get("giftsSent").items(); }
    void sendGift(const Value& recipients);
    /// Those of the recipients who play answer at once.
    void askFor(const std::string& giftType, const Value& recipients);
    /// Each unlock is rewarded once.
    void rewardUnlock(const std::string& unlock);

private:
    /// The id of the last letter posted, counted on 64 bits; 0 before the first.
    [[nodiscard]] std::uint64_t lastMailId() const;
    void reward(const std::string& occasion, int cash);
    /// False if the list already holds the item.
    bool addTo(std::string_view list, Value item);
    void store(std::string_view key, Value value);

    KeyValueStore _state;
    const Neighbours& _neighbours;
};

} // namespace vavar
