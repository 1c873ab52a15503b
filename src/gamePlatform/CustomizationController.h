#pragma once

#include "core/utils/FactoryRegistry.h"

namespace vavar {

class Dialog;

/// `inline constexpr DialogKey<std::string> BANK_DIALOG{"bankDialog"};`
template <class... Args>
using DialogKey = FactoryKey<Args...>;

/// Says which dialog class stands behind each key, so that a game can replace any of the
/// platform's dialogs without touching those who open it.
class CustomizationController {
public:
    /// Replaces an earlier registration of the key.
    template <class T, class... Args>
    static void registerDialog(DialogKey<Args...> key) {
        _dialogs.bind<T>(key);
    }

    /// Null for a key that is not bound.
    [[nodiscard]] static const std::type_info* getCustomizationClass(std::string_view key) {
        return _dialogs.boundClass(key);
    }

    /// A new dialog, or null for a key that is not bound. Trailing arguments may be left to the
    /// defaults of the dialog's constructor.
    template <class... Args, class... Given>
    [[nodiscard]] static Ref<Dialog> initDialog(DialogKey<Args...> key, Given&&... arguments) {
        return _dialogs.create(key, std::forward<Given>(arguments)...);
    }

private:
    static inline FactoryRegistry<Dialog> _dialogs;
};

} // namespace vavar
