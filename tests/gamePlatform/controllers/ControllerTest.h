#pragma once

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/io/FileSystem.h"
#include "runtime/simulator/Simulator.h"
#include "support/Folders.h"
#include "support/services/Fakes.h"

#include <gmock/gmock.h>

namespace vavar {

/// The real controllers on the packaged configuration, between a fake server and social network
/// below them and mere outlines of the screens and dialogs above.
class ControllerTest : public testing::Test {
public:
    using Lines = std::vector<std::string>;

    /// What the outlines note: "bankDialog cash", "show map", "unload".
    static inline Lines happened;
    /// The purchase that the last booster dialog was given.
    static inline Callback<> boosterPurchase;

protected:
    static constexpr Milliseconds LIFE = 1'200'000;
    static constexpr Milliseconds START = VirtualClock::DEFAULT_START;

    ControllerTest();
    ~ControllerTest() override;

    /// Starts with a player who has reached that level, with 5 lives and 100 of each money unless
    /// the JSON says otherwise.
    void start(int level = 10, std::string_view changes = "{}");
    /// Forgets what start-up has done and said.
    void startQuietly(int level = 10, std::string_view changes = "{}");
    void addFriend(const std::string& id, bool plays = true);
    void receiveMail(const std::string& list) { server->answer("checkGifts", list); }
    void pass(Milliseconds time) { phone.time().pass(time); }

    [[nodiscard]] GameController& game() const { return *system->gameController(); }
    [[nodiscard]] UserData& player() const { return *system->player(); }
    [[nodiscard]] int money(std::string_view type) const { return player().getMoneyDataByType(type)->value(); }
    [[nodiscard]] int boosters(std::string_view ident) const {
        return player().boosters()->getBoosterByIdent(ident)->num();
    }

    TemporaryFolder storage;
    Simulator phone;
    FileSystem files{builtPackage(), storage.path()};
    FakeWeb web;
    Ref<FakeServer> server = make<FakeServer>();
    Ref<FakeNetwork> network = make<FakeNetwork>();
    Ref<SystemController> system;
};

} // namespace vavar
