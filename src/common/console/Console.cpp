/*
 * Runs the developer console: it routes keys from the stage to editing, history, completion and
 * submission, and dispatches the lines that are entered. submit() sends a line to the waiting
 * prompt handler if _promptHandler is set, and otherwise to execute(), which looks up the first
 * word in _commands. Text goes to the ConsoleView, which also holds the input line and the marker.
 * prompt(), endPrompt() and answerPrompt() change _promptHandler and the marker together, so the
 * marker shows which of the two modes is on.
 */
#include "common/console/Console.h"

#include "common/console/ConsoleView.h"
#include "runtime/base/Strings.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/TouchEvent.h"

#include <fmt/core.h>

#include <limits>

namespace vavar {
namespace {

constexpr std::string_view MARKER = "> ";
constexpr int FIRST_TO_HEAR = std::numeric_limits<int>::max();

} // namespace

Console::Console() : _view(make<ConsoleView>()) {}

void Console::onCreate() {
    Sprite::onCreate();
    addCommand("help", {this, &Console::printHelp}, "Print help information", {"command-name"});
    addCommand("cls", {this, &Console::clear}, "Clears the screen");
    addCommand("close", {this, &Console::hide}, "Close console");

    addChild(_view);
    _view->setMarker(MARKER);
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &Console::onAddedToStage});
    addEventListener(DisplayEvent::REMOVED_FROM_STAGE, {this, &Console::onRemovedFromStage});
    addEventListener(TouchEvent::TOUCH, {this, &Console::onTouch});
    // The console starts hidden; whoever wants it open at once calls show(), as ConsoleManagerTMP
    // does.
    hide();
}

void Console::addCommand(const std::string& name, ConsoleCommand::Handler handler, std::string description,
                         std::vector<std::string> parameters) {
    // try_emplace keeps an entry that is there. The built-in commands are added in onCreate(), so
    // a later "help" changes nothing unless the first one has been removed.
    _commands.try_emplace(name,
                          ConsoleCommand{name, std::move(handler), std::move(description), std::move(parameters)});
}

void Console::print(std::string_view text) {
    _view->append(text);
}

void Console::println(std::string_view text) {
    print(fmt::format("{}\n", text));
}

void Console::clear() {
    _view->clear();
}

void Console::show() {
    setVisible(true);
    focus();
}

void Console::hide() {
    setVisible(false);
    _view->input().clearFocus();
}

void Console::focus() {
    _view->input().setFocus();
}

void Console::resizeTo(unsigned width, unsigned height) {
    _view->setSize(width, height);
}

void Console::prompt(std::string_view text, PromptHandler handler) {
    _view->setMarker(fmt::format("{}{}", text, MARKER));
    // A prompt that is still waiting is replaced, and its handler is not called.
    _promptHandler = std::move(handler);
    show();
}

void Console::confirm(std::string_view question, Callback<bool> handler, int defaultAnswer) {
    println(question);
    // Just the exact answers "yes" and "y" give true; "Yes" gives false. The answer is not refused
    // here, so the question is asked once.
    prompt("yes/no", {this, [handler = std::move(handler)](Answer& answer) {
                          handler(answer.text == "yes" || answer.text == "y");
                      }});
    if (defaultAnswer != 0) {
        _view->input().setText(defaultAnswer > 0 ? "yes" : "no");
        // Selected, so that typing replaces the offered answer while Enter accepts it.
        _view->input().selectAll();
    }
}

void Console::onAddedToStage() {
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &Console::onKeyDown}, FIRST_TO_HEAR);
    stage()->addEventListener(Event::RESIZE, {this, &Console::fitStage});
    fitStage();
}

void Console::onRemovedFromStage() {
    stage()->removeEventListenersOf(this);
}

void Console::fitStage() {
    resizeTo(static_cast<unsigned>(stage()->stageWidth()), static_cast<unsigned>(stage()->stageHeight()));
}

void Console::onTouch(TouchEvent& event) {
    // A drag that selected output ends here too, and then the focus is left alone.
    if (event.getTouch(this, TouchPhase::ended) && _view->selectedOutput().empty()) {
        focus();
    }
}

void Console::onKeyDown(KeyboardEvent& event) {
    // The listener is on the stage and not on the input line, so this key can also open a hidden
    // console.
    if (event.keyCode() == KeyCode::BACKQUOTE) {
        visible() ? hide() : show();
    } else if (event.ctrlKey()) {
        onControlKey(event.keyCode());
    } else {
        onPlainKey(event);
    }
}

void Console::onControlKey(int keyCode) {
    switch (keyCode) {
    case 'L':
        clear();
        break;
    case 'U':
        _view->input().setText({});
        break;
    case 'D':
        hide();
        break;
    case 'C':
        // Drops a waiting prompt without calling its handler; the next line is a command again.
        endPrompt();
        break;
    default:
        break;
    }
}

void Console::onPlainKey(const KeyboardEvent& event) {
    switch (event.keyCode()) {
    case KeyCode::UP:
        recall(1);
        break;
    case KeyCode::DOWN:
        recall(-1);
        break;
    case KeyCode::ENTER:
        submit();
        break;
    case KeyCode::SPACE:
        // Completion leaves the added end of a name selected. Moving the caret to the end of the
        // text first keeps the space from replacing that part.
        _view->input().moveCaret(std::string::npos);
        break;
    case KeyCode::TAB:
        completeName(event.shiftKey());
        break;
    default:
        break;
    }
}

void Console::recall(int distance) {
    if (const auto line = _history.step(distance)) {
        _view->input().setText(*line);
    }
}

void Console::completeName(bool backwards) {
    TextInput& input = _view->input();
    const std::string typed = input.text();
    // Completion serves command names only: not the answer to a prompt, and not the parameters
    // after the first space.
    if (_promptHandler || typed.empty() || vavar::contains(typed, " ")) {
        return;
    }
    // After a completion the added part is selected, so the text before the selection is still
    // what the user typed. Repeated Tab presses therefore go round the same candidates instead of
    // narrowing to the one shown.
    const std::string prefix = typed.substr(0, input.selectionStart().value_or(typed.size()));
    std::vector<std::string> candidates;
    for (const auto& [name, command] : _commands) {
        if (name.starts_with(prefix)) {
            candidates.push_back(name);
        }
    }
    if (candidates.size() == 1) {
        input.setText(candidates.front());
    } else if (!candidates.empty()) {
        const auto found = std::ranges::find(candidates, typed);
        const std::ptrdiff_t count = std::ssize(candidates);
        const std::ptrdiff_t position = found == candidates.end() ? -1 : found - candidates.begin();
        // With "close" and "cls", typing "cl" gives position -1, and Tab picks (-1 + 1 + 2) % 2 =
        // 0, "close"; the next Tab picks 1, "cls", and the one after that 0 again. There are at
        // least two candidates here, so adding the count keeps the sum from going negative.
        input.setText(candidates[static_cast<std::size_t>((position + (backwards ? -1 : 1) + count) % count)]);
        input.selectFrom(prefix.size());
        // The list is printed when the cycle starts, not again while Tab steps from one full name
        // to the next.
        if (found == candidates.end()) {
            println("Variants:\n\t" + join(candidates, "\n\t"));
        }
    }
}

void Console::submit() {
    const std::string line = _view->input().text();
    _view->input().setText({});
    if (line.empty()) {
        return;
    }
    if (_promptHandler) {
        answerPrompt(line);
    } else {
        execute(line);
    }
}

// The prompt ends before its handler runs, so that the handler can ask the next question.
void Console::answerPrompt(const std::string& line) {
    const PromptHandler handler = _promptHandler;
    const std::string marker = _view->marker();
    endPrompt();
    try {
        Answer answer{line};
        handler(answer);
        // A refused answer puts the same question back, unless the handler has already asked
        // another one, which then wins. A handler that throws skips this, so its prompt stays
        // ended.
        if (!answer.accepted && !_promptHandler) {
            _promptHandler = handler;
            _view->setMarker(marker);
        }
    } catch (const std::exception& error) {
        println(error.what());
    }
}

void Console::endPrompt() {
    _promptHandler = nullptr;
    _view->setMarker(MARKER);
}

void Console::execute(const std::string& line) {
    // Lines are recorded even if no such command exists, so a mistyped one can be recalled and
    // corrected. Answers to prompts do not come through here and are not recorded.
    _history.add(line);
    println(fmt::format("{}{}", MARKER, line));
    if (const ConsoleCommand* found = findCommand(line.substr(0, line.find(' ')))) {
        // A handler may remove its own command.
        const ConsoleCommand command = *found;
        try {
            command.handler(line);
        } catch (const std::exception& error) {
            println(error.what());
            println("Usage: " + command.usage());
        }
    }
}

void Console::printHelp(const std::string& line) {
    const std::vector<std::string> words = split(trim(line), " ");
    if (words.size() == 1) {
        println("For more information on specific command type 'help [command-name]'");
        for (const auto& [name, command] : _commands) {
            println(fmt::format("\t{} - {}", name, command.description));
        }
    } else if (const ConsoleCommand* command = findCommand(words[1])) {
        println("Usage: " + command->usage());
        println(command->description);
    }
}

const ConsoleCommand* Console::findCommand(const std::string& name) {
    const auto found = _commands.find(name);
    if (found == _commands.end()) {
        println(fmt::format("'{}' is not recognized as command. Type 'help' for more information.", name));
        return nullptr;
    }
    // Points into the map: it stays valid while other commands are added, but not once this one is
    // removed.
    return &found->second;
}

} // namespace vavar
