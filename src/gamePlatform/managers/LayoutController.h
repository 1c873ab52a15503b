#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"
#include "runtime/base/Signal.h"

#include <variant>

namespace vavar {

class UIButtonEvent;

/// The handle by which a screen works with a tree of elements: it builds or adopts the tree, routes
/// the presses of its buttons, and finds and changes its elements. What is not found is skipped.
class LayoutController final : public Object {
public:
    using Selector = std::variant<std::string_view, NamePattern>;

    /// Throws if the key builds no element.
    Ref<LayoutController> initByKey(std::string_view key);
    Ref<LayoutController> initByComponent(UIComponent* view);
    /// May be called twice, and from inside a press.
    void destroy(bool disposeView = true);

    [[nodiscard]] UIComponent* view() const { return _view.get(); }

    /// A press calls those of its action, then those of its button's name, and then bubbles on.
    void addActionListener(std::string_view action, Callback<> callback);
    void addActionToButton(std::string_view buttonName, Callback<> callback);

    /// The first match, if it is of that class. A search that is not greedy stays among the view's own children.
    template <class Element = UIComponent>
    [[nodiscard]] Element* child(const Selector& selector, bool greedy = true) const {
        const UIComponent::List found = children(selector, greedy);
        return found.empty() ? nullptr : as<Element>(found.front());
    }

    [[nodiscard]] UIComponent::List children(const Selector& selector, bool greedy = true) const;

    /// Not greedy: only the first match among the view's own children.
    void setChildVisible(const Selector& selector, bool visible, bool greedy = true);
    /// Sets texts and the labels of buttons; "T_" and "$_" apply. Not greedy: only the first match.
    void setLabelText(const Selector& selector, std::string_view text, bool greedy = true);
    /// For text from outside, such as a friend's name, which is shown as it stands.
    void setPlainLabelText(const Selector& selector, std::string_view text);
    void setLabelTranslation(std::string_view name, std::string_view section, std::string_view key,
                             const ValueArray& arguments = {});
    void setButtonEnabled(std::string_view name, bool enabled);

private:
    using Listeners = std::map<std::string, Signal<>, std::less<>>;

    void onButtonPressed(UIButtonEvent& event);

    /// An adopted view often owns its controller, so only one that was built here is kept alive.
    Ref<UIComponent> _builtView;
    Weak<UIComponent> _view;
    Listeners _byAction;
    Listeners _byButtonName;
};

} // namespace vavar
