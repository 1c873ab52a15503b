/*
 * Gives the level screen tests a running application, a simulated window and a world with four
 * boosters, together with helpers to change the stock and find what is visible. The constructor
 * connects the application to the stage, registers the element classes and sets the variables
 * those elements read; the destructor takes the application down again. Tests then work through
 * names: they show an element or resize the window, and look up parts with shown() and textOf().
 */
#pragma once

#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/gfx/GameContainer.h"
#include "gamePlatform/display/gui/controls/BoosterButton.h"
#include "gamePlatform/display/gui/controls/BoosterButtonAnimation.h"
#include "gamePlatform/display/gui/controls/BoosterButtonHolder.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/managers/StartupManager.h"
#include "support/data/TestWorld.h"
#include "support/ui/TestUI.h"

#include <gtest/gtest.h>

namespace vavar {

/// An application root with the level screen's elements registered, and a player without boosters.
/// "12" is open to that player, "11" is locked, and "13" charges up.
class LevelScreenTest : public testing::Test, public Owner {
protected:
    LevelScreenTest() {
        application->init(nullptr);
        Application::setLocale(ui.locale);
        ui.stage.stage().addChild(application);
        GameContainer::setContainer(Application::COMPONENT_LAYER());

        UIManager& elements = UIManager::inst();
        for (const char* key :
             {"F_btn_booster11", "F_btn_booster12", "F_btn_booster13", "F_btn_booster14", "perkButton"}) {
            // Lets a JSON description that names this key produce a BoosterButton.
            elements.registerConstructor<BoosterButton>(key);
        }
        elements.registerConstructor<BoosterButtonHolder>("perkButtonHolder");
        elements.registerConstructor<BoosterButtonAnimation>("perkAnimation");

        for (const char* ident : {"11", "12", "13", "14"}) {
            setStock(ident, 0);
        }
        setVariable("activeBoosters", "");
        setVariable("currentBoosterCharge", 0);
    }

    // Runs while the members are still alive, so the application is disposed before the world and
    // the UI it uses are destroyed.
    ~LevelScreenTest() override {
        StartupManager::reset();
        application->dispose();
    }

    static void setVariable(std::string_view name, const Value& value) {
        UIVariablesManager::current().setVariable(name, value);
    }

    // Changes the world's booster and the UI variable together, since elements may read either. 3
    // is written as 3, while 0 becomes "+". The ident must be one of the world's prototypes.
    void setStock(const std::string& ident, int num) const {
        world.god->boosters()->getBoosterByIdent(ident)->setNum(num);
        setVariable("boosterAmount_" + ident, num > 0 ? Value(num) : Value("+"));
    }

    /// The visible object that goes by that name; null if there is none.
    template <class T = DisplayObject>
    [[nodiscard]] static T* shown(std::string_view name, DisplayObject* root = Application::current()) {
        // A hidden parent hides its whole subtree, so the search does not go below it. A null root
        // gives null, which lets calls be nested: if the goal is not visible, neither is anything
        // in it.
        if (!root || !root->visible()) {
            return nullptr;
        }
        Description description;
        root->describe(description);
        // One object can go by several names. If the name fits but the type does not, this is null
        // and the search goes on among the children.
        T* found = std::ranges::count(description.names, name) > 0 ? as<T>(root) : nullptr;
        if (const auto* container = as<DisplayObjectContainer>(root)) {
            for (const Ref<DisplayObject>& child : container->children()) {
                // Depth first, in child order; once something is found the remaining children are
                // passed over.
                found = found ? found : shown<T>(name, child);
            }
        }
        return found;
    }

    [[nodiscard]] static std::string textOf(std::string_view name, DisplayObject* root = Application::current()) {
        const auto* field = shown<UITextField>(name, root);
        // A readable text instead of a null access, so a failed comparison says what went wrong.
        return field ? field->text() : "(not shown)";
    }

    // Declared before the world and the application, so it is created first and destroyed last.
    TestUI ui;
    TestWorld world{R"({"booster_prototypes": [
        {"ident": "12", "price": {"type": "cash", "value": 3}},
        {"ident": "11", "unlockOnLevel": 8},
        {"ident": "13", "chargeable": true},
        {"ident": "14"}]})"};
    Ref<Application> application = make<Application>();
};

} // namespace vavar
