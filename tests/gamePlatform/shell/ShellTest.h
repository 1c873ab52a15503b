/*
 * Sets up an application on a simulated stage for each test and offers helpers that find objects
 * by name, measure them and tap them.
 */
#pragma once

#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "support/ui/TestUI.h"

#include <gtest/gtest.h>

namespace vavar {

/// An application root with no controllers.
class ShellTest : public testing::Test, public Owner {
protected:
    ShellTest() {
        application->init(nullptr);
        Application::setLocale(ui.locale);
        ui.stage.stage().addChild(application);
    }

    ~ShellTest() override { application->dispose(); }

    /// Null if nothing on the stage goes by that name.
    [[nodiscard]] static DisplayObject* find(std::string_view name, DisplayObject* root = Application::current()) {
        Description description;
        root->describe(description);
        // The object itself is checked before its children, and the first match wins, so of two
        // equal names the lower or outer one is returned.
        DisplayObject* found = std::ranges::count(description.names, name) > 0 ? root : nullptr;
        if (const auto* container = as<DisplayObjectContainer>(root)) {
            for (const Ref<DisplayObject>& child : container->children()) {
                found = found ? found : find(name, child);
            }
        }
        return found;
    }

    [[nodiscard]] Point centreOf(const DisplayObject* object) {
        // Frames run first so that pending layout is done before measuring.
        ui.stage.runFrames(2);
        return Simulator::windowBounds(object).center();
    }

    void tap(std::string_view name) { ui.stage.tap(centreOf(find(name))); }

    // Declared before the application, so the stage exists first and is destroyed last.
    TestUI ui{{640, 960}};
    Ref<Application> application = make<Application>();
    ComponentManager& components() { return *Application::components(); }
};

} // namespace vavar
