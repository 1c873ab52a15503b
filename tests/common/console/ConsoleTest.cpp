/*
 * Types into a developer console on a test stage and reads back its output, its input line and the
 * marker before it. Commands, history, completion and prompts share that one input line, so what a
 * key does depends on the lines and keys that came before.
 */
#include "common/console/Console.h"

#include "common/console/ConsoleView.h"
#include "runtime/base/Errors.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/io/FileSystem.h"
#include "support/Folders.h"
#include "support/display/TestStage.h"

namespace vavar {
namespace {

using testing::ElementsAre;

class DeveloperConsole : public testing::Test {
protected:
    // Members are built before this body runs, so the console is already on the stage when the key
    // that opens it is pressed.
    DeveloperConsole() { screen.pressKey(KeyCode::BACKQUOTE); }

    void enter(const std::string& line) {
        screen.type(line);
        screen.pressKey(KeyCode::ENTER);
    }

    // Presses the key first and reads the line afterwards, so a row of calls walks through
    // successive states of the input.
    std::string inputAfter(int keyCode, KeyModifiers modifiers = {}) {
        screen.pressKey(keyCode, modifiers);
        return console->view().input().text();
    }

    // The order of these members matters: the file system opens the folder made before it, and the
    // console joins the stage made before it. Destruction runs the other way round.
    TemporaryFolder storage;
    FileSystem files{builtPackage(), storage.path()};
    TestStage screen;
    Ref<Console> console = screen.add<Console>();
};

TEST_F(DeveloperConsole, RunsCommandsAndExplainsWhatWentWrong) {
    console->addCommand("give", {&screen, [](const std::string& line) { throw Error("No " + line); }}, "Gives", {"n"});
    // A second registration under the same name does not replace the first, whose handler still
    // answers with "No give 5" below.
    console->addCommand("give", {&screen, [] {}});
    // The "!" does not reach the line, which is echoed as "give 5". The handler receives the whole
    // line, with the command's name, and its error is followed by the usage.
    enter("give 5!");
    enter("help give");
    enter("take");
    EXPECT_EQ(console->view().output(),
              "> give 5\nNo give 5\nUsage: give [n]\n"
              "> help give\nUsage: give [n]\nGives\n"
              "> take\n'take' is not recognized as command. Type 'help' for more information.\n");
    enter("close");
    EXPECT_FALSE(console->visible());
}

TEST_F(DeveloperConsole, TheHistoryHoldsEachLineOnceAndOutlivesTheRun) {
    // The second "a" moves the line to the newest place instead of storing it twice, so the
    // history is b, a.
    for (const auto line : {"a", "b", "a"}) {
        enter(line);
    }
    console->dispose();
    // A second file system over the same storage folder plays the next run, where a new console
    // has to find the lines of the disposed one.
    const FileSystem nextRun(builtPackage(), storage.path());
    console = screen.add<Console>();

    EXPECT_EQ(inputAfter(KeyCode::UP), "a");
    EXPECT_EQ(inputAfter(KeyCode::UP), "b");
    // "b" is the oldest line, so another step up stays on it.
    EXPECT_EQ(inputAfter(KeyCode::UP), "b");
    EXPECT_EQ(inputAfter(KeyCode::DOWN), "a");
    EXPECT_EQ(inputAfter('U', {.ctrl = true}), "");
}

TEST_F(DeveloperConsole, TabCyclesThroughTheNamesThatFit) {
    screen.type("c");
    EXPECT_EQ(inputAfter(KeyCode::TAB), "close");
    EXPECT_EQ(inputAfter(KeyCode::TAB), "cls");
    EXPECT_EQ(inputAfter(KeyCode::TAB, {.shift = true}), "close");
    // The variants are listed once, although TAB was pressed three times.
    EXPECT_EQ(console->view().output(), "Variants:\n\tclose\n\tcls\n");

    // Typing replaces the completed part behind the original "c", so the line becomes "cls" and
    // not "closels", which would fit no name.
    screen.type("ls");
    EXPECT_EQ(inputAfter(KeyCode::TAB), "cls");
}

TEST_F(DeveloperConsole, APromptStaysUntilAcceptedAndMayAskTheNextQuestion) {
    std::vector<bool> confirmed;
    const Callback<bool> onConfirm(&screen, [&](bool yes) { confirmed.push_back(yes); });
    // "Twig" leaves accepted false, so the same prompt stays. "Tuft" is accepted and opens the
    // next question from inside the handler; closing the first prompt must not close that one as
    // well.
    console->prompt("name", {&screen, [&](Console::Answer& answer) {
                                 answer.accepted = answer.text == "Tuft";
                                 if (answer.accepted) {
                                     console->confirm("Sure?", onConfirm, -1);
                                 }
                             }});
    enter("Twig");
    EXPECT_EQ(console->view().marker(), "name> ");
    enter("Tuft");
    // The question comes with "no" already filled in, yet typing "y" counts as a yes.
    EXPECT_EQ(console->view().input().text(), "no");
    enter("y");

    EXPECT_THAT(confirmed, ElementsAre(true));
    EXPECT_EQ(console->view().marker(), "> ");
    // Answers to prompts are not echoed the way commands are.
    EXPECT_EQ(console->view().output(), "Sure?\n");
}

TEST_F(DeveloperConsole, TheInputLineFollowsTheOutputAndStaysInView) {
    const TextInput& input = console->view().input();
    enter("help");
    screen.runFrames();
    // Five lines of output stand above the input, the echoed command among them.
    EXPECT_NEAR(input.y(), 5 * input.height(), input.height() / 2);

    for (int i = 0; i < 10; ++i) {
        enter("help");
    }
    // Eleven rounds of five lines are far taller than 200, so the input has to sit at the bottom
    // edge of the screen instead of below it.
    screen.resize({400, 200});
    screen.runFrames();
    EXPECT_NEAR(input.bounds().bottom(), 200, 1);
    EXPECT_NEAR(input.bounds().right(), 400, 1);
}

TEST_F(DeveloperConsole, AClickFocusesTheInputUnlessItEndsASelection) {
    console->println("one\ntwo\nthree");
    screen.runFrames();
    const TextInput& input = console->view().input();
    const double line = input.height();

    // Drags backwards, from behind the second line up to the start of the first. Letting go ends a
    // selection and must leave the focus alone.
    screen.drag({300, 1.5 * line}, {1, 0.5 * line});
    EXPECT_EQ(console->view().selectedOutput(), "one\ntwo");
    EXPECT_FALSE(input.hasFocus());

    // A plain tap below the text clears the selection and gives the input the focus.
    screen.tap(Point{200, 400});
    EXPECT_EQ(console->view().selectedOutput(), "");
    EXPECT_TRUE(input.hasFocus());
}

} // namespace
} // namespace vavar
