#include "Table.h"

#include "gamePrototype/GameLogicEvent.h"
#include "gamePrototype/GameSceneEvent.h"
#include "gamePrototype/modules/background/BackgroundConfig.h"
#include "gamePrototype/modules/level_gui/LevelGuiEvent.h"
#include "playtest/Package.h"
#include "runtime/base/Strings.h"

namespace vavar::match3 {

namespace {

struct FakeResources final : IModuleResources {
    explicit FakeResources(Journal* notes) : journal(notes) {}

    // Purging cancels nothing here, so that the module must ignore late answers by itself.
    void load(Callback<const Value&> onConfig) override {
        Scheduler::current().post(Callback<>::unowned([onConfig] { onConfig(*loadModuleConfig()); }));
    }
    void loadEffects(Callback<> onDone) override { Scheduler::current().post(onDone); }
    void purge() override { journal->note("purge"); }

    Ref<Journal> journal;
};

struct FakeView final : IModuleView {
    // Creating the view is what counts as opening the module, so the line is written here.
    FakeView(Journal* notes, Modules module) : journal(notes), name(nameOf(module)) { journal->note("open " + name); }

    void raise() override { journal->note("raise " + name); }
    void dispose() override { journal->note("close " + name); }

    Ref<Journal> journal;
    std::string name;
};

struct FakeDisplay final : IModuleDisplay {
    explicit FakeDisplay(Journal* notes) : journal(notes) {}

    Ref<IModuleView> createView(BaseContext& context) override { return make<FakeView>(journal, context.name()); }
    // Neither call leaves a line. The `close level` in the journal comes from the view of the
    // level module.
    void openLevel() override {}
    void closeLevel() override {}
    void setProgres(int step) override { journal->note(fmt::format("progress {}", step)); }
    void closeButtonClick() override { journal->note("menu"); }
    void dispose() override {}

    Ref<Journal> journal;
};

struct FakeSounds final : IModuleSounds {
    explicit FakeSounds(Journal* notes) : journal(notes) {}

    void playSound(std::string_view id) override { journal->note(fmt::format("sound {}", id)); }

    Ref<Journal> journal;
};

// Within a column the colours keep one parity: column 0 holds 3 and 5, column 1 holds 4 and 6.
// Neighbouring columns therefore share no filler colour, however far their items fall. The three
// spare cells of colour 2 stand outside this pattern.
int fillerAt(int x, int y) {
    const bool isSpare = y == 7 && (x == 4 || x == 6 || x == 7);
    return isSpare ? 2 : 3 + (x + 2 * y) % 4;
}

Value cellOf(const std::string& token, int x, int y) {
    // The first character says what the cell holds, and marks are counted wherever they stand.
    // `1^~~` is an item of colour 1 on a source of monsters with dust level 2; `**` freezes with
    // value 2. Of the sources, `^` gives monsters, `!` ingredients and `+` both.
    const auto marks = [&](char mark) { return static_cast<int>(std::ranges::count(token, mark)); };
    Value cell = Value::object({{"type", marks('*') ? "frozen" : "item"},
                                {"value", marks('*')},
                                {"itemId", -1},
                                {"dustLevel", marks('~')},
                                {"grayed", marks('g')},
                                {"exit", marks('v')},
                                {"source", marks('^') + marks('+') + marks('!')},
                                {"monster", marks('^') + marks('+')},
                                {"ingredient", marks('+') + marks('!')}});
    const char base = token[0];
    if (base == '-' || base == '#' || base == 'T') {
        cell.set("type", base == '-' ? "none" : "noneLock");
    } else if (base == 'B' || base == 'L') {
        cell.set("type", base == 'B' ? "block" : "ladybug");
        // Needs one digit right after the letter: `B3` gives 3.
        cell.set("value", token[1] - '0');
    } else if (base == '.' || base == 'I') {
        // An ingredient starts as a filler item and is turned into one once the level is open. In
        // the same way `n` starts as `N` and gets its grade later.
        cell.set("itemId", fillerAt(x, y));
    } else if (base == 'C' || base == 'N' || base == 'n') {
        cell.set("itemId", base == 'C' ? COLORER_KIND : GRADER_KIND);
    } else if (base != '_') {
        cell.set("itemId", base == '?' || base == 'S' ? 0 : base - '0');
        cell.set("actionType", base == 'S' ? "spider" : "");
    }
    if (base == 'T') {
        cell.set("existParentBlock", true);
        // The tree covers one cell, so the cell is its own parent.
        cell.set("parentBlockX", x);
        cell.set("parentBlockY", y);
        cell.set("blockCounter", token[1] - '0');
    }
    return cell;
}

} // namespace

std::string Layout::tokenAt(int x, int y) const {
    std::vector<std::string> tokens = split(y < std::ssize(rows) ? rows[y] : "", " ");
    // Runs of spaces give empty tokens. Dropping them lets a row be padded for alignment without
    // shifting its columns.
    std::erase(tokens, "");
    return x < std::ssize(tokens) ? tokens[x] : ".";
}

Value Layout::toConfig() const {
    Value config = Value::object({{"move", 20}, {"stars", Value::array({10000, 20000, 30000})}});
    for (int color = 1; color <= 5; ++color) {
        config.at("items").set(std::to_string(color), Value::object({{"enabled", true}, {"probability", 10}}));
    }
    for (const Goal& goal : goals) {
        // The size before adding is the next free slot, so goals are numbered from 0 in their
        // order.
        const std::string slot = std::to_string(config["tasks"].size());
        config.at("tasks").set(slot, Value::object({{"type", goal.type}, {"id", goal.id}, {"count", goal.count}}));
    }
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            config.at("cells").set(LevelFile::cellKey(x, y), cellOf(tokenAt(x, y), x, y));
        }
    }
    // Comes last so that a setting wins over a default. It replaces the whole value and merges
    // nothing: `items` with one colour drops the other five defaults.
    for (const auto& [key, value] : settings.members()) {
        config.set(key, value);
    }
    return config;
}

// `services()` already uses the journal here, so `journal` has to stay declared before `game`. The
// listeners are added once the game exists, and events sent during its construction are not noted.
Table::Table() : game({}, services()) {
    root().setSystemController(player);
    for (const std::string_view type : {Event::COMPLETE, GameLogicEvent::END_GAME, GameLogicEvent::BUBBLES_ZERO}) {
        root().addEventListener(type, {this, [this](Event& event) { journal->note(event.type()); }});
    }
    const auto noteBooster = [this](std::string_view type, const std::string& word) {
        root().addEventListener(type,
                                {this, [this, word](GameSceneEvent& event) { journal->note(word + event.object); }});
    };
    noteBooster(GameSceneEvent::SELECT_BOOSTER, "select ");
    noteBooster(GameSceneEvent::DESELECT_BOOSTER, "deselect ");
    noteBooster(GameSceneEvent::USE_BOOSTER, "use ");
}

ModuleServices Table::services() {
    return {make<FakeResources>(journal), make<FakeDisplay>(journal), make<FakeSounds>(journal)};
}

void Table::open(const Layout& layout, std::uint64_t seed) {
    game.open(*LevelFile::read("test", layout.toConfig()), seed);
    // Has to come before settling: the tokens are looked up by the items' places, which change as
    // soon as something falls.
    addWhatFilesCannotSay(layout);
    game.settle();
    // Times, logs and journal start afresh here, so what happened while the level opened and
    // settled is not seen by a test. Rounding to whole milliseconds hides the small errors of
    // adding up seconds.
    _start = clock().time();
    _logTimes.clear();
    journal->take();
    board().logger.addSignal.add({this, [this](const Log& log) {
                                      _logTimes.emplace_back(log.type, std::lround((clock().time() - _start) * 1000));
                                  }});
}

void Table::addWhatFilesCannotSay(const Layout& layout) {
    for (Item& item : board().items) {
        const std::string token = layout.tokenAt(item.x, item.y);
        item.count = static_cast<int>(std::ranges::count(token, '\''));
        item.grade = token[0] == 'n' ? 1 : 0;
        if (token[0] == 'I') {
            item.type = ItemType::INGREDIENT;
            // Takes away the filler colour it was dealt with, so that it no longer counts as an
            // item of that colour.
            item.graphicId = NO_COLOR;
        }
    }
}

// Takes a point in time, not a duration: after `runUntil(30)`, `runUntil(32)` advances by 2
// seconds.
void Table::runUntil(Seconds time) {
    clock().advance(_start + time - clock().time());
}

void Table::runUntilLogs(LogType type, std::size_t count) {
    constexpr Seconds PATIENCE = 60;
    // Goes from one scheduled call to the next and stops at the call that wrote the log, so a test
    // can act at that moment. The limit counts from the opening of the level, not from this call.
    while (timesOf(type).size() < count) {
        if (!clock().advanceToNextCall() || clock().time() > _start + PATIENCE) {
            throw Error(fmt::format("Too few logs of the type {}", nameOf(type)));
        }
    }
}

Outcome Table::play(int x, int y, Direction direction) {
    swipe(x, y, direction);
    return game.settle();
}

void Table::select(Regime regime) {
    root()
        .module(Modules::LEVEL_GUI)
        ->eventDispatcher()
        .dispatchEvent(LevelGuiApiEvent(LevelGuiApiEvent::BOOSTER_SELECT, regime, true));
}

void Table::tap(std::string_view boosterEvent, int x, int y) {
    root().module(Modules::LEVEL)->eventDispatcher().dispatchEvent(LevelEvent::at(boosterEvent, {x, y}));
}

void Table::tapBackground() {
    root()
        .module(Modules::BACKGROUND)
        ->eventDispatcher()
        .dispatchEvent(BackgroundEvent(BackgroundEvent::BOOSTER_CANCEL));
}

// Counts upwards for each goal, whereas `tasks_left` in the state counts down.
std::vector<int> Table::progress() const {
    std::vector<int> amounts;
    std::ranges::transform(session().tasks, std::back_inserter(amounts), &Task::current);
    return amounts;
}

std::vector<int> Table::timesOf(LogType type) const {
    std::vector<int> times;
    for (const auto& [written, time] : _logTimes) {
        if (written == type) {
            times.push_back(time);
        }
    }
    return times;
}

const Log& Table::last(LogType type) {
    // Searches from the newest log back. A missing log throws, so a test fails there with the name
    // of the type.
    for (int key = board().logger.length() - 1; key >= 0; --key) {
        if (board().logger.get(key)->type == type) {
            return *board().logger.get(key);
        }
    }
    throw Error(fmt::format("No log of the type {}", nameOf(type)));
}

} // namespace vavar::match3
