#pragma once

#include "mobile/extensions/LocalServer.h"
#include "mobile/extensions/SocialExtension.h"
#include "runtime/io/KeyValueStore.h"
#include "sandbox/Neighbours.h"
#include "sandbox/Question.h"
#include "sandbox/StandIn.h"

namespace vavar {

/// Plays the social network. It has one account, whose friends are the neighbours; requests and
/// posts go nowhere. Only the fact of the login is stored, and each run has a token of its own.
class SandboxSocial final : public SocialExtension, public StandIn {
public:
    /// What the sandbox's server knows this network's tokens by.
    static constexpr std::string_view TOKEN_PREFIX = "sandbox-social-";

    SandboxSocial(Journal& journal, const Neighbours& neighbours, const LocalServer& pictures,
                  const std::filesystem::path& file, Ask ask);

    void initFacebook(const std::string&) override {}

    [[nodiscard]] bool isLoggedIn() const override { return _state.get("loggedIn").toBool(); }
    void logIn(std::string_view permissions, Callback<LoginOutcome> onOutcome) override;
    [[nodiscard]] std::string accessToken() const override { return isLoggedIn() ? _token : ""; }
    [[nodiscard]] std::string pictureAddress(const std::string& userId) const override;

    void requestGraph(const GraphRequest& request, Completion completion) override;
    void showRequestDialog(const GameRequest& request, Completion completion) override;
    void showShareDialog(const Share& share, Completion completion) override;

private:
    void reply(std::string call, Result<Value> answer, Completion completion);
    [[nodiscard]] Result<Value> graphAnswer(const GraphRequest& request);
    [[nodiscard]] Value userOf(const Neighbour& neighbour) const;
    [[nodiscard]] Value listOf(const std::vector<Neighbour>& neighbours) const;
    [[nodiscard]] std::string nextId() { return std::to_string(++_lastId); }

    const Neighbours& _neighbours;
    const LocalServer& _pictures;
    KeyValueStore _state;
    Ask _ask;
    std::string _token;
    int _lastId = 0;
};

} // namespace vavar
