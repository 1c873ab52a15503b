#pragma once

#include "gamePlatform/display/components/AbstractComponent.h"

#include <map>

namespace vavar {

class PreloaderAnimation;
class Texture;

class ComponentManagerEvent : public Event {
public:
    static constexpr std::string_view COMPONENT_SHOW = "componentShow";
    static constexpr std::string_view COMPONENT_HIDE = "componentHide";

    ComponentManagerEvent(std::string_view type, std::string name) : Event(type), name(std::move(name)) {}

    std::string name;
};

/// Makes each screen when it is first asked for, stacks those that are shown, and hides and
/// destroys them by name. It also owns the preloader, which covers everything while the game waits.
class ComponentManager final : public EventDispatcher {
public:
    ComponentManager(DisplayObjectContainer* screenHolder, DisplayObjectContainer* overlayHolder);

    /// The first record of a name stays.
    void add(const ComponentInfo& info);

    /// Null for a name that is not registered.
    AbstractComponent* show(std::string_view name, const ComponentControllerInfo& args);
    void hide(std::string_view name);
    void destroy(std::string_view name);
    /// For the end of the game: the screens go, and none can be shown again.
    void destroyAll();

    /// Makes the screens that are shown invisible, or visible again.
    void freeze(bool on);
    void freezeComponent(std::string_view name);
    void bringToFrontByName(std::string_view name);

    [[nodiscard]] AbstractComponent* take(std::string_view name) const;
    [[nodiscard]] int getIndex(std::string_view name) const;
    [[nodiscard]] bool isOpened(std::string_view name) const;
    [[nodiscard]] AbstractComponent* last() const;

    /// Calls do not nest: one `hidePreloader` ends any number of them.
    void showPreloader(Texture* background = nullptr, const std::optional<std::string>& hint = {});
    void hidePreloader();
    [[nodiscard]] bool isPreloading() const;

private:
    void putOnTop(AbstractComponent* screen);
    void onNeedHide(Event& event);
    void takeDown(AbstractComponent* screen);
    void forget(AbstractComponent* screen);

    Ref<DisplayObjectContainer> _screenHolder;
    Ref<DisplayObjectContainer> _overlayHolder;
    Ref<PreloaderAnimation> _preloader;
    std::map<std::string, ComponentInfo, std::less<>> _registry;
    std::map<std::string, Ref<AbstractComponent>, std::less<>> _instances;
    /// The screens that are shown, bottom first.
    std::vector<Ref<AbstractComponent>> _order;
    /// Those that are destroyed as soon as they have hidden.
    std::vector<Ref<AbstractComponent>> _pending;
};

} // namespace vavar
