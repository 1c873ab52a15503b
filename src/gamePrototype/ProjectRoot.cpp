/*
 * Holds one object per thread that stands between the platform and the match-3 modules: platform
 * calls become commands run against the main module's config, while news from the module leaves as
 * events or as calls to the display, sound and player services. The context made by `init`
 * switches it on; while that is null, commands are dropped, the lookups give null and `openLevel`
 * throws. Any earlier level is closed before another opens and before the context is destroyed.
 */
#include "gamePrototype/ProjectRoot.h"

#include "gamePrototype/GameSceneEvent.h"
#include "gamePrototype/modules/ModulesMapper.h"
#include "gamePrototype/modules/level/LevelConfig.h"
#include "gamePrototype/modules/main/MainCommands.h"
#include "gamePrototype/modules/main/logic/RegimeCommands.h"
#include "gamePrototype/settings/ConstantsVO.h"

namespace vavar::match3 {
namespace {

// Held by hand: left to the end of the thread, it would drop its views after the display has gone.
thread_local ProjectRoot* instance = nullptr;

struct Proposal {
    double done = 0;
    std::string_view booster;
};

// For MONSTER and CANDY goals `done`, a share from 0 to 1, decides, and a share equal to the
// threshold already counts as nearly finished. Other goals get the same booster whatever their
// progress.
std::string_view boosterFor(TasksType type, double done) {
    if (type != TasksType::MONSTER && type != TasksType::CANDY) {
        return Boosters::REMOVE_ITEM_ID;
    }
    return done >= constants().BOOSTER_PROPOSE_SINGLE ? Boosters::ADD_COUNTER_ID : Boosters::MAGNIT_ID;
}

} // namespace

ProjectRoot& ProjectRoot::inst() {
    if (!instance) {
        const auto root = make<ProjectRoot>();
        // The raw thread-local pointer holds no count of its own, so this one keeps the object
        // alive once `root` goes out of scope; `reset` gives it back.
        root->retain();
        instance = root;
    }
    return *instance;
}

void ProjectRoot::reset() {
    if (instance) {
        // Unloads while `instance` is still set, so that a call to `inst` during unloading finds
        // this object and does not make another.
        instance->unLoad();
        std::exchange(instance, nullptr)->release();
    }
}

ProjectRoot::ProjectRoot() : _seeds(Random::shared().nextBits()) {}

ProjectRoot::~ProjectRoot() {
    unLoad();
}

template <class Command, class... Payload>
void ProjectRoot::runDirect(const Payload&... payload) {
    // The local reference keeps the context alive until the command returns, even if a listener
    // unloads the module meanwhile and clears `_context`.
    if (const Ref<BaseContext> context = _context) {
        Command(context->config<MainConfig>(), payload...).execute();
    }
}

void ProjectRoot::init(ModuleServices services, Modules name) {
    if (!_context) {
        _services = std::move(services);
        _context = make<BaseContext>(name, ModulesMapper::getClass(name), *this, Config{});
    }
}

void ProjectRoot::loaded() {
    // Set before the event, so that a listener sees a loaded module, and one that unloads it at
    // once does not have its change overwritten.
    _loaded = true;
    dispatchEventWith(Event::COMPLETE);
}

void ProjectRoot::unLoad() {
    if (!_context) {
        return;
    }
    _loaded = false;
    // Comes while the context and the display are still in place, because `closeLevel` works
    // through both.
    closeLevel();
    runDirect<direct::Unload>();
    // The member is emptied before `destroy` runs, so a nested `unLoad` returns at once instead of
    // destroying the context twice.
    std::exchange(_context, nullptr)->destroy();
    if (const ModuleServices services = std::exchange(_services, {}); services.display) {
        services.display->dispose();
    }
}

void ProjectRoot::openLevel(std::string_view ident, const LevelFile& level) {
    if (!_context) {
        throw Error("The match-3 module is not loaded");
    }
    closeLevel();
    _state.ident = ident;
    _state.turnsMade = 0;
    _state.shuffles = 0;
    if (display()) {
        display()->openLevel();
    }
    runDirect<direct::OpenLevel>(level);
}

void ProjectRoot::closeLevel() {
    // `openLevel` and `unLoad` call this whether or not a level is open, so the display is told
    // only if there is a board. It is told before the command, while the board can still be looked
    // up.
    if (display() && board()) {
        display()->closeLevel();
    }
    runDirect<direct::CloseLevel>();
}

void ProjectRoot::resumeWithTurns(int amount) {
    runDirect<direct::ResumeLevel>(BoughtMoves{amount});
}

void ProjectRoot::updateGUI(std::string_view boosterIdent) {
    runDirect<logic::ChangeRegimeWithData>(ModularData::forLogic(Logic::CHANGE_REGIME).setType(boosterIdent));
}

std::optional<std::string> ProjectRoot::calcBoosterPropose(IModulePlayer& player) const {
    const std::size_t goals = _state.tasks_all.size();
    std::vector<Proposal> proposals;
    double meanLeft = 0;
    for (std::size_t i = 0; i < goals; ++i) {
        const double all = _state.tasks_all[i];
        // A goal with a total of zero counts as finished, which also avoids dividing by zero. With
        // 3 left of 10, the share left is 0.3 and the share done 0.7.
        const double left = all > 0 ? _state.tasks_left[i] / all : 0;
        meanLeft += left / static_cast<double>(goals);
        proposals.push_back({1 - left, boosterFor(_state.tasks_type[i], 1 - left)});
    }
    if (meanLeft >= constants().BOOSTER_PROPOSE_ALL) {
        return std::nullopt;
    }

    // The least finished goal comes first, and equal ones keep the order of the goals. With shares
    // of 0.9 and 0.7 done, the booster for the second goal is tried first.
    std::ranges::stable_sort(proposals, {}, &Proposal::done);
    for (const Proposal& proposal : proposals) {
        const IModulePlayer::Booster held = player.booster(proposal.booster);
        if (!held.isLocked && held.num < held.maxCount) {
            return std::string(proposal.booster);
        }
    }
    return std::nullopt;
}

void ProjectRoot::setProgres(int step) {
    if (display()) {
        display()->setProgres(step);
    }
}

void ProjectRoot::useBooster(std::string_view ident) {
    playSound(Boosters::useSound(Boosters::GetRegtimeFromID(ident)));
    if (_player) {
        // The count stops at zero, and it is changed and saved before the event goes out, so
        // listeners find the new stock.
        _player->setBoosterCount(ident, std::max(_player->booster(ident).num - 1, 0));
        _player->saveUser();
    }
    dispatchEvent(GameSceneEvent(GameSceneEvent::USE_BOOSTER, ident));
}

void ProjectRoot::buyBooster(std::string_view ident) {
    dispatchEvent(GameSceneEvent(GameSceneEvent::BUY_BOOSTER, ident));
}

void ProjectRoot::closeButtonClick() {
    if (display()) {
        display()->closeButtonClick();
    }
}

void ProjectRoot::playSound(std::string_view id) {
    if (_services.sounds && !id.empty()) {
        _services.sounds->playSound(id);
    }
}

EventDispatcher& ProjectRoot::channel(Modules name) {
    return _channels[static_cast<std::size_t>(name)];
}

BaseContext* ProjectRoot::module(Modules name) const {
    // `_context.get()` serves two cases: null when nothing is loaded, and the main context itself.
    // The other modules are looked up in the main module's manager.
    return !_context || name == Modules::MAIN ? _context.get() : _context->config<MainConfig>().moduleManager.get(name);
}

const LevelModel* ProjectRoot::board() const {
    const BaseContext* level = module(Modules::LEVEL);
    return level ? &level->config<LevelConfig>().model : nullptr;
}

const Session* ProjectRoot::session() const {
    return _context ? &_context->config<MainConfig>().gameModel.session : nullptr;
}

} // namespace vavar::match3
