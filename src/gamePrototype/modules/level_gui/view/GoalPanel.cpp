/*
 * Builds the widgets for a level's goals into one container and keeps them in a map by task type
 * and id. The constructor lays them out at a fixed spacing and, except in a dialog, puts a backing
 * panel behind them. Later calls find a widget through the map and change only its marks, counters
 * or icon scale; a task without a widget is skipped.
 */
#include "gamePrototype/modules/level_gui/view/GoalPanel.h"

#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/base/Errors.h"
#include "runtime/motion/Tween.h"

namespace vavar::match3 {
namespace {

using Place = GoalPanel::Place;

constexpr std::string_view ICON_PREFIX = "Target";
constexpr std::string_view SUCCESS_MARK = "success";
constexpr std::string_view OPEN_COUNTER = "counter";
constexpr std::string_view REACHED_COUNTER = "counter2";

constexpr int SPACING = 100;
constexpr int FIRST_OFFSET = 5;
constexpr int FIRST_OFFSET_PORTRAIT = 20;
constexpr int COLUMN_WIDTH = 110;
constexpr int COLUMN_END_MARGIN = 15;
constexpr int ROW_HEIGHT = 120;
constexpr int ROW_END_MARGIN = 5;
constexpr double REACHED_DROP = 2;
constexpr double BUMP_SCALE = 1.5;
constexpr Seconds BUMP_TIME = 0.2;

// A missing layout throws here, so callers can use the result without a null check.
Ref<UIComponent> build(std::string_view key, std::initializer_list<Member> properties) {
    Ref<UIComponent> element = UIFactory::inst().createViewElement(key, UIFactory::properties(properties));
    if (!element) {
        throw Error(fmt::format("Layout with key {} not found", key));
    }
    return element;
}

// A layout may lack the named child; the call then does nothing.
void setShown(const UIComponent& widget, std::string_view name, bool shown) {
    if (UIComponent* element = widget.child(name)) {
        element->setVisible(shown);
    }
}

Ref<UIComponent> buildWidget(const Task& task, Place place, int offset) {
    // The offset runs downwards in a column and to the right in a row. A dialog starts with the
    // row's alignment, and the constructor then overrides its x.
    const std::string align =
        place == Place::landscape ? fmt::format("C+5,T+{}", offset) : fmt::format("L+{},M", offset);
    Ref<UIComponent> widget = build("F_targetsField", {{"align", align}});

    // Monsters are told apart by id, other goals by type name alone. A monster with id 3 gets the
    // name "goal3" and shows only the icon "Target3".
    const std::string kind = task.type == TasksType::MONSTER ? std::to_string(task.id) : std::string(nameOf(task.type));
    widget->setName("goal" + kind);
    for (const Ref<UIComponent>& icon : widget->childrenByReg(NamePattern(ICON_PREFIX))) {
        icon->setVisible(icon->ident() == std::string(ICON_PREFIX) + kind);
        icon->alignPivot();
    }
    // Starts hidden because showProgress reads this mark's visibility as its memory of whether the
    // goal was already reached.
    setShown(*widget, SUCCESS_MARK, false);
    return widget;
}

/// The panel behind widgets that end at that offset.
Ref<UIComponent> buildBacking(Place place, int end) {
    const bool isColumn = place == Place::landscape;
    // The end offset is the first offset plus 100 for each goal. Three goals end at 305 in a
    // column, giving a height of 320, and at 320 in a row, giving a width of 325.
    const Value size = Value::object({{"width", isColumn ? COLUMN_WIDTH : end + ROW_END_MARGIN},
                                      {"height", isColumn ? end + COLUMN_END_MARGIN : ROW_HEIGHT}});
    return build("F_targets", {{"align", isColumn ? "C,T" : "L,M"}, {"size", size}});
}

/// True if the widget had not shown the goal as reached yet.
bool showProgress(const UIComponent& widget, const Task& task) {
    const bool reached = task.isComplete();
    const UIComponent* mark = widget.child(SUCCESS_MARK);
    // Must be worked out before the mark is shown below, or the change could no longer be seen. A
    // layout without the mark never reports a goal as just reached.
    const bool justReached = reached && mark && !mark->visible();

    setShown(widget, SUCCESS_MARK, reached);
    setShown(widget, OPEN_COUNTER, !reached);
    setShown(widget, REACHED_COUNTER, reached);
    for (const std::string_view name : {OPEN_COUNTER, REACHED_COUNTER}) {
        if (auto* counter = widget.child<UITextField>(name)) {
            counter->setPlainText(fmt::format("{}/{}", task.current, task.count));
            // The drop is added to the current y, so it may be applied only on the change;
            // otherwise each later update would push the counter further down.
            counter->setY(counter->y() + (justReached ? REACHED_DROP : 0));
        }
    }
    return justReached;
}

} // namespace

GoalPanel::GoalPanel(DisplayObjectContainer& container, Place place, const TaskStore& tasks) {
    container.removeChildren(true);
    // Used to centre a dialog's row on x = 0. With three goals the length is 300, so the widgets
    // stand at -145, -45 and 55.
    const auto rowLength = static_cast<double>(SPACING * std::distance(tasks.begin(), tasks.end()));
    int offset = place == Place::portrait ? FIRST_OFFSET_PORTRAIT : FIRST_OFFSET;
    for (const Task& task : tasks) {
        const Ref<UIComponent> widget = buildWidget(task, place, offset);
        container.addChild(widget);
        if (place == Place::dialog) {
            widget->setX(offset - rowLength / 2);
        }
        _widgets[{task.type, task.id}] = widget;
        offset += SPACING;
    }
    if (place != Place::dialog) {
        // Index 0 puts the backing behind the widgets. It is built last because its size depends
        // on the final offset.
        container.addChildAt(buildBacking(place, offset), 0);
    }
}

bool GoalPanel::update(const TaskStore& tasks) {
    bool anyReached = false;
    for (const Task& task : tasks) {
        if (const auto widget = _widgets.find({task.type, task.id}); widget != _widgets.end()) {
            // The |= operator does not short-circuit, so every widget is refreshed even after one
            // has reported a reached goal.
            anyReached |= showProgress(*widget->second, task);
        }
    }
    return anyReached;
}

void GoalPanel::bump(TasksType type, int id) {
    const auto widget = _widgets.find({type, id});
    if (widget == _widgets.end()) {
        return;
    }
    static const NamePattern ICONS(ICON_PREFIX);
    for (const Ref<UIComponent>& icon : widget->second->childrenByReg(ICONS, false)) {
        if (icon->visible()) {
            // Pieces can land faster than a jump ends. The old tween is stopped and the scale set
            // outright, so jumps restart and do not add up.
            Tween::stopAllOf(icon);
            icon->setScale(BUMP_SCALE);
            tween(icon, BUMP_TIME).scale(1).ease(ease::sineIn);
        }
    }
}

} // namespace vavar::match3
