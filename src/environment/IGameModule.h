#pragma once

namespace vavar {

class Bitmap;
class EnvironmentData;
class IEnvironmentMediator;

/// What the game's main object offers its host. That object is also an event dispatcher, on which
/// the host hears `GameActionsProgressEvent`.
class IGameModule {
public:
    virtual ~IGameModule() = default;

    /// Must come before the game is put on the stage.
    virtual void setEnvironmentData(EnvironmentData* data) = 0;
    virtual void setEnvirinmentMediator(IEnvironmentMediator* mediator) = 0;
    /// An opaque picture of the stage.
    [[nodiscard]] virtual Bitmap getScreenShot() = 0;
};

} // namespace vavar
