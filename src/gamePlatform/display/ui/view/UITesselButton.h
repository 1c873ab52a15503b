#pragma once

#include "runtime/controls/Button.h"

namespace vavar {

/// The toolkit's button, with a callback for every real change of its state.
class UITesselButton final : public Button {
public:
    void setStateChangeHandler(Callback<ButtonState> handler) { _stateChangeHandler = std::move(handler); }

private:
    void setCurrentState(ButtonState state) override {
        if (state != currentState()) {
            Button::setCurrentState(state);
            const auto handler = _stateChangeHandler;
            handler(state);
        }
    }

    void onDispose() override {
        _stateChangeHandler = nullptr;
        Button::onDispose();
    }

    Callback<ButtonState> _stateChangeHandler;
};

} // namespace vavar
