/*
 * Answers what the booster elements ask and holds no state: the answers are read anew from the
 * world data, the scene's arguments and the text variables at each call. An element's config
 * yields a booster ident, which then leads to the player's record or to the name of the variable
 * for the stock. Without a player, a record or a level, the lookups built on them give null, false
 * or 0.
 */
#include "gamePlatform/display/gui/controls/BoosterFacts.h"

#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/data/level/LevelData.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/components/AbstractComponent.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/managers/ComponentManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

namespace vavar {

std::string BoosterFacts::amountVariable(std::string_view boosterId) {
    return fmt::format("boosterAmount_{}", boosterId);
}

// Whole idents are compared, so looking for "1" in "12,3" finds nothing.
bool BoosterFacts::isListed(std::string_view activeBoosters, std::string_view boosterId) {
    const std::vector<std::string> idents = split(activeBoosters, ",");
    return std::ranges::find(idents, boosterId) != idents.end();
}

// An element without a config gives "0", just as one whose config lacks perkId does.
std::string BoosterFacts::identOf(const UIComponent& element) {
    constexpr std::string_view NO_BOOSTER = "0";
    return element.config() ? element.config()->properties.readString("perkId", NO_BOOSTER) : std::string(NO_BOOSTER);
}

// The field gets the prefix and the variable's name, for ident "7" the prefix followed by
// boosterAmount_7, and not the number itself.
void BoosterFacts::bindCounters(const UIComponent& element, std::string_view boosterId) {
    for (const Ref<UIComponent>& found : element.childrenByName("counterTf")) {
        if (auto* counter = as<UITextField>(found)) {
            counter->setText(fmt::format("{}{}", UITextField::TEXT_VARIABLE_PREFIX, amountVariable(boosterId)));
        }
    }
}

UserBoosterData* BoosterFacts::record(std::string_view boosterId) {
    const WorldData* world = WorldData::installed();
    return world && world->god() ? world->god()->boosters()->getBoosterByIdent(boosterId) : nullptr;
}

LevelData* BoosterFacts::level() {
    const ComponentManager* screens = Application::components();
    const AbstractComponent* screen = screens ? screens->take(ComponentRegistry::SCENE) : nullptr;
    return screen ? screen->args().config.get() : nullptr;
}

bool BoosterFacts::isChargeable(std::string_view boosterId) {
    const UserBoosterData* booster = record(boosterId);
    return booster && booster->proto() && booster->proto()->chargeable();
}

int BoosterFacts::charge() {
    return toInt32(parseNumber(UIVariablesManager::current().getVariable(CHARGE_VARIABLE)->value()));
}

int BoosterFacts::chargeTotal() {
    const LevelData* played = level();
    return played ? played->boosterChargesTotal() : 0;
}

} // namespace vavar
