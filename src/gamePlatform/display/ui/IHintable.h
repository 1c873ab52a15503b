#pragma once

namespace vavar {

class HintData;

/// Something on screen that carries a hint.
class IHintable {
public:
    virtual ~IHintable() = default;

    /// Null if it has none.
    [[nodiscard]] virtual const HintData* hint() const = 0;
};

} // namespace vavar
