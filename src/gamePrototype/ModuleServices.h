#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

#include <optional>

// What the match-3 module needs from the layers above it.
namespace vavar::match3 {

class BaseContext;

/// The module's files.
class IModuleResources : public Object {
public:
    /// Loads the atlas, the font, the animations and the configuration, and answers with the last.
    virtual void load(Callback<const Value&> onConfig) = 0;
    /// Loads the files that `EffectVO::animations` names and converts the animation archives.
    virtual void loadEffects(Callback<> onDone) = 0;
    /// Drops all that is loaded or loading. Every view is gone by then.
    virtual void purge() = 0;
    /// Has the pictures that a board draws move to the graphics device in the coming frames, so
    /// that the first frame of a level need not. Does nothing before they are loaded.
    virtual void prepare() {}
};

/// All that one open module shows, with its mediator.
class IModuleView : public Object {
public:
    /// Brings it in front of the other modules.
    virtual void raise() = 0;
    /// The module is closing; its models are still readable.
    virtual void dispose() = 0;
};

/// The screen that levels are played on.
class IModuleDisplay : public Object {
public:
    /// Shows a module that has just run its start-up command, in front of those before it.
    /// Null if it has nothing to show.
    virtual Ref<IModuleView> createView(BaseContext& context) = 0;

    /// Runs before the modules of a level open, and before they close.
    virtual void openLevel() = 0;
    virtual void closeLevel() = 0;
    /// Shows 0 to 3 stars on the level frame.
    virtual void setProgres(int step) = 0;
    /// Opens or closes the platform's menu.
    virtual void closeButtonClick() = 0;
    /// The module is unloaded.
    virtual void dispose() = 0;
};

class IModuleSounds : public Object {
public:
    virtual void playSound(std::string_view id) = 0;
};

/// The player's records, as far as a level touches them.
class IModulePlayer : public Object {
public:
    struct Booster {
        int num = 0;
        double maxCount = 0;
        bool isLocked = false;
    };

    [[nodiscard]] virtual Booster booster(std::string_view ident) = 0;
    virtual void setBoosterCount(std::string_view ident, int num) = 0;
    virtual void saveUser() = 0;
    /// The plays of a level lost since it was last won; nothing if the player has no record of it.
    [[nodiscard]] virtual std::optional<int> attempts(std::string_view levelIdent) = 0;
};

/// Without a display and sounds the module plays unseen.
struct ModuleServices {
    Ref<IModuleResources> resources;
    Ref<IModuleDisplay> display;
    Ref<IModuleSounds> sounds;
};

} // namespace vavar::match3
