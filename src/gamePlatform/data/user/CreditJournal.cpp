#include "gamePlatform/data/user/CreditJournal.h"

#include "gamePlatform/data/user/UserData.h"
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
                                                 const std::function<void()>& credit) {
    return creditOnce(ledger, Idents{key}, [&credit](std::size_t) { credit(); });
}

CreditJournal::Outcome CreditJournal::creditOnce(Ledger ledger, const Idents& keys,
                                                 const std::function<void(std::size_t)>& credit) {
    Idents fresh;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (!knows(ledger, keys[index]) && std::ranges::count(fresh, keys[index]) == 0) {
            fresh.push_back(keys[index]);
            this->keys(ledger).push_back(keys[index]);
            credit(index);
        }
    }
    if (fresh.empty()) {
        return Outcome::known;
    }
    if (!save()) {
        for (std::string& key : fresh) {
            _unsaved.emplace(ledger, std::move(key));
        }
        return Outcome::unsaved;
    }
    if (ledger == Ledger::purchases) {
        for (const std::string& key : fresh) {
            olderRecord().set(key, true);
        }
        olderRecord().flush();
    }
    return Outcome::durable;
}

bool CreditJournal::credit(const std::function<void()>& credit) {
    std::optional<Value> levelsBefore;
    if (!_levelsBeforeUnsaved) {
        levelsBefore = Value::object();
        _player().levels()->writeExternal(*levelsBefore);
    }
    credit();
    if (save()) {
        return true;
    }
    if (levelsBefore) {
        _levelsBeforeUnsaved = std::move(levelsBefore);
    }
    return false;
}

bool CreditJournal::makeDurable() {
    return (_unsaved.empty() && !_levelsBeforeUnsaved) || save();
}

bool CreditJournal::save() {
    if (!_save()) {
        return false;
    }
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
    return true;
}

void CreditJournal::finishedWithStore(const std::string& digest) {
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
