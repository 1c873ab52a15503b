#pragma once

namespace vavar {

class DataBase;
class DisplayObjectContainer;
class IBaseController;

/// Every controller knows the root controller, and through it the data and the services.
class IController {
public:
    virtual ~IController() = default;

    [[nodiscard]] virtual IBaseController* baseController() const = 0;
    [[nodiscard]] virtual DataBase* dataBase() const = 0;
};

/// The root controller. It is its own base controller and owns the data root.
class IBaseController : public virtual IController {
public:
    /// The root of the display.
    [[nodiscard]] virtual DisplayObjectContainer* container() const = 0;
};

} // namespace vavar
