#include "runtime/app/Host.h"

#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"

#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vavar {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Some motion is counted in frames, so a faster display must not bring more of them.
constexpr auto FRAME_TIME = Stopwatch::duration(std::chrono::seconds(1)) / FrameClock::FRAME_RATE;
/// After a stall, motion goes on from where it was instead of jumping.
constexpr Seconds LONGEST_FRAME = 0.1;
constexpr Milliseconds LONGEST_SLEEP = 1000;
constexpr std::array OPENABLE_SCHEMES{"http://", "https://", "market://", "itms://", "itms-apps://"};

constexpr int LARGE_BLOCK = 256 << 10;

thread_local Host* currentHost = nullptr;

/// Pictures are decoded on threads of their own, and each such thread has its own heap. Left to itself,
/// glibc raises the size above which a block is mapped on its own each time such a block is freed, so
/// that the next pictures land in those heaps and their memory stays with the process after they are
/// gone. With the size fixed, a picture's memory goes back to the system with it.
void returnLargeBlocks() {
#ifdef __GLIBC__
    [[maybe_unused]] static const int fixed = mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

Milliseconds timeToNextTimer() {
    return std::clamp<Milliseconds>(Scheduler::current().timeToNextTimer().value_or(LONGEST_SLEEP), 0, LONGEST_SLEEP);
}

void runTimersUntil(Stopwatch::time_point end) {
    for (auto now = Stopwatch::now(); now < end; now = Stopwatch::now()) {
        std::this_thread::sleep_until(std::min(end, now + std::chrono::milliseconds(timeToNextTimer())));
        Scheduler::current().runDue();
    }
}

} // namespace

Host& Host::current() {
    if (!currentHost) {
        throw Error("There is no host on this thread");
    }
    return *currentHost;
}

bool Host::exists() {
    return currentHost != nullptr;
}

Host::Host(Window& window)
    : _window(window),
      _previous(std::exchange(currentHost, this)),
      _engine(window, window.size(), window.density()),
      _touches(_engine.stage()) {
    returnLargeBlocks();
    uncaughtErrors().add({this, &Host::onUncaughtError});
}

Host::~Host() {
    // Objects may still ask for the host as they leave the stage.
    guarded([this] { nativeStage().dispose(); });
    guarded([this] { stage().dispose(); });
    currentHost = _previous;
}

void Host::run() {
    std::vector<WindowInput> inputs;
    auto lastFrame = Stopwatch::now();
    auto nextFrame = lastFrame;
    while (!_ended) {
        _window.collectInput(inputs, wantsFrames() ? 0 : timeToNextTimer());
        for (WindowInput& input : inputs) {
            handle(std::move(input));
        }
        inputs.clear();
        Scheduler::current().runDue();

        const auto now = Stopwatch::now();
        const std::chrono::duration<Seconds> elapsed = now - std::exchange(lastFrame, now);
        if (wantsFrames()) {
            advanceFrame(std::min(elapsed.count(), LONGEST_FRAME));
            _engine.render();
            _window.present();
            _engine.storePrepared();
            nextFrame = std::max(nextFrame + FRAME_TIME, now);
            runTimersUntil(nextFrame);
        }
    }
    // A save that the last frame asked for must still happen.
    Scheduler::current().runDue();
}

void Host::advanceFrame(Seconds elapsed) {
    Scheduler::current().frames().advance(elapsed);
    guarded([this] { _touches.refreshHover(); });
    _window.setHandCursor(_touches.wantsHandCursor());
}

void Host::handle(WindowInput input) {
    guarded([&] { std::visit([this](auto& each) { receive(each); }, input); });
}

void Host::receive(const PointerInput& pointer) {
    if (_active) {
        _pointer = pointer.position;
        _touches.process(pointer.id, pointer.phase, pointer.position);
    }
}

void Host::receive(WheelEvent& event) {
    if (DisplayObject* target = stage().hitTest(stage().fromWindow(event.windowPosition()))) {
        target->dispatchEvent(event);
    }
    nativeStage().dispatchEvent(event);
}

void Host::receive(Event& keyOrText) {
    nativeStage().dispatchEvent(keyOrText);
    stage().dispatchEvent(keyOrText);
}

void Host::receive(WindowNotice notice) {
    switch (notice) {
    case WindowNotice::resized:
        _engine.resize(_window.size(), _window.density());
        break;
    case WindowNotice::pointerLeft:
        _touches.endHover();
        break;
    case WindowNotice::hidden:
        _touches.cancelAll();
        setActive(false);
        break;
    case WindowNotice::shown:
        setActive(true);
        break;
    case WindowNotice::closeRequested:
        requestExit();
        break;
    }
}

void Host::setActive(bool active) {
    if (std::exchange(_active, active) != active) {
        dispatchEventWith(active ? ACTIVATE : DEACTIVATE);
        nativeStage().dispatchEventWith(active ? ACTIVATE : DEACTIVATE);
    }
}

void Host::requestExit() {
    if (!std::exchange(_closing, true)) {
        _exitGrace = Scheduler::current().after(EXIT_GRACE, {this, [this] { _ended = true; }});
    }
    Event exiting(EXITING, false, true);
    guarded([&] { dispatchEvent(exiting); });
    _ended = _ended || !exiting.isDefaultPrevented();
}

void Host::onUncaughtError(const std::exception& error) {
    if (dynamic_cast<const FatalError*>(&error) && !_fatalError) {
        _fatalError = error.what();
        _ended = true;
    }
}

void Host::setFullScreen(bool fullScreen) {
    _fullScreen = fullScreen;
    _window.setFullScreen(fullScreen);
}

// Addresses come from servers, and the system would just as readily run a local file.
bool Host::canOpenUrl(std::string_view url) {
    const std::string lowered = toLower(url);
    return std::ranges::any_of(OPENABLE_SCHEMES, [&](const char* scheme) { return lowered.starts_with(scheme); });
}

bool Host::openUrl(const std::string& url) {
    if (!canOpenUrl(url)) {
        logWarning("Refused to open '{}'", url);
        return false;
    }
    return _window.openUrl(url);
}

void Host::showMessage(std::string title, std::string message, std::vector<std::string> buttons,
                       Callback<int> onAnswer) {
    Scheduler::current().post(
        {this, [this, title = std::move(title), message = std::move(message), buttons = std::move(buttons),
                onAnswer = std::move(onAnswer)] { onAnswer(_window.showMessage(title, message, buttons)); }});
}

} // namespace vavar
