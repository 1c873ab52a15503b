#pragma once

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/quests/QuestProgress.h"
#include "runtime/base/Callback.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Value.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>

namespace vavar {

class UserData;

/// The one way to credit the player: a purchase, a letter, a win and its rewards, a gift. A credit
/// and the record that it was made reach the disk in one write. What the outside world is to hear
/// of it (the server's take of a letter, a purchase's report and its end with the store, quest
/// progress, an upload, a post) is handed over with it, and the journal tells that once a write
/// that holds the credit has held: at once, or after a later save of the run. Until then the
/// credit lives in memory only, the store keeps the purchase and the server the letter, and nobody
/// outside hears of it. A run that ends first tells nothing; the next one credits again from the
/// store or the server, which still hold it. While anything waits for a write, a write stays
/// pending: the player's next save makes it, and so do the background and the quit, which flush.
///
/// Quest progress on something earned (a win, its stars, what a credit brings) has this one way to
/// the quest service, `tellProgress`: the quest controller's own way takes no earned type.
///
/// It also owns the two lists of keys that make a credit happen once: what they hold after a
/// synchronisation, and when a key may be forgotten. Each has a bound that no answer can pass.
class CreditJournal final {
public:
    /// Where a key is recorded: the digests of store transactions, or the ids of letters.
    enum class Ledger { purchases, mails };

    /// A credited letter's id is kept until the server has left it out of this many whole lists
    /// in a row...
    static constexpr int MAIL_LISTS_MISSING = 10;
    /// ...and this long has passed since it last listed it: a list that comes back short, empty or
    /// from a copy of the server that lags behind never makes a letter creditable again.
    static constexpr Milliseconds MAIL_KEPT_FOR = 60 * 60 * 1000;
    /// The most digests that the list of purchases holds of what it may let go of: the oldest
    /// that another device credited go first. A digest whose credit is in memory only and a
    /// purchase that this device credited all stay.
    static constexpr std::size_t MOST_KEPT = 1000;
    /// No count makes a letter's id go: it goes only by the lists' rule above, since a letter
    /// whose id is forgotten while the server may still list it is paid again. Instead, while the
    /// list holds this many ids the device credits no more letters: they wait on the server until
    /// it has taken and forgotten some. Two checks' worth of letters.
    static constexpr std::size_t MOST_LETTERS_CREDITED = 10'000;
    /// What a synchronisation leaves in the list with another device's ids: each device of the
    /// account credits only while it holds fewer than `MOST_LETTERS_CREDITED`, so four of them
    /// that credited apart come to no more than this. Past it the newest of the server's are
    /// passed over, with one line.
    static constexpr std::size_t MOST_LETTERS_KEPT = 4 * MOST_LETTERS_CREDITED;

    /// What one answer of the server's list of letters says of them.
    struct MailList {
        /// The ids of the letters that it lists.
        std::unordered_set<std::string> ids;
        /// False if only its start was read: a letter that it lacks may be in the rest.
        bool whole = true;
        Milliseconds now = 0;
    };

    enum class Outcome {
        /// Credited, and on disk with its key.
        durable,
        /// Credited in memory with its key, but the write failed.
        unsaved,
        /// The key was credited before, and nothing was done.
        known,
    };

    /// What the outside world hears of a credit. It runs once, in the order handed over, and
    /// not at all if its owner has gone first.
    using Tell = Callback<>;
    /// Where the quest progress that the journal tells goes: the quest service's batch.
    using ProgressReceiver = Callback<const QuestProgress&>;
    using PlayerSource = std::function<UserData&()>;
    /// Writes the player and returns once the state is on disk; false if it did not get there.
    using DurableSave = std::function<bool()>;

    CreditJournal(PlayerSource player, DurableSave save) : _player(std::move(player)), _save(std::move(save)) {}

    /// Unless the key is known, records it, runs the credit and saves, all in one write. Then, or
    /// once a later write holds, tells. A known key is told too, as `tell` does: a letter credited
    /// before is still to be taken out.
    Outcome creditOnce(Ledger ledger, const std::string& key, const std::function<void()>& credit, Tell tell = {});
    /// The same for several keys in one write: the credit runs with the index of each key that is
    /// not known. Known if none was new, and then nothing is written. Throws if the new letters
    /// are more than `roomForLetters`, before any is credited.
    Outcome creditOnce(Ledger ledger, const Idents& keys, const std::function<void(std::size_t)>& credit,
                       Tell tell = {});
    /// For a credit whose own record says that it was made (a level's points and stars, a one-time
    /// flag): runs it, saves and tells. True if the write held.
    bool credit(const std::function<void()>& credit, Tell tell = {});
    /// News that must not reach the world before the credits in memory do: it is told at once
    /// while every credit is on disk and nothing waits, and otherwise after the next write that
    /// holds, behind what was handed over before it. Inside a credit it waits for that credit's
    /// write.
    void tell(Tell tell);
    /// Quest progress on something earned, told as `tell` tells. Progress told before the quest
    /// controller receives it waits for it.
    void tellProgress(int itemType, int itemId, int count, int area = 0);
    void tellProgress(const QuestProgress& item);
    /// The quest controller receives the progress told from now on, and what waited for it.
    void sendProgressTo(ProgressReceiver receiver);

    /// True while a credit lives in memory only, or news waits for a write: the write that the
    /// journal keeps pending.
    [[nodiscard]] bool waitsForWrite() const;
    /// Writes the player, through the save that the journal was given, and waits for the disk. A
    /// write that holds holds every credit made so far, and what waited for it is told. The writer
    /// of the player makes every write through here while `waitsForWrite`. True if it held.
    bool write();

    [[nodiscard]] bool knows(Ledger ledger, const std::string& key) const;
    /// Whether each of the keys is known, in one pass over the list and one over the keys.
    [[nodiscard]] std::vector<bool> knowsEach(Ledger ledger, const Idents& keys) const;
    /// How many more letters may be credited now: none while the list holds
    /// `MOST_LETTERS_CREDITED` ids or more.
    [[nodiscard]] std::size_t roomForLetters() const;
    /// The player as the game server may be told of them: without the keys whose credit is in
    /// memory only. Another device, or this one after a restart that lost the credit, would take
    /// such a key from the server as credited, and never credit its purchase or letter.
    [[nodiscard]] Value outgoingState() const;
    /// True once every credit is on disk: while one is in memory only, the pending write is made
    /// first.
    [[nodiscard]] bool creditsOnDisk();

    /// The store has ended the purchase (consumed or finished it): it will never deliver it again,
    /// to any device.
    void noteStoreEnded(const std::string& digest);
    /// Notes which credited letters the server lists, and forgets those that it has stopped
    /// listing for long enough (`MAIL_LISTS_MISSING`, `MAIL_KEPT_FOR`). The number forgotten.
    std::size_t noteListedMails(const MailList& list);

    /// True for a key that a list of that ledger may hold: a digest, or a letter's id as the
    /// server writes it, always as text.
    [[nodiscard]] static bool hasKeyForm(Ledger ledger, const Value& key);

    /// Takes the keys of another record of the player, the server's, which may lag behind or come
    /// from another device of the account: what either of them has credited stays credited, within
    /// `MOST_KEPT` digests and `MOST_LETTERS_KEPT` letters. Only keys of their ledger's form are
    /// taken. Then forgets the digests that no device needs any more. Linear in the lengths of the
    /// lists.
    static void merge(UserData& player, const Value& record);

private:
    [[nodiscard]] Idents& keys(Ledger ledger) const;
    /// Runs the credit with the news that it makes meanwhile held back, then writes.
    [[nodiscard]] bool creditAndSave(const std::function<void()>& credit, Tell tell);
    /// A write that holds the whole player has held.
    void noteHeld();
    /// Tells, in order, what a write has cleared. What is handed over meanwhile goes behind it.
    void tellWhatWaited();
    void queueProgress(const QuestProgress& item);

    PlayerSource _player;
    DurableSave _save;
    /// Keys whose credit is in memory only: every write since theirs has failed.
    std::set<std::pair<Ledger, std::string>> _unsaved;
    /// The player's levels as they stood before a keyless credit whose write failed (a win): until a
    /// write holds, the server hears of these, so that a restart that loses the win does not get its
    /// stars back from the server without the rewards that were paid with them.
    std::optional<Value> _levelsBeforeUnsaved;
    /// What the world is to hear, in order. The first `_cleared` of it wait for nothing but their
    /// turn: a write has held them, or nothing waited when they came. The rest wait for a write.
    std::deque<Tell> _outbox;
    std::size_t _cleared = 0;
    bool _telling = false;
    ProgressReceiver _progressReceiver;
    /// Progress told before the quest controller could receive it.
    std::vector<QuestProgress> _progressUnreceived;
    /// While a credit runs, what it would tell waits for its write.
    int _crediting = 0;
};

} // namespace vavar
