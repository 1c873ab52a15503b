#pragma once

#include "gamePlatform/controllers/PlatformController.h"
#include "gamePlatform/data/OutsideRecords.h"
#include "runtime/base/Value.h"

#include <set>

namespace vavar {

struct HttpResponse;

/// Decides when to show a banner for another game. The game server supplies one promotion for each
/// trigger, and each is shown at most once in a run.
class CrossPromoController final : public PlatformController {
public:
    static constexpr std::string_view TYPE_1 = "level_end";
    static constexpr std::string_view TYPE_2 = "lives_end";
    static constexpr std::string_view TYPE_3 = "game_start";

    explicit CrossPromoController(SystemController& system);

    void tryShowCrossPromo(std::string_view trigger);

private:
    /// What the game reads of a configuration, and the records that it passed over.
    struct ReadConfig {
        Value config;
        PassedOverRecords passedOver;
    };

    void loadConfig();
    void onConfig(HttpResponse& response);
    void onConfigRead(ReadConfig& read);
    void check(const std::string& promotionId);

    std::set<std::string> _shown;
    bool _loading = false;
    bool _dialogOpen = false;
};

} // namespace vavar
