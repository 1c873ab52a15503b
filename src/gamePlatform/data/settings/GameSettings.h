#pragma once

#include "common/utils/SafeReadData.h"
#include "core/data/DataValueObjectContainer.h"

namespace vavar {

/// The whole main configuration, read by dotted paths such as "tutorial.prefix". A value that
/// counts as false (0, "" and false too) gives the default. Reading it also sets the tunables.
class GameSettings final : public DataValueObjectContainer {
public:
    [[nodiscard]] Value readObject(std::string_view path, Value fallback = {}) const;
    [[nodiscard]] ValueArray readArray(std::string_view path, ValueArray fallback = {}) const;
    [[nodiscard]] std::string readString(std::string_view path, std::string_view fallback = {}) const;
    [[nodiscard]] double readNumber(std::string_view path, double fallback = 0) const;
    [[nodiscard]] bool readBoolean(std::string_view path, bool fallback = false) const;

protected:
    void deserialize(const Value& input) override;

private:
    SafeReadData _config;
};

} // namespace vavar
