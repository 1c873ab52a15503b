/*
 * Lets a screen be registered by its types: `of` turns a view class and an optional controller
 * class into plain function pointers, so whoever holds the record can make both without knowing
 * either class.
 */
#pragma once

#include "gamePlatform/controllers/core/ComponentControllerInfo.h"

namespace vavar {

class AbstractComponent;
class ComponentController;

/// The registration of a screen: its name, and how to make its view and its controller.
struct ComponentInfo {
    std::string name;
    Ref<AbstractComponent> (*view)(const ComponentInfo&, const ComponentControllerInfo&) = nullptr;
    Ref<ComponentController> (*controller)(AbstractComponent*, const ComponentControllerInfo&) = nullptr;

    template <class View, class Controller = void>
    [[nodiscard]] static ComponentInfo of(std::string_view name) {
        ComponentInfo info{std::string(name)};
        info.view = [](const ComponentInfo& own, const ComponentControllerInfo& args) -> Ref<AbstractComponent> {
            return make<View>(own, args);
        };
        // Without a controller class the pointer stays null, so test it before calling.
        if constexpr (!std::is_void_v<Controller>) {
            info.controller = [](AbstractComponent* view,
                                 const ComponentControllerInfo& args) -> Ref<ComponentController> {
                // The downcast relies on the view having come from this same record's `view`.
                return make<Controller>(static_cast<View*>(view), args);
            };
        }
        return info;
    }
};

} // namespace vavar
