#pragma once

#include "gamePlatform/data/Fields.h"
#include "runtime/base/Value.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>

namespace vavar {

class UserData;

/// The one way to credit the player: a purchase, a letter, a win and its rewards, a gift. A credit
/// and the record that it was made reach the disk in one write, and the journal says whether that
/// write held. Whoever credits decides, in one place, what a write that did not hold means for the
/// outside world: the store keeps the purchase, the server keeps the letter. Until a later write
/// holds, the credit lives in memory only, and the outside world is not told.
///
/// It also owns the two lists of keys that make a credit happen once: what they hold after a
/// synchronisation, and when a key may be forgotten.
class CreditJournal final {
public:
    /// Where a key is recorded: the digests of store transactions, or the ids of letters.
    enum class Ledger { purchases, mails };

    enum class Outcome {
        /// Credited, and on disk with its key.
        durable,
        /// Credited in memory with its key, but the write failed.
        unsaved,
        /// The key was credited before, and nothing was done.
        known,
    };

    using PlayerSource = std::function<UserData&()>;
    /// Writes the player and returns once the state is on disk; false if it did not get there.
    using DurableSave = std::function<bool()>;

    CreditJournal(PlayerSource player, DurableSave save) : _player(std::move(player)), _save(std::move(save)) {}

    /// Unless the key is known, records it, runs the credit and saves, all in one write.
    [[nodiscard]] Outcome creditOnce(Ledger ledger, const std::string& key, const std::function<void()>& credit);
    /// The same for several keys in one write: the credit runs with the index of each key that is
    /// not known. Known if none was new, and then nothing is written.
    [[nodiscard]] Outcome creditOnce(Ledger ledger, const Idents& keys, const std::function<void(std::size_t)>& credit);
    /// For a credit whose own record says that it was made (a level's points and stars, a one-time
    /// flag): runs it and saves. True if the write held.
    [[nodiscard]] bool credit(const std::function<void()>& credit);

    [[nodiscard]] bool knows(Ledger ledger, const std::string& key) const;
    /// The player as the game server may be told of them: without the keys whose credit is in
    /// memory only. Another device, or this one after a restart that lost the credit, would take
    /// such a key from the server as credited, and never credit its purchase or letter.
    [[nodiscard]] Value outgoingState() const;
    /// True once every credit is on disk. If the write of one failed, the player is written again.
    [[nodiscard]] bool makeDurable();

    /// The store is done with the purchase: it will never deliver it again, to any device.
    void finishedWithStore(const std::string& digest);
    /// Forgets the letters that the server no longer lists: it cannot hand them out again. The
    /// number forgotten.
    std::size_t keepListedMails(const std::unordered_set<std::string>& listed);

    /// Takes the keys of another record of the player, the server's, which may lag behind or come
    /// from another device of the account: what either of them has credited stays credited. Then
    /// forgets the digests that no device needs any more. Linear in the lengths of the lists.
    static void merge(UserData& player, const Value& record);

private:
    [[nodiscard]] Idents& keys(Ledger ledger) const;
    [[nodiscard]] bool save();

    PlayerSource _player;
    DurableSave _save;
    /// Keys whose credit is in memory only: every write since theirs has failed.
    std::set<std::pair<Ledger, std::string>> _unsaved;
    /// The player's levels as they stood before a keyless credit whose write failed (a win): until a
    /// write holds, the server hears of these, so that a restart that loses the win does not get its
    /// stars back from the server without the rewards that were paid with them.
    std::optional<Value> _levelsBeforeUnsaved;
};

} // namespace vavar
