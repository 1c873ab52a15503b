#pragma once

#include "gamePlatform/managers/ComponentManager.h"

namespace vavar {

class KeyPoll;
class LocalizationController;
class SystemController;
struct SessionTemporaryData;

/// The root of the display: everything that the game draws lies in one of its layers. It is also
/// where any part of the game finds the screens, the texts and the root controller.
class Application final : public Sprite {
public:
    /// Null while there is none.
    [[nodiscard]] static Application* current() { return _current; }

    /// These two are null before `init`.
    [[nodiscard]] static ComponentManager* components();
    [[nodiscard]] static KeyPoll* keyboard();
    [[nodiscard]] static LocalizationController* locale();
    static void setLocale(LocalizationController* locale);
    [[nodiscard]] static SessionTemporaryData& SESSION_DATA();

    /// The level frame and the screens; and above them, below the dialogs, the settings panel.
    [[nodiscard]] static DisplayObjectContainer* COMPONENT_LAYER();
    [[nodiscard]] static DisplayObjectContainer* TOOLTIP_LAYER();

    /// Throws if there is one already.
    Application();
    ~Application() override;

    /// The launcher owns the root controller.
    void init(SystemController* system);
    [[nodiscard]] SystemController* system() const { return _system; }

    /// Whether the pattern below all layers shows.
    [[nodiscard]] bool background() const { return _background && _background->visible(); }
    void setBackground(bool visible);

    /// Takes away all that is shown, leaving only the empty dialog layer for a last message.
    void clearDisplay();

private:
    void onCreate() override;
    void onDispose() override;
    void retire();

    static inline Application* _current = nullptr;

    Ref<DisplayObjectContainer> _rootLayer;
    Ref<DisplayObject> _background;
    Ref<DisplayObjectContainer> _componentLayer;
    Ref<DisplayObjectContainer> _tooltipLayer;
    Ref<DisplayObjectContainer> _dialogLayer;
    Ref<DisplayObjectContainer> _preloaderLayer;

    SystemController* _system = nullptr;
    Ref<ComponentManager> _components;
    Ref<KeyPoll> _keyboard;
    Ref<LocalizationController> _locale;
};

} // namespace vavar
