#include "gamePlatform/data/user/CreditJournal.h"

#include "gamePlatform/data/user/UserData.h"
#include "runtime/base/Errors.h"
#include "runtime/io/FileSystem.h"

#include <algorithm>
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

/// Adds to the list those of the keys that it lacks, in one pass over each.
void addAll(Idents& list, const Value& keys) {
    std::unordered_set<std::string> known(list.begin(), list.end());
    for (const Value& key : keys.items()) {
        if (std::string text = key.toString(); !text.empty() && known.insert(text).second) {
            list.push_back(std::move(text));
        }
    }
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
    Idents fresh;
    {
        const Crediting crediting(_crediting);
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (!knows(ledger, keys[index]) && std::ranges::count(fresh, keys[index]) == 0) {
                fresh.push_back(keys[index]);
                this->keys(ledger).push_back(keys[index]);
                credit(index);
            }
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
    return save() ? Outcome::durable : Outcome::unsaved;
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
    return save();
}

void CreditJournal::tell(Tell tell) {
    if (!tell) {
        return;
    }
    if (_crediting > 0 || waitsForWrite()) {
        _outbox.push_back(std::move(tell));
    } else {
        tell();
    }
}

bool CreditJournal::waitsForWrite() const {
    return !_unsaved.empty() || _levelsBeforeUnsaved || !_outbox.empty();
}

bool CreditJournal::makeDurable() {
    return !waitsForWrite() || save();
}

void CreditJournal::saved(bool held) {
    if (held && _crediting == 0) {
        noteHeld();
    }
}

bool CreditJournal::save() {
    const bool held = _save();
    if (held) {
        noteHeld();
    }
    return held;
}

void CreditJournal::tellWhatWaited() {
    // A tell may credit or tell again: what it adds waits for the next write, or goes at once.
    for (const Tell& tell : std::exchange(_outbox, {})) {
        guarded([&tell] { tell(); });
    }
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
    tellWhatWaited();
}

void CreditJournal::noteStoreEnded(const std::string& digest) {
    // One that another device of the account credited, and this one's store finished, is noted
    // too: no store delivers it again, so this device may forget it as the crediting one does.
    if (knows(Ledger::purchases, digest) && !isFinished(digest)) {
        olderRecord().set(digest, std::string(FINISHED));
        olderRecord().flush();
    }
}

std::size_t CreditJournal::keepListedMails(const std::unordered_set<std::string>& listed) {
    return std::erase_if(keys(Ledger::mails), [&](const std::string& id) {
        return !listed.contains(id) && !_unsaved.contains({Ledger::mails, id});
    });
}

void CreditJournal::merge(UserData& player, const Value& record) {
    const Value& purchases = record["creditedPurchases"];
    addAll(player.creditedPurchases(), purchases);
    addAll(player.creditedMails(), record["creditedMails"]);

    // A digest is needed only while a store may deliver its purchase. Once the store is done with
    // it, no store delivers it again; it is kept until the server's record holds it as well, so
    // that a device that was delivered it before that learns of it at its next synchronisation.
    // This device keeps its own note of it in the older record, which it never forgets.
    std::unordered_set<std::string> held;
    for (const Value& digest : purchases.items()) {
        held.insert(digest.toString());
    }
    std::erase_if(player.creditedPurchases(),
                  [&](const std::string& digest) { return held.contains(digest) && isFinished(digest); });
}

} // namespace vavar
