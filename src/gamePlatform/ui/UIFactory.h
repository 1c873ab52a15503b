#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"
#include "gamePlatform/ui/IFactoryAdapter.h"

namespace vavar {

/// Builds any element or filter from its key. `appendData` is laid over the key's description for
/// this one instance: `createViewElement("image", UIFactory::properties({{"asset_key", name}}))`.
class UIFactory {
public:
    [[nodiscard]] static UIFactory& inst();

    /// Append data that holds just these properties.
    [[nodiscard]] static Value properties(std::initializer_list<Member> members);

    UIFactory(const UIFactory&) = delete;
    UIFactory& operator=(const UIFactory&) = delete;

    void init(IFactoryAdapter& adapter) { _adapter = &adapter; }
    /// Throws before `init`.
    [[nodiscard]] IFactoryAdapter& adapter() const;

    /// A plain `Object` for a key that has no constructor.
    [[nodiscard]] Ref<Object> createUiElementByKey(std::string_view key, const Value& appendData = {}) const;

    /// Null unless the key builds an element of that class.
    template <class Element = UIComponent>
    [[nodiscard]] Ref<Element> createViewElement(std::string_view key, const Value& appendData = {}) const {
        return as<Element>(createUiElementByKey(key, appendData));
    }

    [[nodiscard]] bool hasKey(std::string_view key) const;

    [[nodiscard]] static Ref<Object> createGlowFilter(const Value& description);
    [[nodiscard]] static Ref<Object> createTextFilterShadow(const Value& description);
    [[nodiscard]] static Ref<Object> createFragmentColorMatrix(const Value& description);

private:
    UIFactory() = default;

    IFactoryAdapter* _adapter = nullptr;
};

} // namespace vavar
