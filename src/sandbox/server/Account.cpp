/*
 * Holds the state of the sandbox's one player in a key-value file and changes it by reading a
 * list, editing a copy and writing it back. Additions to the mailbox, the gifts and the rewards
 * pass through `addTo`, which turns duplicates away, and `store` flushes at once. Uploads are
 * merged with what is held, then given back. Nothing here locks; `GameServer` calls in with its
 * mutex held.
 */
#include "sandbox/server/Account.h"

#include "gamePlatform/data/mailbox/Gift.h"
#include "runtime/base/Numbers.h"

#include <charconv>
#include <unordered_set>

namespace vavar {

namespace {

constexpr Milliseconds DAY = 24 * 60 * 60 * 1000;
constexpr const char* COMPANION_ID = "0";
constexpr const char* REWARD_MAIL = "100";
/// Not everybody who is asked has time to answer.
constexpr int MOST_ANSWERS = 5;

// The two fields are compared apart, so the result may mix two games: 3000 points with 2 stars
// held and 2500 with 3 uploaded give 3000 with 3. Other members come from the upload.
Value bestOf(const Value& held, Value uploaded) {
    for (const char* key : {"points", "starsNum"}) {
        uploaded.set(key, std::max(amountOf(held[key].toInt64()), amountOf(uploaded[key].toInt64())));
    }
    return uploaded;
}

} // namespace

Account::Account(const std::filesystem::path& file, const Neighbours& neighbours)
    : _state(file), _neighbours(neighbours) {}

void Account::visit(Milliseconds now) {
    reward("connect", CONNECT_REWARD);

    const Milliseconds today = now / DAY;
    // Any other day counts as new, even an earlier one. The day is stored before the letters are
    // posted, so a run that ends in between loses mail but never doubles it.
    if (_state.get("day") == Value(today)) {
        return;
    }
    store("day", today);
    store("giftsSent", Value::array());
    const auto friends = _neighbours.all(true);
    // The senders move on by one friend a day: with 7 friends, day 20000 picks indices 1 and 2.
    // The list must not be empty, since its size is the divisor.
    const auto friendOfTheDay = [&](std::size_t offset) { return friends[(today + offset) % friends.size()].id; };
    post(Value::object({{"from", friendOfTheDay(0)}, {"lives", 1}, {"sendBack", 1}}));
    post(Value::object({{"from", friendOfTheDay(1)}, {"lives", 1}, {"sendBack", 1}, {"isRequest", true}}));
}

Value Account::keepBest(const Value& levels) {
    Value byIdent = _state.get("levels");
    for (const Value& level : levels.items()) {
        const std::string ident = level["ident"].toString();
        byIdent.set(ident, bestOf(byIdent[ident], level));
    }
    // Stored before the lagging record is looked at, so the best survives however long the account
    // lags.
    store("levels", byIdent);

    if (const Value& older = _state.get("laggingLevels"); older.isArray()) {
        return older;
    }
    ValueArray merged;
    for (const Member& level : byIdent.members()) {
        merged.push_back(level.value);
    }
    return merged;
}

void Account::lagBehind(Value levels) {
    store("laggingLevels", std::move(levels));
}

Value Account::keepCredited(CreditJournal::Ledger ledger, const Value& keys) {
    using Ledger = CreditJournal::Ledger;
    const std::string_view list = ledger == Ledger::purchases ? "creditedPurchases" : "creditedMails";
    // In the order the account learnt them, the newest at the back: a key that an upload carries
    // again stays where it was, so that a device that holds many old keys never pushes out one
    // that another device has just uploaded, before the first one has even heard of it.
    ValueArray held;
    std::unordered_set<std::string> known;
    const auto learn = [&](const Value& key) {
        // The form is tested first, so a malformed key never enters `known`. Held [a, b] and
        // uploaded [b, c] become [a, b, c].
        if (CreditJournal::hasKeyForm(ledger, key) && known.insert(key.toString()).second) {
            held.push_back(key);
        }
    };
    for (const Value& key : _state.get(list).items()) {
        learn(key);
    }
    for (const Value& key : keys.items()) {
        learn(key);
    }
    if (ledger == Ledger::mails) {
        std::unordered_set<std::string> inMailbox;
        for (const Value& mail : _state.get("mail").items()) {
            inMailbox.insert(mail["mid"].toString());
        }
        // The mailbox bounds this list, so `MOST_KEPT` is applied to purchases only.
        std::erase_if(held, [&](const Value& id) { return !inMailbox.contains(id.toString()); });
    } else if (held.size() > CreditJournal::MOST_KEPT) {
        held.erase(held.begin(), held.end() - CreditJournal::MOST_KEPT);
    }
    store(list, held);
    return held;
}

void Account::post(Value mail) {
    const std::uint64_t id = lastMailId() + 1;
    // As text, since a number in JSON keeps no more than 53 bits.
    _state.set("lastMailId", std::to_string(id));
    // The new id also keeps two otherwise equal letters apart, as `addTo` would drop the second.
    // Its flush writes `lastMailId` along with the letter.
    mail.set("mid", std::to_string(id));
    addTo("mail", std::move(mail));
}

std::uint64_t Account::lastMailId() const {
    // Older accounts noted it as a number.
    const Value& noted = _state.get("lastMailId");
    if (noted.isString()) {
        const std::string& text = noted.toString();
        std::uint64_t id = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole text must be digits: "12a" gives 0, as does a number too large for 64 bits.
        return error == std::errc{} && end == text.data() + text.size() ? id : 0;
    }
    const double number = noted.toNumber();
    // The bounds come before the cast, which is undefined for a double out of range; NaN fails
    // them too.
    return number >= 1 && number < 0x1p63 ? static_cast<std::uint64_t>(number) : 0;
}

void Account::take(const std::vector<std::string>& mailIds) {
    const std::unordered_set<std::string> taken(mailIds.begin(), mailIds.end());
    ValueArray left = _state.get("mail").items();
    std::erase_if(left, [&](const Value& mail) { return taken.contains(mail["mid"].toString()); });
    store("mail", std::move(left));
}

void Account::sendGift(const Value& recipients) {
    for (const Value& id : recipients.items()) {
        addTo("giftsSent", id);
    }
}

void Account::askFor(const std::string& giftType, const Value& recipients) {
    if (giftType != Gift::LIVE && giftType != Gift::UNLOCK_HELP) {
        return;
    }
    const Member gift = giftType == Gift::LIVE ? Member{"lives", 1} : Member{"unlockKey", true};
    int answers = 0;
    for (const Value& id : recipients.items()) {
        const auto neighbour = _neighbours.find(id.toString());
        // The count rises last, so strangers and friends at level 0 use up no answer. Of seven
        // players asked, the first five reply.
        if (neighbour && neighbour->level > 0 && ++answers <= MOST_ANSWERS) {
            post(Value::object({{"from", id}, gift}));
        }
    }
}

void Account::rewardUnlock(const std::string& unlock) {
    reward("unlock " + unlock, SHARING_REWARD);
}

void Account::reward(const std::string& occasion, int cash) {
    // The occasion is noted before the letter is posted, so a repeated call pays nothing.
    if (addTo("rewarded", occasion)) {
        post(Value::object({{"messid", REWARD_MAIL}, {"from", COMPANION_ID}, {"cash", cash}}));
    }
}

bool Account::addTo(std::string_view list, Value item) {
    ValueArray items = _state.get(list).items();
    if (std::ranges::count(items, item) > 0) {
        return false;
    }
    items.push_back(std::move(item));
    store(list, std::move(items));
    return true;
}

void Account::store(std::string_view key, Value value) {
    _state.set(key, std::move(value));
    _state.flush();
}

} // namespace vavar
