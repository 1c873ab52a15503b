#pragma once

#include "gamePrototype/base/BaseConfig.h"

namespace vavar::match3 {

struct BackgroundModel final : Unit {
    [[nodiscard]] const FieldTable& fields() const override;

    /// The level's background number.
    std::string imageName = "default";
};

class BackgroundEvent final : public Event {
public:
    static constexpr std::string_view BOOSTER_CANCEL = "boosterCancel";

    using Event::Event;
};

/// The module behind the board. Its view watches the model and dispatches a `BackgroundEvent` on
/// the bus when it is tapped.
class BackgroundConfig final : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    void destroy() override { model.dispose(); }

    BackgroundModel model;

private:
    void initialize() override;
    void runStartupCommand() override;
};

} // namespace vavar::match3
