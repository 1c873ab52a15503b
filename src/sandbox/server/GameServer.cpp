/*
 * Answers the game's HTTP requests in place of its real server. `handle` notes a request in the
 * journal, which may order a fault; otherwise `route` finds the handler by the path's prefix,
 * checks the session token where the route has one, and calls the handler with the mutex held. The
 * handlers turn to the account, the friends' records, the catalogue or the package. The public
 * setters take the same mutex, so a test setting never changes in the middle of an answer.
 */
#include "sandbox/server/GameServer.h"

#include "gamePlatform/data/money/ProductPage.h"
#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Random.h"
#include "runtime/base/Strings.h"
#include "sandbox/Catalogue.h"
#include "sandbox/SandboxSocial.h"

#include <fmt/core.h>

namespace vavar {

namespace {

constexpr std::string_view AUTH_ROUTE = "/fb/auth/";
constexpr std::string_view PURCHASE_ROUTE = "/money/mobile/realpurchase";
constexpr std::string_view BANNER_ROUTE = "/server/promopicture";

ServerAnswer json(const Value& value) {
    return {toJson(value)};
}

// A refusal is told in the body; no status is set for it here.
ServerAnswer refusal(const char* reason) {
    return json(Value::object({{"error", reason}}));
}

ServerAnswer fileAnswer(Result<std::string> bytes) {
    return bytes ? ServerAnswer{std::move(*bytes)} : ServerAnswer{.status = ServerAnswer::NOT_FOUND};
}

/// Absent unless the field holds JSON.
Value jsonField(const ServerRequest& request, std::string_view name) {
    const auto value = parseJson(request.field(name));
    return value ? *value : Value();
}

/// On Android the report's id is the purchase token.
std::string withoutPurchaseToken(const ServerRequest& request) {
    Value report = jsonField(request, "data");
    if (report["id"].toBool()) {
        report.set("id", "TOKEN");
    }
    return toJson(report);
}

} // namespace

// The token is made anew for each server, so one from an earlier run is refused. The start time
// stays fixed, so a server that runs past midnight still counts its visits to the day it began.
GameServer::GameServer(Journal& journal, const Neighbours& neighbours, const Directory& package,
                       const std::filesystem::path& file, Milliseconds startTime)
    : _journal(journal),
      _neighbours(neighbours),
      _package(package),
      _startTime(startTime),
      _token(fmt::format("sandbox-server-{:x}", Random::freshSeed())),
      _account(file, neighbours),
      _friendRecords(package),
      _http([this](const ServerRequest& request) { return handle(request); }) {}

GameServer::~GameServer() {
    // A destructor's body runs before the members are destroyed, so the journal is mended while
    // `_http` still exists.
    _journal.mend();
}

void GameServer::postMail(Value mail) {
    const std::scoped_lock lock(_mutex);
    _account.post(std::move(mail));
}

void GameServer::promote(const std::string& trigger, std::size_t padding) {
    const std::scoped_lock lock(_mutex);
    _bannerPadding = padding;
    for (const char* platform : {"android_", "ios_"}) {
        // Trigger "x" adds "android_x" and "ios_x". Promotions pile up over the calls, while the
        // padding is that of the last call.
        _promotions.push_back(Value::object({{"item_id", platform + trigger}, {"chance", 1}, {"minLevel", 0}}));
    }
}

void GameServer::lagBehind(Value levels) {
    const std::scoped_lock lock(_mutex);
    _account.lagBehind(std::move(levels));
}

void GameServer::answerFriends(FriendAnswers answers) {
    const std::scoped_lock lock(_mutex);
    // Holds until the next call, except for the two large kinds, which `friendRecords` sets back
    // to honest after one answer.
    _friendAnswers = answers;
}

ServerAnswer GameServer::handle(const ServerRequest& request) {
    // Noted before the route is looked up, so requests for unknown paths are in the journal too.
    switch (_journal.note(describe(request))) {
    case Fault::none:
        return route(request);
    case Fault::rubbish:
        return {"<rubbish {["};
    case Fault::stall:
        // Called before `route` takes the mutex, so other requests can be answered meanwhile.
        // Afterwards the request ends as a failed one does.
        _journal.stall();
        break;
    case Fault::fail:
        break;
    }
    return {.status = ServerAnswer::UNAVAILABLE};
}

std::string GameServer::describe(const ServerRequest& request) const {
    // Tokens differ from run to run, so a fixed word stands in for them and the lines can be
    // compared. After the auth route the whole rest of the path is replaced, as the player's own
    // token stands there.
    const std::string path = request.path.starts_with(AUTH_ROUTE) ? fmt::format("{}TOKEN", AUTH_ROUTE)
                                                                  : replaceAll(request.path, _token, "TOKEN");
    std::string line = request.method + " " + path;
    for (const auto& [name, value] : request.fields) {
        line += fmt::format(" {}={}", name, path == PURCHASE_ROUTE ? withoutPurchaseToken(request) : value);
    }
    return line;
}

ServerAnswer GameServer::route(const ServerRequest& request) {
    // The number is the token's place among the steps after the prefix; a route without one is
    // open to any caller. In "/player/rewardUnlock/a/T" the token T is step 1. The first match
    // wins, so a prefix that begins like a shorter one must stand before it.
    static constexpr auto ROUTES = std::to_array<Route>({
        {AUTH_ROUTE, &GameServer::authorise},
        {"/player/sync/", &GameServer::synchronise, 0},
        {"/player/getIDs/", &GameServer::friendRecords},
        {"/player/get/giftsSent/", &GameServer::giftsSent, 0},
        {"/player/sendGift/", &GameServer::sendGift, 0},
        {"/player/sendRequest/", &GameServer::sendRequest, 0},
        {"/player/rewardUnlock/", &GameServer::rewardUnlock, 1},
        {"/mail/list/", &GameServer::listMail, 1},
        {"/mail/get/", &GameServer::takeMail, 0},
        {"/quester/", &GameServer::noQuests, 1},
        {"/money/customizedetails/", &GameServer::productPage},
        {"/mobilemoney/customizedetails/", &GameServer::productPage},
        {PURCHASE_ROUTE, &GameServer::acknowledge},
        {"/server/promoconfig", &GameServer::promotions},
        {"/server/promobanner/", &GameServer::banner},
        {BANNER_ROUTE, &GameServer::bannerPicture},
        {"/social/picture/", &GameServer::avatar},
        {"/restv1/", &GameServer::acknowledge},
    });

    const auto found =
        std::ranges::find_if(ROUTES, [&](const Route& route) { return request.path.starts_with(route.prefix); });
    if (found == ROUTES.end()) {
        return {.status = ServerAnswer::NOT_FOUND};
    }
    // "/mail/get/T/12/13" gives the steps T, 12 and 13.
    const Call call{request, split(request.path.substr(found->prefix.size()), "/")};
    // The length is tested first, so a path that is too short is refused and never indexed.
    // Handlers of these routes can rely on the steps up to the token.
    if (const auto step = found->tokenStep; step && (*step >= call.steps.size() || call.steps[*step] != _token)) {
        return refusal("bad token");
    }
    // Held until the handler returns, which also guards the caches that `friendRecords` and
    // `FriendRecords` fill on first use.
    const std::scoped_lock lock(_mutex);
    return (this->*found->handler)(call);
}

ServerAnswer GameServer::acknowledge(const Call&) {
    return json(Value::object({{"ok", true}}));
}

ServerAnswer GameServer::authorise(const Call& call) {
    if (!call.steps.front().starts_with(SandboxSocial::TOKEN_PREFIX)) {
        return refusal("unknown account");
    }
    // Runs at each login; `visit` itself sees to it that a second one on the same day brings
    // nothing.
    _account.visit(_startTime);
    return json(Value::object({{"token", _token}}));
}

ServerAnswer GameServer::synchronise(const Call& call) {
    const Value state = jsonField(call.request, "data");
    // Data that is absent or is not JSON arrives here as an empty value, so it is refused before
    // the account is touched.
    if (!state.isObject()) {
        return refusal("bad state");
    }
    // The braces fix the order from left to right. The mails are checked against the mailbox as it
    // is now, so the id of a letter already taken is left out of the answer even if this upload
    // names it.
    return json(Value::object(
        {{"id", Neighbours::PLAYER_ID},
         {"levels", _account.keepBest(state["levels"])},
         {"creditedPurchases", _account.keepCredited(CreditJournal::Ledger::purchases, state["creditedPurchases"])},
         {"creditedMails", _account.keepCredited(CreditJournal::Ledger::mails, state["creditedMails"])}}));
}

ServerAnswer GameServer::friendRecords(const Call& call) {
    constexpr std::size_t FLOOD = 480'000;
    // The filler is 8,323,072 bytes, which leaves 65,536 for the records before the body reaches 8
    // MiB.
    constexpr std::size_t LARGE = (std::size_t{8} << 20) - (std::size_t{64} << 10);
    constexpr std::size_t PADDING = 8'000;
    const auto recordOf = [this](const Neighbour& neighbour) {
        Value record = _friendRecords.recordOf(neighbour);
        record.set("lastLoginTime", _startTime);
        return record;
    };
    switch (_friendAnswers) {
    case FriendAnswers::everyone:
        // Built once: the friends' scores are the same every time and the login time is fixed.
        if (_everyone.empty()) {
            // With their last few levels only, as a server whose copy of the records is short would
            // send them: all of them at once stay under the answers' cap.
            constexpr std::size_t LEVELS_KEPT = 5;
            ValueArray records;
            for (const Neighbour& neighbour : _neighbours.all(true)) {
                const Value record = recordOf(neighbour);
                const ValueArray& levels = record["levels"].items();
                // A friend at level 40 keeps levels 36 to 40, one at level 3 all three; the
                // minimum stops the range from starting before the first level. The stars still
                // count every level.
                const auto kept = std::min(levels.size(), LEVELS_KEPT);
                records.push_back(Value::object({{"id", record["id"]},
                                                 {"stars", record["stars"]},
                                                 {"lastLoginTime", record["lastLoginTime"]},
                                                 {"levels", ValueArray(levels.end() - kept, levels.end())}}));
            }
            _everyone = toJson(records);
        }
        return {_everyone};
    case FriendAnswers::flood: {
        std::string text = "[";
        // Many small values rather than much text: 480,000 objects in about 4.3 million bytes.
        for (std::size_t item = 0; item < FLOOD; ++item) {
            text += fmt::format("{}{{\"n\":{}}}", item == 0 ? "" : ",", item % 100);
        }
        return {text + "]"};
    }
    default:
        break;
    }
    std::vector<std::string> records;
    for (const std::string& id : call.steps) {
        // Ids that are unknown or of friends who do not play are passed over, so the answer may
        // hold fewer records than were asked for, down to an empty array.
        if (const auto neighbour = _neighbours.find(id); neighbour && neighbour->level > 0) {
            records.push_back(_friendRecords.textOf(*neighbour, _startTime));
        }
    }
    if (_friendAnswers == FriendAnswers::padded) {
        if (_padding.empty()) {
            for (std::size_t item = 0; item < PADDING; ++item) {
                _padding += fmt::format("{}{{\"tinyobject\":{}}}", item == 0 ? "" : ",", item % 10);
            }
        }
        for (std::string& record : records) {
            // Relies on `textOf` ending each record with its closing brace, which is taken off and
            // put back after the padding. Each record gets all 8,000 objects, so ten records carry
            // 80,000.
            record.pop_back();
            record += fmt::format(R"(,"padding":[{}]}})", _padding);
        }
    }
    std::string text = "[" + join(records, ",") + "]";
    if (_friendAnswers == FriendAnswers::large || _friendAnswers == FriendAnswers::largeBroken) {
        // Written by hand, since bytes that are not UTF-8 would be mended on the way out.
        const char filler = _friendAnswers == FriendAnswers::large ? 'x' : '\xff';
        // Takes off the closing bracket, so that the filler becomes the array's last element; it
        // needs a comma only after a record.
        text.pop_back();
        text += fmt::format("{}{{\"filler\":\"{}\"}}]", records.empty() ? "" : ",", std::string(LARGE, filler));
        _friendAnswers = FriendAnswers::honest;
    }
    return {std::move(text)};
}

ServerAnswer GameServer::listMail(const Call&) {
    return json(_account.mail());
}

ServerAnswer GameServer::takeMail(const Call& call) {
    // The steps begin with the session token, which matches no letter, since their ids are plain
    // numbers.
    _account.take(call.steps);
    return acknowledge(call);
}

ServerAnswer GameServer::giftsSent(const Call&) {
    return json(_account.giftsSent());
}

ServerAnswer GameServer::sendGift(const Call& call) {
    _account.sendGift(jsonField(call.request, "to"));
    return acknowledge(call);
}

ServerAnswer GameServer::sendRequest(const Call& call) {
    // The field "msg" holds the kind of gift. One that `askFor` does not know brings no letters
    // but is acknowledged all the same.
    _account.askFor(call.request.field("msg"), jsonField(call.request, "to"));
    return acknowledge(call);
}

ServerAnswer GameServer::rewardUnlock(const Call& call) {
    // The token is step 1 on this route, so step 0, the unlock, is sure to be there.
    _account.rewardUnlock(call.steps.front());
    return acknowledge(call);
}

ServerAnswer GameServer::noQuests(const Call&) {
    return json(Value::object({{"quests", Value::array()}, {"changed", 0}}));
}

ServerAnswer GameServer::productPage(const Call& call) {
    // The last step of the path names the page, whichever of the two prefixes it came by.
    const SandboxPack* pack = findPack(&SandboxPack::page, call.steps.back());
    if (!pack) {
        return {.status = ServerAnswer::NOT_FOUND};
    }
    // The pack's amount goes out as both order and quantity, and the free part is stated apart,
    // not added in.
    return {ProductPage()
                .add("og:url", address() + call.request.path)
                .add("og:title", pack->title)
                .add("product:price:currency", "USD")
                .add("product:price:amount", numberToText(pack->dollars()))
                .add("custom:order", std::to_string(pack->amount))
                .add("custom:type", "cash")
                .add("custom:quantity", std::to_string(pack->amount))
                .add("custom:free", std::to_string(pack->free))
                .addFlag("custom:isBest", pack->isBest)
                .text()};
}

ServerAnswer GameServer::promotions(const Call&) {
    return json(Value::object({{"lastUpdate", _startTime}, {"items", _promotions}}));
}

ServerAnswer GameServer::banner(const Call&) {
    ServerAnswer answer = json(Value::object({{"project", "pond"},
                                              {"banner", address().append(BANNER_ROUTE)},
                                              {"link", "https://promo.vavarurira.invalid/pond"}}));
    if (_bannerPadding > 0) {
        std::string padding = R"(, "padding": [{})";
        padding.reserve(padding.size() + 3 * _bannerPadding);
        // Starts at 1 because the text already holds the first pair of braces: a padding of 3
        // gives [{},{},{}]. Each further one takes three characters, as reserved above.
        for (std::size_t more = 1; more < _bannerPadding; ++more) {
            padding += ",{}";
        }
        // Goes in before the body's last character, the closing brace, so the padding becomes one
        // more member of the object.
        answer.body.insert(answer.body.size() - 1, padding + "]");
    }
    return answer;
}

ServerAnswer GameServer::bannerPicture(const Call&) {
    return fileAnswer(_package.read("/img/icons/location_pond.png"));
}

ServerAnswer GameServer::avatar(const Call& call) {
    const auto neighbour = _neighbours.find(call.steps.front());
    // An unknown id gets the default picture; a known one whose picture is not in the package gets
    // NOT_FOUND from `fileAnswer`.
    return fileAnswer(_package.read(neighbour ? fmt::format("/img/icons/avatar_{}.png", neighbour->avatar)
                                              : "/img/default_avatar.png"));
}

} // namespace vavar
