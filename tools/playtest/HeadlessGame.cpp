/*
 * Drives the match-3 module by a virtual clock: `open` starts a level, `swipe` feeds in one move
 * as an event, and `settle` advances time until the session takes input or ends. `playOut`
 * alternates the last two, asking a bot for each swap. Progress is read back from the session, so
 * the effect of a swipe is known only once `settle` has run.
 */
#include "playtest/HeadlessGame.h"

#include "gamePrototype/base/BaseContext.h"
#include "gamePrototype/modules/level/events/LevelEvent.h"

namespace vavar::match3 {

namespace {

constexpr Seconds SETTLE_BUDGET = 3600;

class ConfigOnly final : public IModuleResources {
public:
    explicit ConfigOnly(Value config) : _config(std::move(config)) {}

    void load(Callback<const Value&> onConfig) override {
        Scheduler::current().post({this, [this, onConfig] { onConfig(_config); }});
    }
    void loadEffects(Callback<> onDone) override { Scheduler::current().post(std::move(onDone)); }
    void purge() override { cancelCallbacks(); }

private:
    Value _config;
};

} // namespace

EnumNames namesOf(Outcome) {
    // In the order of `Outcome`'s values.
    static constexpr std::string_view NAMES[] = {"playing", "won", "outOfMoves", "stuck"};
    return NAMES;
}

HeadlessGame::HeadlessGame(Value config, ModuleServices services) {
    // `config` is used only here: a caller that brings its own resources has it ignored.
    if (!services.resources) {
        services.resources = make<ConfigOnly>(std::move(config));
    }
    _root->init(std::move(services));
    // `ConfigOnly` answers through the scheduler, so the clock has to run before the module has
    // its configuration.
    _time.settle();
}

HeadlessGame::~HeadlessGame() {
    _root->unLoad();
}

void HeadlessGame::open(const LevelFile& level, std::uint64_t seed) {
    _root->setSeed(seed);
    _root->openLevel("1", level);
}

void HeadlessGame::swipe(Swap swap) {
    const Item* item = board().getItemByPoint(swap.cell);
    // A swipe that fails these tests is dropped without a sign; `playOut` notices it by the
    // unchanged `moves`.
    if (item && board().regime == Regime::NONE && !board().cellOf(*item).isFrozen()) {
        _root->module(Modules::LEVEL)->eventDispatcher().dispatchEvent(LevelEvent::swap(item->id, swap.direction));
    }
}

Outcome HeadlessGame::settle() {
    FrameClock& clock = _time.scheduler().frames();
    const Seconds deadline = clock.time() + SETTLE_BUDGET;
    while (!session().isFinish && !session().enabled) {
        if (clock.time() > deadline || !clock.advanceToNextCall()) {
            return Outcome::STUCK;
        }
    }
    if (!session().isFinish) {
        return Outcome::PLAYING;
    }
    return session().isSuccess ? Outcome::WON : Outcome::OUT_OF_MOVES;
}

Outcome HeadlessGame::playOut(Bot& bot) {
    Outcome outcome = settle();
    while (outcome == Outcome::PLAYING) {
        const int movesBefore = session().moves;
        if (const auto swap = bot.chooseSwap(board(), session())) {
            swipe(*swap);
        }
        outcome = settle();
        // Covers both a bot without a swap and a swipe that was dropped. The session is still
        // enabled then, so `settle` returns at once, and without this test the loop could repeat
        // forever.
        if (outcome == Outcome::PLAYING && session().moves == movesBefore) {
            outcome = Outcome::STUCK;
        }
    }
    return outcome;
}

} // namespace vavar::match3
