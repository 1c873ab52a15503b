/*
 * Turns the session, the current level's record and the incoming message into the payload for one
 * module. Generators::execute bundles the three as references and picks a generator by module
 * name. The HUD and background generators fill a temporary model and return its data, while the
 * level gets a struct of its own.
 */
#include "gamePrototype/modules/main/Generators.h"

#include "gamePrototype/modules/background/BackgroundConfig.h"
#include "gamePrototype/modules/level_gui/LevelGuiModel.h"
#include "runtime/base/Numbers.h"

namespace vavar::match3 {
namespace {

/// What a generator may read. It lives for one call.
struct BaseGenerator {
    // Not const, since LevelGenerator writes to the session even though its execute is const.
    Session& session;
    const BalanceLevel& level;
    const ModularData& message;
};

struct LevelGenerator : BaseGenerator {
    [[nodiscard]] LevelModuleData execute() const {
        // The default is written back to the session, so generators that run later read NONE as
        // well.
        if (session.regime == Regime::UNSET) {
            session.regime = Regime::NONE;
        }
        // The level is passed as a pointer to the balance record, which must stay alive as long as
        // the receiver uses it.
        LevelModuleData data{.level = &level,
                             .regime = session.regime,
                             .moves = session.moves,
                             .lastColor = session.lastColor,
                             .enabled = session.enabled,
                             .playing = !session.isFinish,
                             .isSuper = session.isSuper,
                             .tasksDone = session.tasksDone(),
                             .regimeOnly = std::holds_alternative<RegimeUpdate>(message.moduleData)};
        if (const auto* star = std::get_if<StarUpdate>(&message.moduleData)) {
            data.newStars = star->newStars;
        }
        addColorTable(data);
        return data;
    }

    // Builds a running total scaled to end at 1. Probabilities 2, 3 and 5 give 2, 5 and 10, then
    // 0.2, 0.5 and 1. The ids and shares are pushed together, so equal indexes belong to the same
    // item, and disabled items appear in neither list.
    void addColorTable(LevelModuleData& data) const {
        double sum = 0;
        for (const BalanceItem& item : level.items) {
            if (item.enabled) {
                sum += item.probability;
                data.graphicIds.push_back(toInt32(parseNumber(item.prefix())));
                data.graphicProb.push_back(sum);
            }
        }
        for (double& share : data.graphicProb) {
            // If the probabilities sum to zero, all shares become 0 and nothing is divided by
            // zero.
            share = sum > 0 ? share / sum : 0;
        }
    }
};

struct LevelGuiGenerator : BaseGenerator {
    [[nodiscard]] Value execute() const {
        LevelGuiModel hud;
        hud.movesTitle = "MOVES";
        hud.moves = session.moves;
        hud.scoreCurrent = session.currentScore;
        hud.scoreTotal = session.totalBar;
        hud.isSuper = session.isSuper;
        hud.enabled = session.enabled;
        hud.regime = session.regime;
        hud.stars = session.starsReached();
        for (const double threshold : level.stars) {
            // A threshold of 500 on a bar of 2000 gives 0.25.
            hud.starsPercetage.push_back(level.totalBar > 0 ? threshold / level.totalBar : 0);
        }
        hud.task.updateData(session.tasks.data());
        return hud.data();
    }
};

struct BackgroundGenerator : BaseGenerator {
    [[nodiscard]] Value execute() const {
        BackgroundModel background;
        background.imageName = std::to_string(level.background);
        return background.data();
    }
};

} // namespace

Payload Generators::execute(Modules name, const ModularData& message) const {
    const BaseGenerator sources{_game.session, _balance.currentLevel(), message};
    switch (name) {
    case Modules::LEVEL:
        return LevelGenerator{sources}.execute();
    case Modules::LEVEL_GUI:
        return LevelGuiGenerator{sources}.execute();
    case Modules::BACKGROUND:
        return BackgroundGenerator{sources}.execute();
    default:
        // Other modules get the message's own payload unchanged.
        return message.moduleData;
    }
}

} // namespace vavar::match3
