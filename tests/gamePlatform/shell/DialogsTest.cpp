/*
 * Drives the dialog manager and the preloader through an application root on a simulated stage,
 * opening dialogs by key and pressing their buttons with taps. The fixture registers the dialogs,
 * its helpers open them under one-letter names, and layer() turns the dialog layer into a short
 * string that tests compare after a step. Accepted messages add their letters to a second string,
 * so the order of answers can be checked as well as the order of showing.
 */
#include "ShellTest.h"

#include "gamePlatform/display/screen/PreloaderAnimation.h"
#include "gamePlatform/display/screen/ScreenSizeShadow.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/display/ui/view/UITextField.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/InfoIconDialog.h"
#include "gamePlatform/display/windows/base/MessageDialog.h"

namespace vavar {
namespace {

constexpr auto MESSAGE = DialogBindings::MESSAGE_DIALOG;
constexpr auto INFO = DialogBindings::INFO_ICON_DIALOG;
// The type in the key is that of the argument after the enqueue flag in open, here the layout key
// that reaches the constructor.
constexpr DialogKey<std::string_view> SHY{"shy"};

/// Closes before it has shown.
struct ShyDialog : LayoutDialog {
    explicit ShyDialog(std::string_view layoutKey) : LayoutDialog(layoutKey) {}
    void initLayoutContent() override { close(); }
};

/// A message box with no text, and with the shade or without it.
constexpr DialogKey<bool> PLAIN{"plain"};
struct PlainDialog : LayoutDialog {
    // The wish for a shade is set during construction, so it stands before the manager can place
    // one.
    explicit PlainDialog(bool shaded) : LayoutDialog("messageWindow") { _needShadow = shaded; }
    void initLayoutContent() override {}
};

class Dialogs : public ShellTest {
protected:
    Dialogs() {
        CustomizationController::registerDialog<MessageDialog>(MESSAGE);
        CustomizationController::registerDialog<InfoIconDialog>(INFO);
        CustomizationController::registerDialog<ShyDialog>(SHY);
        CustomizationController::registerDialog<PlainDialog>(PLAIN);
    }

    // The name goes on the container, the object the layer holds as its child. A queued dialog has
    // its container already, as it is named here before it has shown.
    static Ref<Dialog> plain(char name, bool shaded = true, bool enqueue = false) {
        Ref<Dialog> dialog = DialogManager::open(PLAIN, enqueue, shaded);
        dialog->container()->setName({name});
        return dialog;
    }

    void message(char name, bool enqueue) {
        // The letter is captured by value, because the button is pressed after this call has
        // returned. Cancel gets no callback, so it leaves accepted as it was.
        const Callback<> note{this, [this, name] { accepted += name; }};
        DialogManager::open(MESSAGE, enqueue, "Leave the level?", "Quit", note, "Cancel")->container()->setName({name});
    }

    /// The dialog layer from the bottom up, with "#" for the shade.
    [[nodiscard]] static std::string layer() {
        std::string names;
        for (const Ref<DisplayObject>& child : DialogManager::defaultContainer()->children()) {
            // The shade is told by its type, so its own name never matters.
            names += as<ScreenSizeShadow>(child) ? "#" : child->name();
        }
        return names;
    }

    std::string accepted;
};

// A finds nothing open and shows at once. B, the shy dialog and C wait behind it, while D skips
// the queue and lies over A, with the shade moved beneath it.
TEST_F(Dialogs, TheQueueIsServedInOrderOverOneShadeOnceNoneIsOpen) {
    message('A', true);
    message('B', true);
    DialogManager::open(SHY, true, "messageWindow");
    message('C', true);
    message('D', false);
    EXPECT_EQ(layer(), "A#D");

    // Accepting D uncovers A, and accepting A brings B. After B comes the shy dialog, which closes
    // itself before showing, so the same tap goes on to C.
    for (const char* next : {"#A", "#B", "#C", ""}) {
        EXPECT_FALSE(DialogManager::isEmpty());
        // While A and D are both open, find returns the button of A, the lower one. D has the same
        // layout and covers that spot, so the tap lands on D.
        tap("accept");
        EXPECT_EQ(layer(), next);
    }
    EXPECT_EQ(accepted, "DABC");
    EXPECT_TRUE(DialogManager::isEmpty());
}

TEST_F(Dialogs, TheShadeLiesUnderTheTopDialogThatWantsIt) {
    plain('A');
    const Ref<Dialog> middle = plain('B');
    plain('C');
    EXPECT_EQ(layer(), "AB#C");
    middle->close();
    EXPECT_EQ(layer(), "A#C");
    // N lies on top without wanting a shade, and opening it leaves the shade under C.
    plain('N', false);
    EXPECT_EQ(layer(), "A#CN");
    // Closing T makes the manager look again at what is on top. That is now N, so the shade under
    // C goes too.
    plain('T')->close();
    EXPECT_EQ(layer(), "ACN") << "the top one wants no shade, so none shows";

    // Q has to wait because others are open, so the layer stays as it was.
    plain('Q', true, true);
    EXPECT_EQ(layer(), "ACN");
    EXPECT_TRUE(DialogManager::isDialogOpen(PLAIN));
    EXPECT_FALSE(DialogManager::isDialogOpen(MESSAGE));
}

TEST_F(Dialogs, AQueuedDialogClosesSilentlyAndAnOpenOneOnlyOnce) {
    int closes = 0;
    const Ref<Dialog> shown = DialogManager::open(MESSAGE, true);
    const Ref<Dialog> queued = DialogManager::open(MESSAGE, true);
    // The queued dialog is closed first, while it still waits; closing the shown one first would
    // bring it up. Each is closed twice, yet only the first close of the shown one is counted.
    for (Dialog* dialog : {queued.get(), shown.get()}) {
        dialog->addEventListener(Dialog::CLOSE, {this, [&] { ++closes; }});
        dialog->close();
        dialog->close();
    }
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(layer(), "");
    // The fixture registers no dialog for this key, and open then returns null.
    EXPECT_FALSE(DialogManager::open(DialogBindings::COMING_SOON));
}

TEST_F(Dialogs, TheConnectionNoticeJumpsTheQueueAndShowsOnlyOnce) {
    message('A', true);
    // The notice is asked to queue behind A but appears over it at once. The second request adds
    // no other notice, and the icons remain those of the first context.
    DialogManager::open(INFO, true, InfoIconDialogConstants::NO_CONNECTION);
    DialogManager::open(INFO, true, InfoIconDialogConstants::FB_CONNECTED);
    EXPECT_EQ(layer(), "A#infoIconDialog");
    EXPECT_TRUE(find("icon::noconnection")->visible());
    EXPECT_FALSE(find("icon::connected")->visible());

    // Closing by key takes the notice away and leaves A open, with the shade back beneath it.
    DialogManager::closeAllDialogsByClass(INFO);
    EXPECT_EQ(layer(), "#A");
}

TEST_F(Dialogs, AMessageWithOnlyItsTextClosesOnEitherButtonAndAnswersOnceItHasGone) {
    for (const char* button : {"accept", "cancel"}) {
        // Without button texts both labels are empty, but both buttons still work.
        DialogManager::open(MESSAGE, false, "Down for maintenance");
        EXPECT_EQ(as<UITextField>(find("acceptLabel"))->text(), "");
        EXPECT_EQ(as<UITextField>(find("cancelLabel"))->text(), "");
        tap(button);
        EXPECT_TRUE(DialogManager::isEmpty()) << button;
    }

    // What an answer opens, even queued, shows at once: the question is gone by then.
    const Callback<> next{this, [] { DialogManager::open(PLAIN, true, true)->container()->setName("N"); }};
    // N asks to be queued, so it would have to wait if the message were still open when its
    // callback ran.
    DialogManager::open(MESSAGE, false, "Leave the level?", "Quit", next, "Cancel", next);
    tap("cancel");
    EXPECT_EQ(layer(), "#N");
}

TEST_F(Dialogs, TheConnectionNoticeShowsTheIconsAndTextsOfItsContext) {
    // The icons are listed in the order in which the loop below looks for them, because the two
    // vectors are compared element by element.
    struct Case {
        std::string_view context;
        std::vector<std::string_view> icons;
        std::string_view header;
    };
    // An unknown context shows no icon and falls back to the header for a lost connection.
    const Case cases[]{
        {InfoIconDialogConstants::NO_CONNECTION, {"icon::noconnection"}, "connection_failed_title"},
        {InfoIconDialogConstants::FB_CONNECTED,
         {"icon::disconnected", "icon::connected"},
         "connection_successful_title"},
        {InfoIconDialogConstants::FB_DISCONNECTED, {"icon::disconnected"}, "disconnected_title"},
        {"somethingElse", {}, "disconnected_title"},
    };
    for (const Case& expected : cases) {
        const Ref<Dialog> notice = DialogManager::open(INFO, false, expected.context);
        std::vector<std::string_view> shown;
        for (const char* icon : {"icon::noconnection", "icon::disconnected", "icon::connected"}) {
            if (find(icon)->visible()) {
                shown.emplace_back(icon);
            }
        }
        EXPECT_EQ(shown, expected.icons) << expected.context;
        EXPECT_EQ(as<UITextField>(find("tfHeader"))->text(), ui.locale->getLocale("mobile", expected.header))
            << expected.context;
        // Each notice must go before the next one opens, or find would meet the old one.
        notice->close();
    }
}

TEST_F(Dialogs, OneThatCannotBeBuiltLeavesNoShadeBehind) {
    // Not being queued, the dialog is built inside this call, so the error reaches the caller.
    EXPECT_THROW(DialogManager::open(SHY, false, "no such layout"), Error);
    EXPECT_EQ(layer(), "");
    EXPECT_TRUE(DialogManager::isEmpty());
}

TEST_F(Dialogs, NoTouchPassesThePreloader) {
    message('A', true);
    components().showPreloader();
    // The button is found and tapped as usual, but the preloader above it takes the touch. The
    // same tap counts once the preloader is hidden.
    tap("accept");
    EXPECT_EQ(accepted, "");
    components().hidePreloader();
    tap("accept");
    EXPECT_EQ(accepted, "A");
}

TEST_F(Dialogs, ThePreloaderLetsGoOfItsPictureAndKeepsItsFirstHint) {
    Ref<Texture> picture = solidTexture(8, 8, 0xff0000);
    const Weak<Texture> watched = picture;
    components().showPreloader(picture, "first");
    components().showPreloader(picture, "second");
    EXPECT_EQ(as<UITextField>(find("text"))->text(), "first");
    components().hidePreloader();
    // This drops the test's own reference, so the weak one is empty only if the preloader holds
    // none either.
    picture.reset();
    EXPECT_FALSE(watched);
    EXPECT_FALSE(components().isPreloading());
    EXPECT_TRUE(Application::COMPONENT_LAYER()->touchable());

    components().showPreloader();
    bool shown = true;
    // An object shows only if it and all its parents are visible, so one hidden parent is enough.
    // If the text were not found, shown would stay true and the check would fail.
    for (const DisplayObject* object = find("text"); object; object = object->parent()) {
        shown = shown && object->visible();
    }
    EXPECT_FALSE(shown) << "a showing without a hint hides the last one";
    const std::optional<std::string> hint = PreloaderAnimation::getRandomHint();
    // The hint is dereferenced below, so the test has to stop here if there is none.
    ASSERT_TRUE(hint);
    EXPECT_TRUE(std::ranges::any_of(Application::locale()->getSourceObject("hints").members(),
                                    [&](const Member& member) { return member.value.toString() == *hint; }));
}

TEST_F(Dialogs, APreloaderWhoseHintBuildsNoElementShowsNoHint) {
    // The layout now yields a plain object instead of a display element, so there is nothing to
    // put on the stage as a hint.
    UIManager::inst().registerConstructor("layout^Preloader", [](const Value&) { return make<Object>(); });
    components().showPreloader(nullptr, "A hint");
    EXPECT_TRUE(components().isPreloading());
    EXPECT_FALSE(find("text"));
}

TEST_F(Dialogs, TurningTheScreenKeepsDialogShadeAndPreloaderCentred) {
    application->setBackground(true);
    message('A', true);
    components().showPreloader(nullptr, "A hint");
    // The first size is the one the stage starts with, the second is the turned screen. There the
    // hint must lie between 320 and 580, below the middle but clear of the bottom edge.
    for (const Size window : {Size{640, 960}, Size{960, 640}}) {
        ui.stage.resize(window);
        EXPECT_NEAR(centreOf(find("label")->parent()).x, window.width / 2, 3);
        EXPECT_NEAR(centreOf(find("label")->parent()).y, window.height / 2, 3);
        EXPECT_NEAR(centreOf(as<Sprite>(find("preloader"))->getChildAt(0)).y, window.height / 2, 1);
        EXPECT_NEAR(centreOf(find("text")).x, window.width / 2, 1);
        EXPECT_GT(centreOf(find("text")).y, window.height / 2);
        EXPECT_LT(centreOf(find("text")).y, window.height - 60);
    }
    components().hidePreloader();
    // These are the first and the last pixel of the 960 by 640 window, so the dark cover must
    // reach both ends after the turn.
    for (const Color corner : {ui.stage.colorAt(0, 0), ui.stage.colorAt(959, 639)}) {
        EXPECT_THAT(corner, isColor(0x000000, 40));
    }
}

TEST_F(Dialogs, AClearedDisplayStillShowsALastMessage) {
    message('A', true);
    message('B', true);
    components().showPreloader();
    // Both the open A and the waiting B are dropped. B would otherwise follow once M is accepted,
    // and the layer would not end up empty.
    application->clearDisplay();
    message('M', false);
    EXPECT_EQ(layer(), "#M");
    tap("accept");
    EXPECT_EQ(accepted, "M");
    EXPECT_EQ(layer(), "");
}

} // namespace
} // namespace vavar
