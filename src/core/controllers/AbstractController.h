#pragma once

#include "core/controllers/IController.h"
#include "runtime/base/EventDispatcher.h"

namespace vavar {

/// Base of all controllers. The root controller passes itself, and overrides `dataBase`.
class AbstractController : public EventDispatcher, public virtual IController {
public:
    [[nodiscard]] IBaseController* baseController() const override { return _baseController; }
    [[nodiscard]] DataBase* dataBase() const override { return _baseController->dataBase(); }

protected:
    /// The root controller outlives every other one, so it is not counted here.
    explicit AbstractController(IBaseController* baseController) : _baseController(baseController) {}

private:
    IBaseController* _baseController;
};

} // namespace vavar
