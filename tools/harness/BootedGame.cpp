/*
 * Runs the real game on a simulated phone, with a temporary folder for storage, and drives it by
 * the names of its elements. The constructor puts the saved state and any replaced files on disk
 * before it creates the game, then advances to the stop that the settings ask for. Waiting for a
 * condition goes through runUntil, which turns a fatal error or a condition that never comes true
 * into an exception. playerAtLevel builds the records to start from.
 */
#include "harness/BootedGame.h"

#include "drive/Elements.h"
#include "drive/LinkedPackage.h"
#include "gamePlatform/data/user/SavedState.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/base/Random.h"
#include "runtime/base/Strings.h"
#include "runtime/io/FileSystem.h"

#include <fmt/core.h>
#include <unistd.h>

namespace vavar {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view STATE_FILE = "data/state.json";
// In order of travel, since playerAtLevel picks by index. Six names of forty levels each cover
// wins up to 240; a win at 241 would need a seventh.
constexpr std::string_view REGIONS[] = {"patch", "orchard", "pond", "wood", "hills", "peak"};
constexpr int LEVELS_PER_REGION = 40;

void write(const Directory& folder, std::string_view address, std::string_view bytes) {
    if (const Result<void> written = folder.write(address, bytes); !written) {
        throw Error(written.error());
    }
}

/// A package of links to the built one's files, except for those that are replaced.
fs::path patchPackage(const fs::path& folder, const BootSettings& settings) {
    drive::linkPackage(folder);
    for (const auto& [address, bytes] : settings.files) {
        drive::replaceInPackage(folder, address, bytes);
    }
    return folder;
}

} // namespace

// Stars repeat every five levels: 3, 2, 2, 1, 3 for levels 1 to 5. Level 7 gets 2 stars and 4000 *
// 2 + 70 * 7 = 8490 points. A region becomes familiar with the win of its first level, so a player
// at 41 knows only the patch, while one at 42 has won 41 and knows the orchard too.
Value playerAtLevel(int level, const Value& changes) {
    Value player = Value::object({{"lives", 5}, {"cash", 100}, {"coin", 1000}});
    for (int number = 1; number < level; ++number) {
        const int stars = 3 - number % 5 / 2;
        player.at("levels").push(Value::object(
            {{"ident", std::to_string(number)}, {"points", 4000 * stars + 70 * number}, {"starsNum", stars}}));
        if (number % LEVELS_PER_REGION == 1) {
            player.at("familiarLocations").push(REGIONS[number / LEVELS_PER_REGION]);
        }
    }
    // Replaces whole entries without merging: a change to "levels" drops the list built above.
    for (const auto& [key, value] : changes.members()) {
        player.set(key, value);
    }
    return player;
}

BootedGame::Scratch::Scratch() {
    std::string pattern = fs::temp_directory_path() / "vavarurira-XXXXXX";
    // mkdtemp writes the folder's real name over the X's in place, so the pattern is the path only
    // after this call.
    if (!mkdtemp(pattern.data())) {
        throw Error("Cannot make " + pattern);
    }
    path = pattern;
}

BootedGame::Scratch::~Scratch() {
    // Taking an error code keeps remove_all from throwing out of a destructor on a file system
    // error.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

BootedGame::BootedGame(const BootSettings& settings) : _phone(settings.size) {
    // A fixed seed, set before the game exists, so that each boot draws from the same starting
    // point.
    Random::shared() = Random(1);
    GameOptions options{.dataDir = _scratch.path, .offline = !settings.online};
    if (settings.player.hasValue()) {
        write(Directory(options.dataDir), STATE_FILE, formatSavedState(settings.player));
    }
    if (!settings.files.empty()) {
        options.package = patchPackage(_scratch.path / "package", settings);
    }
    _game.emplace(_phone.host(), options, Game::Mode::simulated);
    _game->launcher().adjustServices = settings.adjustServices;

    if (settings.stop != BootSettings::Stop::atLaunch) {
        until("startBtn");
    }
    // The start button is known to show by now, because this stop has also passed the wait above.
    // The preloader's going marks the arrival on the map or in the level.
    if (settings.stop == BootSettings::Stop::inGame) {
        tap("startBtn");
        gone("preloader");
    }
}

// Members go in reverse order of declaration: the game first, then the phone that hosts it, and
// the storage folder last.
BootedGame::~BootedGame() = default;

UserLevelData* BootedGame::level(int number) const {
    return player().levels()->getLevelByIdent(std::to_string(number));
}

int BootedGame::cash() const {
    return player().getMoneyDataByType(MoneyData::TYPE_CASH)->value();
}

Value BootedGame::saved() const {
    const Result<std::string> text = Directory(_scratch.path).read(STATE_FILE);
    return text ? *parseSavedState(*text) : Value();
}

void BootedGame::until(std::string_view name) {
    runUntil([&] { return shows(name); }, fmt::format("'{}' never showed", name));
}

void BootedGame::gone(std::string_view name) {
    runUntil([&] { return !shows(name); }, fmt::format("'{}' never went", name));
}

void BootedGame::tap(std::string_view name) {
    drive::tapElement(_phone, name);
}

bool BootedGame::shows(std::string_view name) {
    return !drive::elementsNamed(_phone, name).empty();
}

std::string BootedGame::textOf(std::string_view name) {
    const std::vector<drive::Element> found = drive::elementsNamed(_phone, name);
    if (found.empty()) {
        throw Error(fmt::format("'{}' is not shown", name));
    }
    return join(drive::textsOf(_phone, *found.front().object), " ");
}

void BootedGame::connect() {
    FacebookSyncManager& sync = FacebookSyncManager::instance();
    sync.synchronize(true);
    // Doubles as the condition and the user: each check taps the confirmation if it is up, however
    // often it appears, and then asks whether the synchronisation is over.
    const auto agreeUntilDone = [&] {
        if (shows("sandboxConfirm")) {
            tap("sandboxConfirm");
        }
        return !sync.isProcessing();
    };
    runUntil(agreeUntilDone, "The synchronisation never ended");
    if (!sync.isSynchronized()) {
        throw Error("The synchronisation failed");
    }
}

void BootedGame::runUntil(const std::function<bool()>& condition, const std::string& complaint) {
    // Held by reference, so that each check sees an error raised meanwhile. A fatal error ends the
    // wait at once, and its text takes precedence over the complaint, even if the condition was
    // met.
    const std::optional<std::string>& fatalError = _phone.host().fatalError();
    if (!_phone.runUntil([&] { return fatalError || condition(); }) || fatalError) {
        throw Error(fatalError.value_or(complaint));
    }
}

} // namespace vavar
