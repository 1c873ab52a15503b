/*
 * Answers the game's social calls from the list of neighbours, without a network. Each call goes
 * through serve, which notes it as a line and hands the callback the fault to act out. Graph
 * requests and dialogs work out their answer first and share reply, while the login asks the
 * player and stores the outcome. Later calls read that stored login to decide whether there is a
 * token and a graph to show.
 */
#include "sandbox/SandboxSocial.h"

#include "runtime/base/Json.h"
#include "runtime/base/Random.h"
#include "runtime/base/Strings.h"
#include "runtime/io/Url.h"

#include <fmt/core.h>

namespace vavar {

SandboxSocial::SandboxSocial(Journal& journal, const Neighbours& neighbours, const LocalServer& pictures,
                             const std::filesystem::path& file, Ask ask)
    : StandIn(journal),
      _neighbours(neighbours),
      _pictures(pictures),
      _state(file),
      _ask(std::move(ask)),
      _token(fmt::format("{}{:x}", TOKEN_PREFIX, Random::freshSeed())) {}

// The answer is stored and flushed before the callback runs, so the callback already sees the new
// login state. Declining stores false, which also ends an earlier login.
void SandboxSocial::logIn(std::string_view, Callback<LoginOutcome> onOutcome) {
    const auto onAnswer = [this, onOutcome](bool confirmed) {
        _state.set("loggedIn", confirmed);
        _state.flush();
        onOutcome(confirmed ? LoginOutcome::loggedIn : LoginOutcome::cancelled);
    };
    serve("social login", [=, this](Fault fault) {
        if (fault != Fault::none) {
            // Rubbish claims a login that was never stored: the game hears loggedIn while
            // isLoggedIn and accessToken stay as they were.
            onOutcome(fault == Fault::fail ? LoginOutcome::failed : LoginOutcome::loggedIn);
            return;
        }
        _ask({"Sandbox login",
              "Meet some friends from the garden.\nThis is a sandbox: no account is used and no money is charged.",
              "Log in"},
             {this, onAnswer});
    });
}

std::string SandboxSocial::pictureAddress(const std::string& userId) const {
    return _pictures.address() + "/social/picture/" + encodeUriComponent(userId);
}

// The answer is worked out before the fault is known, so a POST uses up an id even if it is then
// made to fail.
void SandboxSocial::requestGraph(const GraphRequest& request, Completion completion) {
    reply(fmt::format("social {} {} {}", request.method, request.path, toJson(request.parameters)),
          graphAnswer(request), std::move(completion));
}

// There is always a first friend to pick: the neighbours start with four of level 0, and none can
// be removed. The first of them is the ninth creature, whose id is 1009.
void SandboxSocial::showRequestDialog(const GameRequest& request, Completion completion) {
    // Left to choose, the player picks the first friend who does not play yet.
    const auto ids =
        request.recipients.empty() ? std::vector{_neighbours.all(false).front().id} : split(request.recipients, ",");
    reply(fmt::format("social request action={} object={} count={} to={}", request.actionType, request.objectId,
                      ids.size(), join(ids, ",")),
          Value::object({{"request", nextId()}, {"to", ValueArray(ids.begin(), ids.end())}}), std::move(completion));
}

void SandboxSocial::showShareDialog(const Share& share, Completion completion) {
    reply(fmt::format("social share {} {}", share.name, share.link), Value::object({{"id", nextId()}}),
          std::move(completion));
}

// A fault replaces the answer whatever it was. Without one, a Failure from graphAnswer, such as
// "Not logged in", reaches the completion as it is.
void SandboxSocial::reply(std::string call, Result<Value> answer, Completion completion) {
    serve(std::move(call), [answer = std::move(answer), completion = std::move(completion)](Fault fault) {
        if (fault == Fault::fail) {
            completion(Failure{"The sandbox's social network is out of order"});
        } else {
            completion(fault == Fault::rubbish ? Value("rubbish") : answer);
        }
    });
}

Result<Value> SandboxSocial::graphAnswer(const GraphRequest& request) {
    if (!isLoggedIn()) {
        return Failure{"Not logged in"};
    }
    if (request.method == "POST") {
        // Any path may be posted to. The ids are counted from 1 in each run and shared with the
        // requests and shares.
        return Value::object({{"id", nextId()}});
    }
    if (request.path == "/me") {
        // The player is not in the list of neighbours, so a record is made up here; level 1 makes
        // userOf report the game as installed.
        return userOf({.id = Neighbours::PLAYER_ID, .firstName = "You", .level = 1});
    }
    if (request.path == "/me/friends" || request.path == "/me/invitable_friends") {
        // The first path asks for those who play, the second for those who do not.
        return listOf(_neighbours.all(request.path == "/me/friends"));
    }
    return Failure{"No such Graph path"};
}

Value SandboxSocial::userOf(const Neighbour& neighbour) const {
    const Value picture = Value::object({{"is_silhouette", false}, {"url", pictureAddress(neighbour.id)}});
    // The same test, a level above 0, divides the two lists in Neighbours::all, so "installed"
    // agrees with the list a friend came from.
    return Value::object({{"id", neighbour.id},
                          {"first_name", neighbour.firstName},
                          {"last_name", neighbour.lastName},
                          {"installed", neighbour.level > 0},
                          {"locale", "en_US"},
                          {"picture", Value::object({{"data", picture}})}});
}

Value SandboxSocial::listOf(const std::vector<Neighbour>& neighbours) const {
    ValueArray users;
    for (const Neighbour& neighbour : neighbours) {
        users.push_back(userOf(neighbour));
    }
    return Value::object({{"data", std::move(users)}});
}

} // namespace vavar
