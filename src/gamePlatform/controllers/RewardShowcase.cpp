#include "gamePlatform/controllers/RewardShowcase.h"

#include "gamePlatform/display/windows/base/DialogManager.h"

namespace vavar {

void RewardShowcase::show(Ref<Dialog> dialog) {
    if (dialog) {
        _waiting.push_back(std::move(dialog));
        showWaiting();
    }
}

void RewardShowcase::showWaiting() {
    forgetClosed();
    if (_opening) {
        return;
    }
    const Ref self(this);
    _opening = true;
    try {
        while (_open.size() < MOST_OPEN && !_waiting.empty()) {
            const Ref<Dialog> next = std::move(_waiting.front());
            _waiting.pop_front();
            next->addEventListener(Dialog::CLOSE, {this, [this] { showWaiting(); }});
            _open.push_back(next);
            next->open(false);
            forgetClosed();
        }
    } catch (...) {
        _opening = false;
        throw;
    }
    _opening = false;
}

void RewardShowcase::forgetClosed() {
    // A dialog also leaves without a "close" when all of them are dropped at once.
    std::erase_if(_open, [](const Ref<Dialog>& dialog) { return !DialogManager::isOpened(*dialog); });
}

} // namespace vavar
