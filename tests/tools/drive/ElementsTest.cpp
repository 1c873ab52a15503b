/*
 * Checks how elements are found by name and tapped, on a stage of 400 by 100. The fixture holds
 * one button of 20 by 20 in a dialog, which the tests move, clip, fade or cover. They then look at
 * what the search finds, or at the number of presses.
 */
#include "drive/Elements.h"

#include "runtime/base/Scheduler.h"
#include "runtime/display/Quad.h"
#include "runtime/input/ImageButton.h"
#include "support/display/TestStage.h"

namespace vavar::drive {
namespace {

using testing::ElementsAre;

class PlayButton final : public ImageButton {
public:
    PlayButton() : ImageButton(solidTexture(20, 20)) { setName("button"); }

    void describe(Description& description) const override {
        ImageButton::describe(description);
        // Adds to the names from the base class, so the button answers to "button" as well as to
        // "play".
        description.names.emplace_back("play");
        description.text = "Play!";
    }
};

class ElementsTest : public testing::Test, public Owner {
protected:
    ElementsTest() {
        // Listens on the stage, which the button's event reaches by bubbling.
        phone.stage().addEventListener(DisplayEvent::TRIGGERED, {this, [this] { ++presses; }});
    }

    TestStage phone{{400, 100}};
    Ref<Sprite> dialog = phone.add<Sprite>();
    Ref<PlayButton> button = dialog->addNew<PlayButton>();
    int presses = 0;
};

TEST_F(ElementsTest, OnlyWhatIsInViewIsShown) {
    const auto isShown = [&] { return !elementsNamed(phone, "play").empty(); };
    EXPECT_TRUE(isShown());
    EXPECT_THAT(textsOf(phone, *dialog), ElementsAre("Play!"));

    // The window is 100 high, so this puts the dialog just below it. Each case is undone before
    // the next, so that one cause alone hides the button.
    dialog->setY(100);
    EXPECT_FALSE(isShown());
    dialog->setY(0);
    // The clip begins at x = 30, to the right of the button, which ends at 20.
    dialog->setClipRect(Rectangle{30, 0, 50, 50});
    EXPECT_FALSE(isShown());
    dialog->setClipRect({});
    dialog->setAlpha(0);
    EXPECT_FALSE(isShown());
}

TEST_F(ElementsTest, ATapWaitsForTheElementToArriveAndFailsUnderACover) {
    // Moves by 30 a frame, more than the button's width, and stops at 300 after ten frames. A tap
    // aimed at an earlier place would miss.
    const auto slide = [&] { dialog->setX(std::min(dialog->x() + 30, 300.0)); };
    Scheduler::current().frames().everyFrame({this, slide});
    tapElement(phone, "play");
    EXPECT_EQ(presses, 1);

    // Covers the whole stage, so the tap must fail with an error that names the cover, and the
    // count stays at 1.
    phone.add<Quad>(400, 100)->setName("shade");
    EXPECT_THAT([&] { tapElement(phone, "button"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("shade")));
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace vavar::drive
