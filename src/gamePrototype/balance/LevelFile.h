#pragma once

#include "runtime/base/Result.h"
#include "runtime/base/Value.h"

namespace vavar::match3 {

/// The content of a level file that is known to be playable. Copies share it.
class LevelFile {
public:
    /// A failure names the file and the key at fault.
    static Result<LevelFile> parse(std::string_view fileName, std::string_view text);
    static Result<LevelFile> read(std::string_view fileName, Value config);

    /// "3_5"
    [[nodiscard]] static std::string cellKey(int x, int y);

    [[nodiscard]] const Value& raw_config() const { return *_config; }

private:
    explicit LevelFile(Value config) : _config(std::make_shared<const Value>(std::move(config))) {}

    std::shared_ptr<const Value> _config;
};

} // namespace vavar::match3
