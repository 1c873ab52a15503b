#pragma once

#include "common/console/ConsoleCommand.h"
#include "common/console/ConsoleHistory.h"
#include "runtime/display/Sprite.h"

#include <map>

namespace vavar {

class ConsoleView;
class KeyboardEvent;
class TouchEvent;

/// A text console for developers, with named commands, a history, completion and prompts. On a
/// stage it covers that stage and the backquote key shows and hides it; off one it is a log in
/// memory.
class Console final : public Sprite {
public:
    struct Answer {
        std::string text;
        /// A handler clears this to be asked again.
        bool accepted = true;
    };

    using PromptHandler = Callback<Answer&>;

    Console();

    /// The first command of a name stays.
    void addCommand(const std::string& name, ConsoleCommand::Handler handler, std::string description = {},
                    std::vector<std::string> parameters = {});
    void removeCommand(const std::string& name) { _commands.erase(name); }

    void print(std::string_view text);
    void println(std::string_view text = {});
    void clear();

    void show();
    void hide();
    /// Gives the input line the keyboard, if the console is on a stage.
    void focus();
    void resizeTo(unsigned width, unsigned height);

    /// The next line that is entered goes to the handler instead of being a command.
    void prompt(std::string_view text, PromptHandler handler);
    /// A positive default answer offers "yes" and a negative one "no".
    void confirm(std::string_view question, Callback<bool> handler, int defaultAnswer = 0);

    [[nodiscard]] ConsoleView& view() const { return *_view; }

protected:
    void onCreate() override;

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void fitStage();
    void onTouch(TouchEvent& event);
    void onKeyDown(KeyboardEvent& event);
    void onControlKey(int keyCode);
    void onPlainKey(const KeyboardEvent& event);

    void recall(int distance);
    void completeName(bool backwards);
    void submit();
    void answerPrompt(const std::string& line);
    void endPrompt();
    void execute(const std::string& line);
    void printHelp(const std::string& line);
    /// Prints that there is no such command if it gives null.
    [[nodiscard]] const ConsoleCommand* findCommand(const std::string& name);

    Ref<ConsoleView> _view;
    std::map<std::string, ConsoleCommand> _commands;
    ConsoleHistory _history;
    PromptHandler _promptHandler;
};

} // namespace vavar
