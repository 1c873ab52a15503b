#pragma once

#include <memory>

namespace vavar {

class Object;

/// Whatever a callback, listener, timer or tween belongs to. When the owner goes, or cancels
/// them, none of them is called again. Derive from it, or keep one as a member to give a group
/// of callbacks a shorter life than the object's own.
class Owner {
public:
    /// Expires when the owner's callbacks are cancelled.
    using Token = std::weak_ptr<const void>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Ends every callback made with this owner so far. Later ones work as usual.
    void cancelCallbacks() { _life.reset(); }

    [[nodiscard]] Token token() const;

    /// The counted object to keep alive while one of the callbacks runs, if the owner is one.
    [[nodiscard]] virtual const Object* asObject() const { return nullptr; }

private:
    mutable std::shared_ptr<const void> _life;
};

} // namespace vavar
