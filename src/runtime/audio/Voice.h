#pragma once

namespace vavar {

/// How loud a sound is, and where.
struct SoundTransform {
    /// From 0 to 1.
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// A sound that a back end is playing. It falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setTransform(SoundTransform transform) = 0;
    /// A suspended voice holds its place in the sound, and needs nothing meanwhile.
    virtual void setSuspended(bool) {}
};

} // namespace vavar
