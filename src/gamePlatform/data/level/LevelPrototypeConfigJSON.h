#pragma once

#include "gamePlatform/data/level/ILevelPrototypeConfig.h"
#include "runtime/base/Result.h"

namespace vavar {

/// A level file of this game: one JSON object, of which the platform reads only the stars.
class LevelPrototypeConfigJSON final : public ILevelPrototypeConfig {
public:
    /// The game's `ApplicationProperties::LEVELCONFIG_IMPLEMENTATION`.
    static Result<Ref<ILevelPrototypeConfig>> parse(std::string_view text);

    explicit LevelPrototypeConfigJSON(Value file) : _file(std::move(file)) {}

    [[nodiscard]] const Value& raw_config() const override { return _file; }
    [[nodiscard]] Stars stars() const override;

private:
    Value _file;
};

} // namespace vavar
