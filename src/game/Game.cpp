#include "game/Game.h"

#include "runtime/app/Host.h"
#include "runtime/audio/null/NullAudioDevice.h"
#include "runtime/audio/sdl/SdlAudioDevice.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Files.h"
#include "runtime/io/FolderLock.h"
#include "runtime/io/curl/CurlHttpClient.h"
#include "runtime/io/null/NullHttpClient.h"
#include "sandbox/Sandbox.h"

namespace vavar {
namespace {

std::unique_ptr<HttpClient> openNetwork(const GameOptions& options, Game::Mode mode) {
    if (options.offline) {
        return std::make_unique<NullHttpClient>();
    }
    return std::make_unique<CurlHttpClient>(mode == Game::Mode::live ? 0 : CurlHttpClient::VIRTUAL_TIME_PATIENCE);
}

std::unique_ptr<AudioDevice> openSound(Game::Mode mode) {
    return mode == Game::Mode::live ? openAudioDevice() : std::make_unique<NullAudioDevice>();
}

std::filesystem::path storageOf(const GameOptions& options) {
    return options.dataDir.empty() ? FileSystem::defaultStorage() : options.dataDir;
}

} // namespace

struct Game::Parts : Owner {
    /// Set before anything is written: a limit on the size of files is then a failed write.
    struct SizeLimit {
        SizeLimit() { failWritesPastTheSizeLimit(); }
    };

    Parts(const GameOptions& options, Mode mode)
        : lock(storageOf(options)),
          files(options.package.empty() ? FileSystem::defaultPackage() : options.package, storageOf(options)),
          network(openNetwork(options, mode)),
          sandbox(options.offline ? nullptr : std::make_unique<Sandbox>()),
          sound(openSound(mode)) {}

    SizeLimit sizeLimit;
    /// Taken before anything is read, so that a second copy on the same data leaves it alone, and a
    /// directory that cannot be held or written ends the start before a game is played unsaved.
    FolderLock lock;
    FileSystem files;
    std::unique_ptr<HttpClient> network;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<AudioDevice> sound;

    /// As a phone's system does, it lets the sound rest while the game is in the background.
    void follow(Host& host) {
        host.addEventListener(Host::DEACTIVATE, {this, [this] { sound->setSuspended(true); }});
        host.addEventListener(Host::ACTIVATE, {this, [this] { sound->setSuspended(false); }});
    }
};

Game::Game(Host& host, const GameOptions& options, Mode mode)
    : _host(host), _parts(std::make_unique<Parts>(options, mode)), _launcher(make<VavarUriraMobile>(options.platform)) {
    _parts->follow(host);
    _launcher->overrideRootFile(options.rootFile);
    const bool savesInBackground = mode == Mode::live || options.savesInBackground;
    _launcher->stateWriting = savesInBackground ? StateFile::Writing::inBackground : StateFile::Writing::atOnce;
    // As a callback, so that a failure here ends the game like one in any later step of start-up.
    guarded([&] { host.nativeStage().addChild(_launcher); });
}

Game::~Game() {
    // What is on the stages may still use the services as it goes.
    guarded([this] { _launcher->dispose(); });
    guarded([this] { _host.nativeStage().removeChildren(true); });
    guarded([this] { _host.stage().removeChildren(true); });
}

Bitmap Game::icon() {
    const Result<std::string> file = Directory(FileSystem::defaultPackage()).read("/splash/app_icon.png");
    Result<Bitmap> picture = file ? Bitmap::decode(*file) : file.failure();
    return picture ? std::move(*picture) : Bitmap();
}

} // namespace vavar
