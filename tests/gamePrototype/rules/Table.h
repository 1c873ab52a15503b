#pragma once

#include "gamePrototype/modules/level/LevelConfig.h"
#include "playtest/HeadlessGame.h"

#include <gmock/gmock.h>

namespace vavar::match3 {

struct Goal {
    std::string type;
    int id = 1;
    int count = 99;
};

/// A level for a test. Its rows are written as in a level source and may stop short. The rest, and
/// every `.`, is a pattern of the colours 3 to 6 that makes no match however it falls, with one spare
/// move of colour 2 at the bottom right. Nothing falls in unless a cell is marked as a source.
/// `?` is a dealt item, `I` an ingredient, `n` a nut of grade 1, and each `'` one on an item's counter.
/// `T3` is a tree of one cell and three fruit.
struct Layout {
    std::vector<std::string> rows;
    std::vector<Goal> goals{{"monster"}};
    /// Keys of the level file to set or replace.
    Value settings = Value::object();

    [[nodiscard]] Value toConfig() const;
    [[nodiscard]] std::string tokenAt(int x, int y) const;
};

/// What the module has asked of the screen, the speakers and the platform.
struct Journal : Object {
    void note(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
    [[nodiscard]] int count(std::string_view line) const { return static_cast<int>(std::ranges::count(lines, line)); }

    std::vector<std::string> lines;
};

struct FakePlayer final : IModulePlayer {
    Booster booster(std::string_view ident) override { return stock[std::string(ident)]; }
    void setBoosterCount(std::string_view ident, int num) override { stock[std::string(ident)].num = num; }
    void saveUser() override { ++saves; }
    std::optional<int> attempts(std::string_view) override { return lostPlays; }

    std::map<std::string, Booster> stock{{"11", {3, 9}}, {"12", {3, 9}}, {"13", {3, 9}}, {"14", {3, 9}}};
    std::optional<int> lostPlays;
    int saves = 0;
};

/// The real module with the packaged configuration, on a screen that draws nothing.
class Table : public Owner {
public:
    Table();
    explicit Table(const Layout& layout, std::uint64_t seed = 1) : Table() { open(layout, seed); }

    /// Opens the level and lets it settle. Times count from then.
    void open(const Layout& layout, std::uint64_t seed = 1);
    void runUntil(Seconds time);
    void runUntilLogs(LogType type, std::size_t count);
    void swipe(int x, int y, Direction direction) { game.swipe({{x, y}, direction}); }
    Outcome play(int x, int y, Direction direction);
    void select(Regime regime);
    void tap(std::string_view boosterEvent, int x, int y);
    void tapBackground();

    [[nodiscard]] ProjectRoot& root() { return game.root(); }
    [[nodiscard]] LevelModel& board() { return root().module(Modules::LEVEL)->config<LevelConfig>().model; }
    [[nodiscard]] const Session& session() const { return game.session(); }
    [[nodiscard]] std::vector<int> progress() const;
    /// When the logs of a type were written, in milliseconds.
    [[nodiscard]] std::vector<int> timesOf(LogType type) const;
    [[nodiscard]] const Log& last(LogType type);
    [[nodiscard]] ModuleServices services();

    Ref<Journal> journal = make<Journal>();
    Ref<FakePlayer> player = make<FakePlayer>();
    HeadlessGame game;

private:
    [[nodiscard]] FrameClock& clock() { return game.time().scheduler().frames(); }
    void addWhatFilesCannotSay(const Layout& layout);

    Seconds _start = 0;
    std::vector<std::pair<LogType, int>> _logTimes;
};

} // namespace vavar::match3
