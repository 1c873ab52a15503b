/*
 * Builds the stack of display layers and gives the rest of the game static access to it through
 * the one current instance. The constructor claims that place, onCreate makes the layers, and init
 * then hands them to the component and dialog managers, so it must come after onCreate. Disposal
 * or destruction gives the place up through retire.
 */
#include "gamePlatform/display/Application.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/data/SessionTemporaryData.h"
#include "gamePlatform/display/screen/ApplicationBackground.h"
#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/utils/KeyPoll.h"
#include "runtime/app/Host.h"

namespace vavar {

ComponentManager* Application::components() {
    return _current ? _current->_components.get() : nullptr;
}

KeyPoll* Application::keyboard() {
    return _current ? _current->_keyboard.get() : nullptr;
}

LocalizationController* Application::locale() {
    return _current ? _current->_locale.get() : nullptr;
}

void Application::setLocale(LocalizationController* locale) {
    // Needs a current application, as do the two layer getters below; the getters above give null
    // without one.
    _current->_locale = locale;
}

SessionTemporaryData& Application::SESSION_DATA() {
    // Made at the first call and kept until the process ends, so the data doesn't depend on any
    // Application being alive.
    static SessionTemporaryData data;
    return data;
}

DisplayObjectContainer* Application::COMPONENT_LAYER() {
    return _current->_componentLayer;
}

DisplayObjectContainer* Application::TOOLTIP_LAYER() {
    return _current->_tooltipLayer;
}

Application::Application() {
    if (_current) {
        throw Error("");
    }
    _current = this;
}

Application::~Application() {
    retire();
}

void Application::onCreate() {
    setBlendMode(BlendMode::none);
    // The order of the additions is the stacking order: components lowest, then tooltips, the
    // interface layer, dialogs, and the preloader on top. Moving a line changes what covers what.
    _rootLayer = addNew<UIScreenSizeContainer>(true);
    _componentLayer = _rootLayer->addNew<Sprite>();
    _tooltipLayer = _rootLayer->addNew<UIScreenSizeContainer>(false);
    // No field keeps this layer, so it has to be found by its name.
    _rootLayer->addNew<UIScreenSizeContainer>(false)->setName("interfaceLayer");
    _dialogLayer =
        _rootLayer->addNew<UIScreenSizeContainer>(false, ApplicationProperties::UI_LEGACY_MOBILE_DIALOG_UPSCALE);
    _preloaderLayer = _rootLayer->addNew<Sprite>();
}

void Application::init(SystemController* system) {
    setBlendMode(BlendMode::normal);
    _system = system;
    _components = make<ComponentManager>(_componentLayer, _preloaderLayer);
    _keyboard = make<KeyPoll>(Host::current().nativeStage());
    DialogManager::setDefaultContainer(_dialogLayer);
}

void Application::setBackground(bool visible) {
    if (!_background) {
        _background = make<ApplicationBackground>();
        _rootLayer->addChildAt(_background, 0);
    }
    _background->setVisible(visible);
}

void Application::clearDisplay() {
    DialogManager::discardAll();
    if (_components) {
        _components->hidePreloader();
    }
    // Walks a copy of the list, because removeFromParent changes the children while the loop runs.
    for (const Ref<DisplayObject>& layer : std::vector(_rootLayer->children())) {
        if (layer.get() != _dialogLayer.get()) {
            layer->removeFromParent();
        }
    }
}

void Application::onDispose() {
    DialogManager::discardAll();
    if (_components) {
        // The screens are destroyed while the layers they lie in still exist, before the base
        // disposes of the display tree.
        _components->destroyAll();
    }
    Sprite::onDispose();
    retire();
}

void Application::retire() {
    // Both onDispose and the destructor come here. The test makes the second call do nothing, so a
    // late destruction can't unseat an Application made in the meantime.
    if (_current == this) {
        DialogManager::discardAll();
        DialogManager::setDefaultContainer(nullptr);
        _current = nullptr;
    }
}

} // namespace vavar
