#pragma once

#include "gamePrototype/GameState.h"
#include "gamePrototype/ModuleServices.h"
#include "gamePrototype/balance/LevelFile.h"
#include "gamePrototype/base/Modules.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Random.h"

namespace vavar::match3 {

class LevelModel;
class MainConfig;
struct Session;

/// The one object through which the platform runs the match-3 module, and through which the module
/// answers: with "complete" once it has loaded, a `GameLogicEvent` when a level ends and a
/// `GameSceneEvent` about boosters. A listener may close the level or unload the module.
class ProjectRoot final : public EventDispatcher {
public:
    /// This thread's facade, made on first use.
    [[nodiscard]] static ProjectRoot& inst();
    /// Unloads and forgets it, when the application ends.
    static void reset();

    ProjectRoot();
    ~ProjectRoot() override;

    /// Starts the main module, which loads its resources. Does nothing if it is running.
    void init(ModuleServices services, Modules name = Modules::MAIN);
    void loaded();
    /// True from "complete" until `unLoad`.
    [[nodiscard]] bool isLoaded() const { return _loaded; }
    /// Closes the level, stops the main module and drops its resources. Safe at any time.
    void unLoad();

    /// Only after "complete".
    void openLevel(std::string_view ident, const LevelFile& level);
    void closeLevel();
    /// Goes on with bought moves after they ran out.
    void resumeWithTurns(int amount);
    /// Selects the booster that the platform has just sold.
    void updateGUI(std::string_view boosterIdent);
    /// The booster that would have finished a narrowly lost level, if the player can hold one more.
    [[nodiscard]] std::optional<std::string> calcBoosterPropose(IModulePlayer& player) const;
    void setProgres(int step);

    /// The board has spent one.
    void useBooster(std::string_view ident);
    void buyBooster(std::string_view ident);
    void closeButtonClick();
    void playSound(std::string_view id);

    [[nodiscard]] GameState& state() { return _state; }
    [[nodiscard]] IModuleResources* resources() const { return _services.resources; }
    [[nodiscard]] IModuleDisplay* display() const { return _services.display; }
    [[nodiscard]] IModulePlayer* systemController() const { return _player; }
    void setSystemController(Ref<IModulePlayer> player) { _player = std::move(player); }

    /// The dispatcher that joins a module to the main one.
    [[nodiscard]] EventDispatcher& channel(Modules name);

    /// Fixes the boards of all the levels opened from now on.
    void setSeed(std::uint64_t seed) { _seeds = Random(seed); }
    [[nodiscard]] std::uint64_t nextBoardSeed() { return _seeds.nextBits(); }

    /// A look at the game for bots and tests. Null while that module is not open.
    [[nodiscard]] BaseContext* module(Modules name) const;
    [[nodiscard]] const LevelModel* board() const;
    [[nodiscard]] const Session* session() const;

private:
    template <class Command, class... Payload>
    void runDirect(const Payload&... payload);

    GameState _state;
    ModuleServices _services;
    Ref<IModulePlayer> _player;
    Ref<BaseContext> _context;
    std::array<EventDispatcher, MODULE_COUNT> _channels;
    Random _seeds;
    bool _loaded = false;
};

} // namespace vavar::match3
