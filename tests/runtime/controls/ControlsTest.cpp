/*
 * Runs layouts, buttons, lists and text inputs on a test stage that plays touches, keys and
 * frames. Layouts are checked by the corners of their items after a validation, and the other
 * controls by their state and by the event types that record gathers in one list. Positions asked
 * for after a change need frames to have run first, since layout and scrolling happen then.
 */
#include "runtime/controls/Button.h"
#include "runtime/controls/List.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Quad.h"
#include "runtime/input/KeyboardEvent.h"
#include "support/display/TestStage.h"

namespace vavar {
namespace {

using testing::ElementsAre;

class Controls : public testing::Test, public Owner {
protected:
    /// Notes the type of every such event.
    void record(EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types) {
            source.addEventListener(type, {this, [this](Event& event) { heard.push_back(event.type()); }});
        }
    }

    TestStage stage{{400, 400}};
    std::vector<std::string> heard;
};

std::vector<Point> arranged(Layout* layout, LayoutRoom room, std::initializer_list<Size> sizes) {
    const auto group = make<LayoutGroup>();
    group->setLayout(layout);
    group->setSize(room.width.value_or(NAN), room.height.value_or(NAN));
    for (const Size size : sizes) {
        // With the pivot in the middle, a quad's x and y are not its corner, so a layout has to
        // place it by its bounds.
        group->addNew<Quad>(size.width, size.height)->alignPivot();
    }
    // The group is on no stage whose frames would lay it out, so this does it at once.
    group->validate();
    std::vector<Point> corners;
    for (const auto& child : group->children()) {
        corners.push_back(child->bounds().topLeft());
    }
    return corners;
}

TEST(Layouts, LineUpAndTileTheirItems) {
    const auto row = make<HorizontalLayout>();
    row->gap = 5;
    row->padding = {.top = 10, .left = 20};
    row->horizontalAlign = HAlign::center;
    row->verticalAlign = VAlign::bottom;
    // Across, 105 - 20 of padding leaves 85 for 10 + 5 + 30 = 45, so the row starts at 20 + 20 =
    // 40. Down, the items end at 100: 100 - 10 = 90 and 100 - 40 = 60.
    EXPECT_THAT(arranged(row, {105, 100}, {{10, 10}, {30, 40}}), ElementsAre(Point{40, 90}, Point{55, 60}));

    const auto column = make<VerticalLayout>();
    column->gap = -8;
    column->horizontalAlign = HAlign::center;
    // No room is given, so the widest item sets the width: (30 - 10) / 2 = 10. The negative gap
    // makes the items overlap: 10 - 8 = 2.
    EXPECT_THAT(arranged(column, {}, {{10, 10}, {30, 40}}), ElementsAre(Point{10, 0}, Point{0, 2}));

    const auto rows = make<TiledRowsLayout>();
    rows->gap = 4;
    rows->useSquareTiles = false;
    // Tiles are 40 by 20, the largest width and height. Two with their gap take 84 of 100, so the
    // rows start at 8. The third item is centred in a tile at (8, 24), which gives (18, 29).
    EXPECT_THAT(arranged(rows, {.width = 100}, {{40, 20}, {40, 20}, {20, 10}}),
                ElementsAre(Point{8, 0}, Point{52, 0}, Point{18, 29}));
    EXPECT_THAT(arranged(make<TiledColumnsLayout>(), {.height = 90}, {{40, 20}, {40, 40}, {40, 40}}),
                ElementsAre(Point{0, 10}, Point{0, 40}, Point{40, 0}));
}

TEST_F(Controls, AGroupFollowsItsContentButLeavesAnAnimatedChildAlone) {
    const auto outer = stage.add<LayoutGroup>();
    outer->setLayout(make<AnchorLayout>());
    outer->setScale(2);
    outer->setSize(200, 100);
    const auto inner = outer->addNew<LayoutGroup>();
    inner->setLayoutData({.right = 10, .verticalCenter = 5});
    inner->setScale(0.5);
    inner->addNew<Quad>(40, 40);
    stage.runFrames();
    EXPECT_EQ(outer->width(), 400);
    // In the outer group's own units, x is 200 - 10 - 20 = 170 and y is (100 - 20) / 2 + 5 = 45.
    // The inner size is 40 halved by its scale.
    EXPECT_EQ(inner->bounds(), (Rectangle{170, 45, 20, 20}));

    inner->addNew<Quad>(100, 40);
    stage.runFrames();
    EXPECT_EQ(inner->x(), 140);

    inner->setX(7);
    stage.runFrames();
    // A position set from outside stays, as nothing about the content changed that would call for
    // a new layout.
    EXPECT_EQ(inner->x(), 7);
}

TEST_F(Controls, AButtonTriggersOnlyForATouchThatBeginsAndEndsOnIt) {
    const auto button = stage.add<Button>();
    button->setSize(100, 100);
    record(*button, {DisplayEvent::TRIGGERED});

    stage.touch(TouchPhase::hover, {50, 50}, 0);
    EXPECT_EQ(button->currentState(), ButtonState::hover);
    stage.touch(TouchPhase::hover, {150, 50}, 0);
    EXPECT_EQ(button->currentState(), ButtonState::up);

    stage.drag({50, 50}, {150, 50});
    stage.drag({150, 50}, {50, 50});
    stage.touch(TouchPhase::began, {50, 50});
    EXPECT_EQ(button->currentState(), ButtonState::down);
    // The button is disabled in the middle of a press, so the touch that ends on it must not
    // trigger it.
    button->setEnabled(false);
    stage.touch(TouchPhase::ended, {50, 50});
    stage.tap(button);
    EXPECT_EQ(button->currentState(), ButtonState::disabled);
    EXPECT_THAT(heard, ElementsAre());

    button->setEnabled(true);
    stage.tap(button);
    EXPECT_THAT(heard, ElementsAre("triggered"));
}

// A list row that is also a button, so that a press and a drag can be told apart by its events.
// The item is held by a bare pointer, and the test's own vector keeps it alive.
struct Row final : Button, IListItemRenderer {
    Row() { setSize(200, 100); }
    void setData(Object* item) override { data = item; }

    Object* data = nullptr;
};

TEST_F(Controls, AListScrollsWithinItsEndsAndADragIsNoPress) {
    std::vector<Ref<Row>> rows;
    const auto list = stage.add<List>([&] {
        record(*rows.emplace_back(make<Row>()), {DisplayEvent::TRIGGERED});
        return rows.back();
    });
    const auto itemAt = [&](Point point) {
        const auto* row = dynamic_cast<Row*>(stage.objectAt(point));
        return row ? row->data : nullptr;
    };
    // Hidden rows are left out, since a row that is out of use may still hold its last item.
    const auto shows = [&](const Ref<Object>& item) {
        return std::ranges::any_of(rows, [&](const Ref<Row>& row) { return row->visible() && row->data == item; });
    };
    std::vector<Ref<Object>> items(1000);
    std::ranges::generate(items, make<Object>);
    list->setMaxHeight(250);
    list->setDataProvider(items);
    EXPECT_EQ(list->height(), 250);
    // 1000 rows of 100 make 100,000, less the 250 in view.
    EXPECT_EQ(list->maxVerticalScrollPosition(), 99'750);
    EXPECT_EQ(itemAt({100, 240}), items[2]);

    // A row that moves with the finger is still under it at the end, so without the check for
    // scrolling this would count as a press.
    stage.drag({100, 190}, {100, 110});
    stage.run(3);
    EXPECT_GT(list->verticalScrollPosition(), 120) << "it glides on after the finger";
    EXPECT_FALSE(shows(items[0]));
    EXPECT_THAT(heard, ElementsAre());

    list->scrollToPosition(500'000, 0.5);
    stage.run(1);
    // The target lies past the end and is held at 99,750. Point 240 is then at 99,990, inside the
    // last row.
    EXPECT_EQ(itemAt({100, 240}), items.back());
    EXPECT_EQ(stage.objectAt({100, 260}), &stage.stage());
    EXPECT_LE(rows.size(), 4) << "only the rows in view are made";

    list->setDataProvider(std::span(items).last(3));
    stage.tap({100, 20});
    // Three rows leave 300 - 250 = 50 to scroll, so the old position is pulled back. Point 20 is
    // then at 70, in the first of them.
    EXPECT_EQ(list->verticalScrollPosition(), 50);
    EXPECT_EQ(itemAt({100, 20}), items[997]);
    EXPECT_TRUE(shows(items[999]));
    EXPECT_FALSE(shows(items[996]));
    EXPECT_THAT(heard, ElementsAre("triggered"));
}

TEST_F(Controls, AnInputEditsWholeCharactersWhileItHasTheKeyboard) {
    const auto input = stage.add<TextInput>(TextFormat{.size = 30, .hAlign = HAlign::left});
    input->setSize(300, 50);
    record(*input, {TextInput::FOCUS_IN, TextInput::ENTER, TextInput::FOCUS_OUT});
    stage.tap(input);
    stage.type("Zoë!");
    stage.pressKey(KeyCode::LEFT);
    // The caret stands before the "!", and one press removes the whole "ë", which takes two bytes
    // in UTF-8.
    stage.pressKey(KeyCode::BACKSPACE);
    stage.type("o");
    EXPECT_EQ(input->text(), "Zoo!");

    input->setRestrict("no");
    input->selectAll();
    // The typed text replaces the selection, and the hyphen is dropped because the restriction
    // does not list it.
    stage.type("n-o");
    stage.pressKey(KeyCode::ENTER);
    stage.tap({350, 350});
    stage.type("o");
    EXPECT_EQ(input->text(), "no");
    EXPECT_THAT(heard, ElementsAre("focusIn", "enter", "focusOut"));
}

} // namespace
} // namespace vavar
