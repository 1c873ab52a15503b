/*
 * Builds buttons, text fields and layouts from JSON, works them with simulated touches and keys,
 * and checks what they show and whom they tell. Callbacks and a listener on the stage append to
 * one list, `heard`, so its order shows who was called first and who was left out. Text fields
 * take their text from plain strings, translations or named variables, and the later tests check
 * which of these is in force after a change.
 */
#include "ElementFixture.h"

#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/display/ui/managers/UIVariablesManager.h"
#include "gamePlatform/display/ui/view/UIButton.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/managers/LayoutController.h"
#include "runtime/input/KeyboardEvent.h"

namespace vavar {
namespace {

using testing::ElementsAre;

// Shared by several tests: "playBtn" is the name and "play" the action, and a press reports both
// as "playBtn play". The label "T_go" goes through the fixture's translation and comes out as
// "[go]".
constexpr std::string_view PLAY_BUTTON = R"({"target_ident": "button", "ident": "playBtn", "properties": {
    "action": "play", "text": "T_go", "sounds": {"down": "click", "disabled": "thud"},
    "icons": {"up": {"target_ident": "image", "ident": "up"}, "down": {"target_ident": "image", "ident": "down"}}},
    "content": [{"target_ident": "textfield", "ident": "TF_BUTTON_LABEL"}]})";

class ButtonsAndTexts : public ElementFixture {
protected:
    ButtonsAndTexts() {
        // Listening on the stage rather than on a button means that a press is noted here only if
        // it bubbles all the way up.
        stage.stage().addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, {this, &ButtonsAndTexts::notePress});
    }

    void notePress(UIButtonEvent& event) { heard.push_back(event.name + " " + event.data); }

    Callback<> note(std::string text) {
        return {this, [this, text = std::move(text)] { heard.push_back(text); }};
    }

    void noteAction() { heard.emplace_back("action"); }
    Callback<> actionNote() { return {this, &ButtonsAndTexts::noteAction}; }

    static void setVariable(std::string_view name, const Value& value) {
        UIVariablesManager::current().setVariable(name, value);
    }

    std::vector<std::string> heard;
};

TEST_F(ButtonsAndTexts, APressShowsItsStatePlaysItsSoundAndIsSentOnce) {
    auto* button = show("layout", "", PLAY_BUTTON)->child<UIButton>("playBtn");
    stage.touch(TouchPhase::began, {90, 60});
    EXPECT_EQ(button->view()->ident(), "down");
    stage.touch(TouchPhase::ended, {90, 60});
    EXPECT_EQ(button->view()->ident(), "up");

    button->setEnabled(false);
    // A disabled button still answers a tap with its "disabled" sound, but it keeps the "up" view
    // and sends no press, so `heard` holds just the first one.
    stage.tap(button);
    EXPECT_EQ(button->view()->ident(), "up");
    EXPECT_THAT(heard, ElementsAre("playBtn play"));
    EXPECT_THAT(sounds, ElementsAre("click", "thud"));

    // An empty label does not blank the button: the text from its description stays in force.
    button->setLabel("");
    Description description;
    button->describe(description);
    EXPECT_THAT(description.names, ElementsAre("playBtn", "play"));
    EXPECT_EQ(description.text, "[go]");
}

TEST_F(ButtonsAndTexts, APressedViewOfItsOwnIsShownSmallerInTheMiddle) {
    auto* button =
        show("layout", "", R"({"target_ident": "button", "ident": "b", "properties": {"arrange": "anchor", "icons": {
        "up": {"target_ident": "image", "ident": "up"},
        "down": {"target_ident": "image", "ident": "down", "properties": {"scaleX": "0.9", "scaleY": "0.9", "align": "C,M"}}}}})")
            ->child<UIButton>("b");
    stage.touch(TouchPhase::began, {50, 30});
    ASSERT_EQ(button->view()->ident(), "down");
    // The image is 100 x 64, so at 0.9 it is 90 x 57.6, and "C,M" puts its middle at 50,32, the
    // middle of the "up" view.
    const Rectangle pressed = button->view()->bounds();
    EXPECT_NEAR((pressed.center() - Point{50, 32}).length(), 0, 0.01);
    EXPECT_NEAR(pressed.width, 90, 0.01);
    stage.touch(TouchPhase::ended, {50, 30});
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->view()->ident(), "up");

    auto* faceless =
        show("layout", "",
             R"({"target_ident": "button", "ident": "b", "properties": {"size": {"width": 100, "height": 40}}})")
            ->child<UIButton>("b");
    EXPECT_FALSE(faceless->view());
    EXPECT_EQ(faceless->getChildAt(0)->alpha(), 1) << "the hit area is the face";
}

TEST_F(ButtonsAndTexts, AVariableTellsOnlyOfANewText) {
    UIVariablesManager& variables = UIVariablesManager::current();
    // With false the lookup does not create the variable; the next line leaves it out and gets one
    // to listen to.
    EXPECT_FALSE(variables.getVariable("fresh", false));
    int changes = 0;
    variables.getVariable("fresh")->addEventListener(Event::CHANGE, {this, [&] { ++changes; }});
    // A fresh variable is empty, so "" changes nothing. The number 3 is the first change, "3" is
    // the same text, and the array, joined by commas, is the second.
    for (const Value& value : {Value(""), Value(3), Value("3"), Value(ValueArray{0.5, "a", true})}) {
        setVariable("fresh", value);
    }
    EXPECT_EQ(variables.getVariable("fresh")->value(), "0.5,a,true");
    EXPECT_EQ(changes, 2);
}

TEST_F(ButtonsAndTexts, AControllerSearchesDeepOrOnlyAmongItsOwnChildren) {
    const auto layout = make<LayoutController>()->initByComponent(show("layout", "", R"(
        {"target_ident": "layout", "content": [{"target_ident": "textfield", "ident": "tf", "properties": {"text": "a"}},
                                               {"target_ident": "textfield", "ident": "both"},
                                               {"target_ident": "layout", "ident": "deep"}]},
        {"target_ident": "image", "ident": "both"},
        {"target_ident": "textfield", "ident": "tf", "properties": {"text": "b"}})"));
    // The last argument limits the search to the layout's own children, so the nested "tf" keeps
    // its "a".
    layout->setLabelText("tf", "first", false);
    // "deep" sits one level further down, so this limited search misses it and it stays visible.
    layout->setChildVisible("deep", false, false);
    // A full search finds an image and a nested text field under this name; the text goes to the
    // field and the image is passed over.
    layout->setLabelText("both", "text only");
    const auto texts = [&](std::string_view name) {
        std::vector<std::string> shown;
        // Own children come before nested ones, whatever their order in the description.
        for (const auto& element : layout->children(name)) {
            shown.push_back(as<UITextField>(element) ? as<UITextField>(element)->text() : "picture");
        }
        return shown;
    };
    EXPECT_THAT(texts("tf"), ElementsAre("first", "a"));
    EXPECT_THAT(texts("both"), ElementsAre("picture", "text only"));
    EXPECT_TRUE(layout->child("deep")->visible());
}

TEST_F(ButtonsAndTexts, AControllerCallsByActionThenByNameAndLetsThePressBubble) {
    const auto layout = make<LayoutController>()->initByComponent(show("layout", "", PLAY_BUTTON));
    layout->addActionToButton("playBtn", note("name"));
    layout->addActionListener("play", actionNote());
    // The same callback added twice for one action is called once.
    layout->addActionListener("play", actionNote());
    layout->addActionListener("quit", note("wrong"));
    stage.tap(layout->view());
    // With false the view outlives the controller's work: the second tap still bubbles to the
    // stage, but the action and name callbacks are silent.
    layout->destroy(false);
    stage.tap(layout->view());
    EXPECT_THAT(heard, ElementsAre("action", "name", "playBtn play", "playBtn play"));
    EXPECT_THROW(make<LayoutController>()->initByKey("layout^none"), Error);
}

TEST_F(ButtonsAndTexts, ALayoutMayBeDestroyedTwiceInsideItsOwnPress) {
    auto layout = make<LayoutController>()->initByComponent(show("layout", "", PLAY_BUTTON));
    const Weak<LayoutController> controller = layout;
    const Weak<UIComponent> button = layout->child("playBtn");
    // Captures `layout` by reference, so that the reset at the end drops the test's own reference
    // and not that of a copy. The calls before it show that a destroyed controller puts up with a
    // second destroy and a late label.
    const auto destroy = [&] {
        layout->destroy();
        layout->destroy();
        layout->setLabelText("playBtn", "gone");
        layout.reset();
    };
    layout->addActionListener("play", {this, destroy});
    // This listener and the one by name come after the destroying one in the same press and must
    // be skipped, while the press itself still reaches the stage.
    layout->addActionListener("play", note("too late"));
    layout->addActionToButton("playBtn", note("too late"));
    stage.tap({50, 30});
    EXPECT_THAT(heard, ElementsAre("playBtn play"));
    EXPECT_FALSE(controller);
    EXPECT_FALSE(button);
}

TEST_F(ButtonsAndTexts, ATextFollowsItsLatestVariable) {
    setVariable("turns", 5);
    const auto text = show<UITextField>("textfield", R"("text": "$_turns", "align": "R")");
    EXPECT_EQ(text->text(), "5");
    // Plain text covers the variable's value but does not cut the tie: the next real change of
    // "turns" shows again.
    text->setText("plain");
    setVariable("turns", "5");
    EXPECT_EQ(text->text(), "plain") << "an equal value is no change";
    setVariable("turns", 1000);
    // The new text is wider, so it has to be laid out again before its right edge is back at 400,
    // the width of the window.
    screen->validate();
    EXPECT_EQ(text->text(), "1000");
    EXPECT_NEAR(text->bounds().right(), 400, 0.01);

    // Naming another variable replaces the tie, so the later change of "turns" leaves the text
    // alone.
    text->setText("$_score");
    setVariable("score", 7);
    setVariable("turns", 3);
    EXPECT_EQ(text->text(), "7");
    EXPECT_EQ(text->getTextVariableName(), "score");
    EXPECT_THROW(build("textfield", R"("textAlign": "justify")"), Error);
}

TEST_F(ButtonsAndTexts, TextFromOutsideIsShownAsItStands) {
    const auto locale = make<LocalizationController>(std::vector<std::string>(), "");
    locale->readTexts(R"({"mail": {"from": "=1= says hello"}})");
    const auto view = show("layout", "", R"({"target_ident": "textfield", "ident": "name"})");
    const auto layout = make<LayoutController>()->initByComponent(view);
    auto* text = layout->child<UITextField>("name");

    layout->setPlainLabelText("name", "$_cash");
    EXPECT_EQ(text->text(), "$_cash");
    // The words come from the localization controller, and "T_Rex" fills the =1= mark. Were the
    // result translated once more, the fixture would turn a leading "T_Rex" into "[Rex]".
    layout->setLabelTranslation("name", "mail", "from", {"T_Rex"});
    EXPECT_EQ(text->text(), "T_Rex says hello");
    // The pattern matches "name" by its beginning. "$_friend" is a tie to a variable here, but the
    // value that arrives is shown untranslated.
    layout->setLabelText(NamePattern("^na"), "$_friend");
    setVariable("friend", "T_Rex");
    EXPECT_EQ(text->text(), "T_Rex");
}

TEST_F(ButtonsAndTexts, AnInputShowsItsPromptUntilItIsUsed) {
    const auto input =
        show<UITextField>("textfield", R"("isInput": true, "text": "Search", "size": {"width": 200, "height": 30})");
    const Listener noteType{this, [this](Event& event) { heard.push_back(event.type()); }};
    input->addEventListener(Event::CHANGE, noteType);
    input->addEventListener("enter", noteType);
    // Reads the text on display from inside the field, because text() leaves the prompt out and
    // returns "".
    const auto shown = [&] {
        Description description;
        as<Sprite>(input->getChildAt(0))->getChildAt(0)->describe(description);
        return description.text;
    };
    stage.tap(input);
    stage.type("a");
    EXPECT_EQ(input->text(), "a");
    stage.pressKey(KeyCode::ENTER);
    stage.pressKey(KeyCode::BACKSPACE);
    // The point is outside the 200 x 30 field, which is empty again after the backspace, so the
    // prompt returns. That is no change of text, hence no third "change".
    stage.tap({300, 300});
    EXPECT_EQ(shown(), "Search");
    EXPECT_EQ(input->text(), "");
    EXPECT_THAT(heard, ElementsAre("change", "enter", "change"));
}

} // namespace
} // namespace vavar
