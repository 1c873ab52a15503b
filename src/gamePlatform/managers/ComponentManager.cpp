/*
 * Keeps the screens by name and moves them on and off the stage. A screen is built from its
 * registered record on the first showing and then reused until it is forgotten. Hiding is a
 * request to the screen, which answers with an event, and `takeDown` does the actual removal.
 * Whether the screen is also forgotten there depends on the pending list or on its having disposed
 * itself. `_order` must follow the holder's children, so both are changed together.
 */
#include "gamePlatform/managers/ComponentManager.h"

#include "gamePlatform/controllers/core/ComponentController.h"
#include "gamePlatform/display/screen/PreloaderAnimation.h"
#include "gamePlatform/display/ui/ComponentEvent.h"

#include <algorithm>

namespace vavar {
namespace {

bool removeFrom(std::vector<Ref<AbstractComponent>>& screens, const AbstractComponent* screen) {
    return std::erase_if(screens, [screen](const AbstractComponent* other) { return other == screen; }) > 0;
}

void destroyControllerOf(const AbstractComponent& screen) {
    if (const Ref<ComponentController> controller = screen.controller()) {
        controller->destroy();
    }
}

} // namespace

ComponentManager::ComponentManager(DisplayObjectContainer* screenHolder, DisplayObjectContainer* overlayHolder)
    : _screenHolder(screenHolder), _overlayHolder(overlayHolder) {}

void ComponentManager::add(const ComponentInfo& info) {
    _registry.try_emplace(info.name, info);
}

AbstractComponent* ComponentManager::show(std::string_view name, const ComponentControllerInfo& args) {
    const auto record = _registry.find(name);
    if (record == _registry.end()) {
        return nullptr;
    }
    const ComponentInfo& info = record->second;

    // A counted reference, so the screen outlives its own `show` even if it is destroyed by name
    // meanwhile.
    Ref<AbstractComponent> screen = take(name);
    if (screen) {
        screen->setArgs(args);
        // A screen marked as preloaded keeps its place in the stack and is only made visible.
        if (!screen->preloaded) {
            putOnTop(screen);
        }
        screen->setVisible(true);
    } else {
        screen = info.view(info, args);
        // The listener and the entry in `_instances` are both in place before `show` runs, so a
        // screen that asks to be hidden at once is handled like any other.
        screen->addEventListener(ComponentEvent::NEED_HIDE, {this, &ComponentManager::onNeedHide});
        putOnTop(screen);
        _instances[info.name] = screen;
    }
    screen->show();
    dispatchEvent(ComponentManagerEvent(ComponentManagerEvent::COMPONENT_SHOW, info.name));
    // Looked up again, because the screen or a listener may have destroyed it by now. The caller
    // then gets null and not a dead screen.
    return take(name);
}

void ComponentManager::hide(std::string_view name) {
    const Ref<AbstractComponent> screen = take(name);
    // Nothing is removed here: the screen leaves the stage when its event reaches `takeDown`.
    if (screen && screen->stage()) {
        screen->hide();
    }
}

void ComponentManager::destroy(std::string_view name) {
    const Ref<AbstractComponent> screen = take(name);
    // A screen already being destroyed is left alone, which also stops a listener of the hide
    // event from starting the same work again.
    if (!screen || std::ranges::count(_pending, screen.get(), &Ref<AbstractComponent>::get) > 0) {
        return;
    }
    if (screen->stage()) {
        // Must come before `hide`, which may bring on `takeDown` at once, and that looks here to
        // decide whether to forget the screen.
        _pending.push_back(screen);
        screen->hide();
        // Disposing takes the screen off the stage, so one that puts its hiding off cannot be waited for.
        takeDown(screen);
    } else {
        // A screen off the stage has nothing to hide, so no hide event is sent for it.
        removeFrom(_order, screen);
        forget(screen);
    }
    // `forget` has dropped the manager's reference by now, and the local one keeps the screen
    // alive for this call.
    screen->dispose();
}

void ComponentManager::destroyAll() {
    // Walks over a copy, since taking a screen down can erase it from `_instances` in the middle
    // of the loop.
    for (const auto& [name, screen] : std::map(_instances)) {
        if (screen->stage()) {
            screen->hide();
            screen->dispose();
        }
    }
    _registry.clear();
}

void ComponentManager::freeze(bool on) {
    for (const Ref<AbstractComponent>& screen : _order) {
        screen->setVisible(!on);
    }
}

void ComponentManager::freezeComponent(std::string_view name) {
    if (AbstractComponent* screen = take(name)) {
        screen->freeze();
    }
}

void ComponentManager::bringToFrontByName(std::string_view name) {
    AbstractComponent* screen = take(name);
    // The removal doubles as the test: a screen that exists but is not shown is not in `_order`
    // and stays hidden.
    if (screen && removeFrom(_order, screen)) {
        putOnTop(screen);
    }
}

AbstractComponent* ComponentManager::take(std::string_view name) const {
    const auto found = _instances.find(name);
    return found == _instances.end() ? nullptr : found->second.get();
}

int ComponentManager::getIndex(std::string_view name) const {
    const AbstractComponent* screen = take(name);
    // Gives -1 both for an unknown name and for a screen without a parent. Index 0 is the bottom
    // screen and counts as opened.
    return screen && screen->parent() ? screen->parent()->getChildIndex(screen) : -1;
}

bool ComponentManager::isOpened(std::string_view name) const {
    return getIndex(name) >= 0;
}

AbstractComponent* ComponentManager::last() const {
    return _order.empty() ? nullptr : _order.back().get();
}

void ComponentManager::showPreloader(Texture* background, const std::optional<std::string>& hint) {
    if (!_preloader) {
        _preloader = make<PreloaderAnimation>();
    }
    _preloader->setBackground(background);
    _preloader->setHint(hint);
    _overlayHolder->addChild(_preloader);
    // Only the screens stop taking touches; the overlay holder is left as it is.
    _screenHolder->setTouchable(false);
}

void ComponentManager::hidePreloader() {
    if (_preloader) {
        _preloader->setBackground(nullptr);
        _screenHolder->setTouchable(true);
        _preloader->removeFromParent();
    }
}

bool ComponentManager::isPreloading() const {
    // The animation is kept for reuse after hiding, so its parent and not its existence tells
    // whether it is shown.
    return _preloader && _preloader->parent();
}

void ComponentManager::putOnTop(AbstractComponent* screen) {
    // Taking the screen out first keeps it from being listed twice. The callers' screens are held
    // elsewhere, so this does not free them.
    removeFrom(_order, screen);
    _order.emplace_back(screen);
    _screenHolder->addChild(screen);
}

void ComponentManager::onNeedHide(Event& event) {
    takeDown(as<AbstractComponent>(event.target()));
}

void ComponentManager::takeDown(AbstractComponent* screen) {
    // `destroy` calls this after `hide`, which may already have done the work. The second call
    // ends here, so the hide event is not sent twice.
    if (!screen->parent() || !take(screen->info().name)) {
        return;
    }
    screen->removeFromParent();
    removeFrom(_order, screen);
    // Sent after the removal, so listeners find the screen closed and `last` already gives the one
    // below.
    dispatchEvent(ComponentManagerEvent(ComponentManagerEvent::COMPONENT_HIDE, screen->info().name));
    // The map disposes itself on leaving the stage, so the next showing needs a new one.
    if (removeFrom(_pending, screen) || screen->isDisposed()) {
        forget(screen);
    }
}

void ComponentManager::forget(AbstractComponent* screen) {
    screen->removeEventListenersOf(this);
    destroyControllerOf(*screen);
    // Erased last, as this may drop the reference that keeps the screen alive.
    _instances.erase(screen->info().name);
}

} // namespace vavar
