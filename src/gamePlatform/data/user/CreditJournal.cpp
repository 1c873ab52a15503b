#include "gamePlatform/data/user/CreditJournal.h"

#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/data/user/UserData.h"
#include "runtime/base/Errors.h"
#include "runtime/base/Log.h"
#include "runtime/io/FileSystem.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

namespace vavar {

namespace {

/// Where older copies of the game noted the digests of the transactions that they credited. It is
/// still read, and written after each durable credit, so that neither kind of copy credits one
/// twice. It is this device's own and never leaves it, so it also remembers which purchases the
/// store is done with.
KeyValueStore& olderRecord() {
    return FileSystem::current().store("creditedPurchases");
}

/// Older copies read any true value as credited, so this one still means that to them.
constexpr std::string_view FINISHED = "finished";

bool isFinished(const std::string& digest) {
    const Value& noted = olderRecord().get(digest);
    return noted.isString() && noted.toString() == FINISHED;
}

/// Counts a credit while it runs, however it ends.
class Crediting {
public:
    explicit Crediting(int& depth) : _depth(++depth) {}
    ~Crediting() { --_depth; }
    Crediting(const Crediting&) = delete;
    Crediting& operator=(const Crediting&) = delete;

private:
    int& _depth;
};

/// When each credited letter was last listed, and how many whole lists have left it out since:
/// what the bound on the letters' ids remembers from one run to the next. Lost, or older than the
/// saved player, it only keeps ids longer.
KeyValueStore& listings() {
    return FileSystem::current().store("mailListings");
}

constexpr std::string_view LISTINGS = "letters";
constexpr std::size_t DIGEST_LENGTH = 32;
/// Far longer than any id the server writes: a 64-bit number has 20 digits.
constexpr std::size_t LONGEST_MAIL_ID = 128;
constexpr std::string_view REPLACEMENT = "\uFFFD";

const char* nameOf(CreditJournal::Ledger ledger) {
    return ledger == CreditJournal::Ledger::purchases ? "creditedPurchases" : "creditedMails";
}

/// The keys of a list of the server's record that have their ledger's form, in order.
Idents keysOfForm(CreditJournal::Ledger ledger, const Value& list) {
    Idents keys;
    std::size_t refused = 0;
    for (const Value& key : list.items()) {
        if (CreditJournal::hasKeyForm(ledger, key)) {
            keys.push_back(key.toString());
        } else {
            ++refused;
        }
    }
    if (refused > 0) {
        logWarning("WARNING! {} of the keys of \"{}\" were passed over: they are not of their form", refused,
                   nameOf(ledger));
    }
    return keys;
}

/// Adds to the list those of the keys that it lacks, in one pass over each; with `most`, only
/// while the list holds fewer.
void addAll(Idents& list, const Idents& keys, CreditJournal::Ledger ledger,
            std::size_t most = std::numeric_limits<std::size_t>::max()) {
    std::unordered_set<std::string> known(list.begin(), list.end());
    std::size_t passedOver = 0;
    for (const std::string& key : keys) {
        if (known.insert(key).second) {
            if (list.size() < most) {
                list.push_back(key);
            } else {
                ++passedOver;
            }
        }
    }
    if (passedOver > 0) {
        logWarning("WARNING! {} of the keys of \"{}\" were passed over: the list holds its most", passedOver,
                   nameOf(ledger));
    }
}

/// Drops keys from the front of the list, where the oldest are, until it holds no more than
/// `CreditJournal::MOST_KEPT`, passing over those that it must keep.
template <class MustKeep>
std::size_t keepTheMost(Idents& list, const MustKeep& mustKeep) {
    std::size_t over = list.size() > CreditJournal::MOST_KEPT ? list.size() - CreditJournal::MOST_KEPT : 0;
    const std::size_t dropped = std::erase_if(list, [&](const std::string& key) {
        if (over == 0 || mustKeep(key)) {
            return false;
        }
        --over;
        return true;
    });
    return dropped;
}

} // namespace

Idents& CreditJournal::keys(Ledger ledger) const {
    UserData& player = _player();
    return ledger == Ledger::purchases ? player.creditedPurchases() : player.creditedMails();
}

bool CreditJournal::knows(Ledger ledger, const std::string& key) const {
    if (std::ranges::count(keys(ledger), key) > 0) {
        return true;
    }
    return ledger == Ledger::purchases && olderRecord().get(key).toBool();
}

std::vector<bool> CreditJournal::knowsEach(Ledger ledger, const Idents& keys) const {
    const Idents& list = this->keys(ledger);
    const std::unordered_set<std::string_view> held(list.begin(), list.end());
    std::vector<bool> known;
    known.reserve(keys.size());
    for (const std::string& key : keys) {
        known.push_back(held.contains(key) || (ledger == Ledger::purchases && olderRecord().get(key).toBool()));
    }
    return known;
}

std::size_t CreditJournal::roomForLetters() const {
    const std::size_t held = keys(Ledger::mails).size();
    return held < MOST_LETTERS_CREDITED ? MOST_LETTERS_CREDITED - held : 0;
}

Value CreditJournal::outgoingState() const {
    UserData& player = _player();
    Value state = Value::object();
    player.writeExternal(state);
    const auto onDisk = [&](Ledger ledger, const char* name) {
        Idents kept = keys(ledger);
        std::erase_if(kept, [&](const std::string& key) { return _unsaved.contains({ledger, key}); });
        state.set(name, listOf(kept));
    };
    if (!_unsaved.empty()) {
        onDisk(Ledger::purchases, "creditedPurchases");
        onDisk(Ledger::mails, "creditedMails");
    }
    if (_levelsBeforeUnsaved) {
        state.set("levels", (*_levelsBeforeUnsaved)["levels"]);
    }
    return state;
}

CreditJournal::Outcome CreditJournal::creditOnce(Ledger ledger, const std::string& key,
                                                 const std::function<void()>& credit, Tell tell) {
    return creditOnce(
        ledger, Idents{key}, [&credit](std::size_t) { credit(); }, std::move(tell));
}

CreditJournal::Outcome CreditJournal::creditOnce(Ledger ledger, const Idents& keys,
                                                 const std::function<void(std::size_t)>& credit, Tell tell) {
    const std::vector<bool> known = knowsEach(ledger, keys);
    std::vector<std::size_t> freshAt;
    std::unordered_set<std::string_view> seen;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (!known[index] && seen.insert(keys[index]).second) {
            freshAt.push_back(index);
        }
    }
    // The take that the letters' tell asks for would take out a letter that was never credited.
    if (ledger == Ledger::mails && freshAt.size() > roomForLetters()) {
        throw Error("No room for the ids of more letters");
    }
    Idents fresh;
    {
        const Crediting crediting(_crediting);
        for (const std::size_t index : freshAt) {
            fresh.push_back(keys[index]);
            this->keys(ledger).push_back(keys[index]);
            credit(index);
        }
    }
    if (fresh.empty()) {
        this->tell(std::move(tell));
        return Outcome::known;
    }
    // Until a write holds them, the keys are in memory only.
    for (std::string& key : fresh) {
        _unsaved.emplace(ledger, std::move(key));
    }
    if (tell) {
        _outbox.push_back(std::move(tell));
    }
    return write() ? Outcome::durable : Outcome::unsaved;
}

bool CreditJournal::credit(const std::function<void()>& credit, Tell tell) {
    std::optional<Value> levelsBefore;
    if (!_levelsBeforeUnsaved) {
        levelsBefore = Value::object();
        _player().levels()->writeExternal(*levelsBefore);
    }
    if (creditAndSave(credit, std::move(tell))) {
        return true;
    }
    if (levelsBefore) {
        _levelsBeforeUnsaved = std::move(levelsBefore);
    }
    return false;
}

bool CreditJournal::creditAndSave(const std::function<void()>& credit, Tell tell) {
    {
        const Crediting crediting(_crediting);
        credit();
    }
    if (tell) {
        _outbox.push_back(std::move(tell));
    }
    return write();
}

void CreditJournal::tell(Tell tell) {
    if (!tell) {
        return;
    }
    const bool waits = _crediting > 0 || waitsForWrite();
    _outbox.push_back(std::move(tell));
    if (!waits) {
        ++_cleared;
        tellWhatWaited();
    }
}

void CreditJournal::tellProgress(int itemType, int itemId, int count, int area) {
    tellProgress(QuestType::progress(itemType, itemId, count, area));
}

void CreditJournal::tellProgress(const QuestProgress& item) {
    // The outbox lives in the journal, so its tells never outlive it.
    tell(Tell::unowned([this, item] { queueProgress(item); }));
}

void CreditJournal::queueProgress(const QuestProgress& item) {
    if (_progressReceiver) {
        _progressReceiver(item);
    } else {
        _progressUnreceived.push_back(item);
    }
}

void CreditJournal::sendProgressTo(ProgressReceiver receiver) {
    _progressReceiver = std::move(receiver);
    for (const QuestProgress& item : std::exchange(_progressUnreceived, {})) {
        _progressReceiver(item);
    }
}

bool CreditJournal::waitsForWrite() const {
    return !_unsaved.empty() || _levelsBeforeUnsaved || _outbox.size() > _cleared;
}

bool CreditJournal::creditsOnDisk() {
    return !waitsForWrite() || write();
}

bool CreditJournal::write() {
    const bool held = _save();
    if (held) {
        noteHeld();
    }
    return held;
}

void CreditJournal::tellWhatWaited() {
    // A tell may credit or tell again: what it hands over goes behind what is cleared already,
    // and this loop tells that too once it is cleared.
    if (_telling) {
        return;
    }
    _telling = true;
    while (_cleared > 0) {
        const Tell tell = std::move(_outbox.front());
        _outbox.pop_front();
        --_cleared;
        guarded([&tell] { tell(); });
    }
    _telling = false;
}

void CreditJournal::noteHeld() {
    // The write holds the whole player, so every credit whose own write failed is in it too.
    _levelsBeforeUnsaved.reset();
    bool notedPurchase = false;
    for (const auto& [ledger, key] : std::exchange(_unsaved, {})) {
        if (ledger == Ledger::purchases) {
            olderRecord().set(key, true);
            notedPurchase = true;
        }
    }
    if (notedPurchase) {
        olderRecord().flush();
    }
    // Nothing is told inside a credit: a write made there holds the news before it, which goes
    // with the credit's own write.
    if (_crediting == 0) {
        _cleared = _outbox.size();
        tellWhatWaited();
    }
}

void CreditJournal::noteStoreEnded(const std::string& digest) {
    // One that another device of the account credited, and this one's store finished, is noted
    // too: no store delivers it again, so this device may forget it as the crediting one does.
    if (knows(Ledger::purchases, digest) && !isFinished(digest)) {
        olderRecord().set(digest, std::string(FINISHED));
        olderRecord().flush();
    }
}

std::size_t CreditJournal::noteListedMails(const MailList& list) {
    Idents& ids = keys(Ledger::mails);
    const auto mustKeep = [&](const std::string& id) {
        return list.ids.contains(id) || _unsaved.contains({Ledger::mails, id});
    };
    // Indexed once, and written in one go: thousands of ids cost no more than a pass each.
    std::unordered_map<std::string_view, const Value*> earlier;
    for (const Member& note : listings().get(LISTINGS).members()) {
        earlier.emplace(note.key, &note.value);
    }
    std::vector<Member> noted;
    const std::size_t forgotten = std::erase_if(ids, [&](const std::string& id) {
        // An id that has no note yet counts as listed now.
        const auto note = earlier.find(id);
        static const Value NO_NOTE;
        const Value& seen = note == earlier.end() ? NO_NOTE : *note->second;
        Milliseconds listed = seen.has("listed") ? toMoment(seen["listed"].toNumber()) : list.now;
        // A count past the bound is the bound: a damaged note neither wraps nor runs over.
        int missing = std::min(amountOf(seen["missing"]), MAIL_LISTS_MISSING);
        if (list.ids.contains(id)) {
            listed = list.now;
            missing = 0;
        } else if (list.whole) {
            missing = std::min(missing + 1, MAIL_LISTS_MISSING);
        }
        // A clock set back makes the wait longer, never shorter; the count still holds.
        if (!mustKeep(id) && missing >= MAIL_LISTS_MISSING && list.now - listed >= MAIL_KEPT_FOR) {
            return true;
        }
        noted.push_back({id, Value::object({{"listed", listed}, {"missing", missing}})});
        return false;
    });
    listings().set(LISTINGS, Value(ValueObject(std::move(noted))));
    listings().flush();
    return forgotten;
}

bool CreditJournal::hasKeyForm(Ledger ledger, const Value& key) {
    if (!key.isString()) {
        return false;
    }
    const std::string& text = key.toString();
    if (ledger == Ledger::purchases) {
        return text.size() == DIGEST_LENGTH &&
               std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    }
    return !text.empty() && text.size() <= LONGEST_MAIL_ID && text.find(REPLACEMENT) == std::string::npos &&
           std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

void CreditJournal::merge(UserData& player, const Value& record) {
    const Idents purchases = keysOfForm(Ledger::purchases, record["creditedPurchases"]);
    addAll(player.creditedPurchases(), purchases, Ledger::purchases);
    // Every letter that another device credited may still be listed, and is paid again if it is
    // passed over; the list's own rule forgets it once the server is done with it.
    addAll(player.creditedMails(), keysOfForm(Ledger::mails, record["creditedMails"]), Ledger::mails,
           MOST_LETTERS_KEPT);

    // A digest is needed only while a store may deliver its purchase. Once the store is done with
    // it, no store delivers it again; it is kept until the server's record holds it as well, so
    // that a device that was delivered it before that learns of it at its next synchronisation.
    // This device keeps its own note of it in the older record, which it never forgets.
    const std::unordered_set<std::string> held(purchases.begin(), purchases.end());
    std::erase_if(player.creditedPurchases(),
                  [&](const std::string& digest) { return held.contains(digest) && isFinished(digest); });
    // Over the bound, the oldest of the purchases that another device credited and the server
    // lists go first: a store delivers a purchase again only until it is reported, moments after
    // its credit. This device's own, noted or still in memory only, all stay.
    keepTheMost(player.creditedPurchases(), [&](const std::string& digest) {
        return !held.contains(digest) || olderRecord().get(digest).toBool();
    });
}

} // namespace vavar
