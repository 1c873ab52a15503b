/*
 * Decides from the button's action and the player's quests whether a sidebar button shows, and
 * which word its arrow carries. A change in the quest collection and the button's arrival on the
 * stage both lead to refresh(), which works everything out afresh. There target() names the list,
 * newsOf() boils it down to one word, and setShown() applies the outcome to the button and, if the
 * settings say so, its holder.
 */
#include "gamePlatform/display/map/overlay/MapInterfaceSidebarButton.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/display/map/overlay/SidebarButtonArrow.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/ui/view/UIButtonEvent.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {
namespace {

using Quests = std::vector<Ref<UserQuestData>>;

constexpr std::string_view OPEN_PREFIX = "open:";
constexpr Point ARROW_OFFSET{-70, 45};

UserQuestCollection& playersQuests() {
    return *SystemController::current()->player()->quests();
}

/// Nothing for a target that is no list of quests.
std::optional<Quests> questsBehind(std::string_view target) {
    if (target == UIActionTypes::TARGET_QUEST) {
        return playersQuests().toArray({UserQuestCollection::isNonCrossQuest});
    }
    if (target == UIActionTypes::TARGET_CROSS_QUEST) {
        return playersQuests().toArray({UserQuestCollection::isCrossQuest});
    }
    // Not the same as an empty list: refresh() hides a button whose list is empty, but a button
    // without a list counts as having content.
    return std::nullopt;
}

// A completed quest outranks a new one, so a list with both gives the "done" word.
std::string newsOf(const Quests& quests) {
    if (std::ranges::any_of(quests, UserQuestCollection::isCompleted)) {
        return translate("buttons", "done");
    }
    return std::ranges::any_of(quests, UserQuestCollection::isNew) ? translate("buttons", "new") : "";
}

} // namespace

void MapInterfaceSidebarButton::construct() {
    UIButton::construct();
    _arrow = addNew<SidebarButtonArrow>();
    _arrow->setPosition(ARROW_OFFSET);

    playersQuests().addEventListener(Event::CHANGE, {this, &MapInterfaceSidebarButton::refresh});
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &MapInterfaceSidebarButton::refresh});
    addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, {this, &MapInterfaceSidebarButton::trackPress});
}

void MapInterfaceSidebarButton::refresh() {
    const std::optional<Quests> quests = questsBehind(target());
    const std::string news = quests ? newsOf(*quests) : "";
    _arrow->setText(news);
    _arrow->setVisible(!news.empty());

    const bool hasContent = !quests || !quests->empty();
    const bool isBarred = !ApplicationProperties::SHOW_FREE_CASH_BUTTON() ||
                          (ApplicationProperties::IS_MOBILE && target() == UIActionTypes::TARGET_TRIAL_PAY);
    setEnabled(hasContent);
    setShown(hasContent && !isBarred);
}

void MapInterfaceSidebarButton::setShown(bool shown) {
    setVisible(shown);
    // Invisible alone would not do, as the layout would still keep a place for the button.
    setIncludeInLayout(shown);
    if (auto* holder = as<UIComponent>(parent()); holder && configButton() && configButton()->inHolder) {
        holder->setVisible(shown);
        holder->setIncludeInLayout(shown);
    }
}

void MapInterfaceSidebarButton::trackPress() {
    if (target() == UIActionTypes::TARGET_QUEST) {
        SystemController::current()->trackEvent("questbutton", 0, "Interface", "Quest");
    }
}

std::string_view MapInterfaceSidebarButton::target() const {
    // Without settings, or with another verb, the target is empty. That matches no list of quests,
    // so the arrow stays hidden.
    if (!configButton() || !configButton()->action.starts_with(OPEN_PREFIX)) {
        return {};
    }
    // The view points into the settings' own string, so it must not outlive them: "open:quests"
    // gives the "quests" inside it.
    return std::string_view(configButton()->action).substr(OPEN_PREFIX.size());
}

} // namespace vavar
