#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/input/Gesture.h"
#include "sandbox/Question.h"

namespace vavar {

/// A question in the plain style of a phone's own alerts, so that nobody takes it for a part of
/// the game. It lies above everything else and is measured in the window's points.
class ConfirmationSheet final : public Sprite {
public:
    static void ask(const Question& question, Callback<bool> onAnswer);

    ConfirmationSheet(const Question& question, Callback<bool> onAnswer);

private:
    void addButton(const char* name, const std::string& label, bool confirms);
    void fitWindow();

    Callback<bool> _onAnswer;
    Ref<DisplayObject> _shade;
    Ref<Sprite> _card;
    std::vector<Ref<TapGesture>> _taps;
};

} // namespace vavar
