#include "gamePlatform/controllers/RewardShowcase.h"

#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

void RewardShowcase::show(Ref<Dialog> dialog) {
    if (dialog) {
        _waiting.push_back(std::move(dialog));
        showWaiting();
    }
}

void RewardShowcase::showWaiting() {
    // What is open is the manager's to say: a dialog also leaves without a "close" when all of
    // them are dropped at once.
    std::erase_if(_open, [](const Ref<Dialog>& dialog) { return !DialogManager::isOpened(*dialog); });
    while (_open.size() < MOST_OPEN && !_waiting.empty()) {
        const Ref<Dialog> next = std::move(_waiting.front());
        _waiting.pop_front();
        next->addEventListener(Dialog::CLOSE, {this, &RewardShowcase::onClosed});
        _open.push_back(next);
        next->open(false);
    }
}

void RewardShowcase::onClosed() {
    // The next one is built in a frame of its own, not inside the press of the button that closed
    // the one before, nor inside the building of one that closes itself at once.
    Scheduler::current().frames().afterFrames(1, {this, &RewardShowcase::showWaiting});
}

} // namespace vavar
