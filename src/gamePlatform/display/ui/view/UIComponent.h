#pragma once

#include "gamePlatform/display/ui/data/UIComponentData.h"
#include "gamePlatform/display/ui/view/NamePattern.h"
#include "runtime/controls/LayoutGroup.h"

#include <map>

namespace vavar {

class UIDebugDraw;

/// The base of every element, and the kind "layout". It builds its children from its description,
/// and sizes, scales and aligns itself by it: when it is made, when it enters the stage and on every
/// resize. A subclass takes the description in its constructor and does its own work in `construct`.
class UIComponent : public LayoutGroup {
public:
    using List = std::vector<Ref<UIComponent>>;

    static constexpr std::string_view UI_VARIABLE_PREFIX = "$_";
    static constexpr std::string_view UI_TRANSLATE_PREFIX = "T_";

    explicit UIComponent(Value description = {});
    ~UIComponent() override;

    /// Only an element that was built as a child has a name.
    [[nodiscard]] const std::string& ident() const { return _ident; }
    /// Null for an element without a description.
    [[nodiscard]] UIComponentData* config() const { return _config.get(); }

    /// The first element of that name, if it is of that class. Without `greedy` only the element's
    /// own children are searched.
    template <class Element = UIComponent>
    [[nodiscard]] Element* child(std::string_view name, bool greedy = true) const {
        const List found = childrenByName(name, greedy);
        return found.empty() ? nullptr : as<Element>(found.front());
    }

    /// Nearer matches come first. Of siblings with one name only the last is found.
    [[nodiscard]] List childrenByName(std::string_view name, bool greedy = true) const;
    /// In the order of the description, parents before their children.
    [[nodiscard]] List childrenByReg(const NamePattern& pattern, bool greedy = true) const;

    /// With "fitToScreen", scales the element and all that sticks out of it to that share of its parent.
    virtual void setFitScreen();
    /// With a view rectangle for the present orientation, shows it whole and centred in the parent.
    virtual void onResize();
    virtual void resetOrientation();

    /// Holds until the description says otherwise.
    void setVisible(bool visible) override;
    void addChildAt(DisplayObject* child, int index) override;
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false) override;
    void describe(Description& description) const override;

protected:
    using TextHandler = Callback<const std::string&>;

    void onCreate() override;
    void onDispose() override;

    // The steps of construction, in their order. The children are built just before `construct`.
    virtual void setConfig(Value description);
    virtual void preConstruct() {}
    virtual void applyConfig();
    virtual void construct() {}
    virtual void initListeners();

    /// Null if the key builds no element.
    virtual Ref<UIComponent> createChild(std::string_view key, const Value& entry);

    /// Translates a "T_" text, binds the property for a "$_" text, and returns any other as it is.
    std::string getStringFrom(std::string_view property, std::string_view text, TextHandler onChange);
    /// Follows a variable, in place of whatever the property (by default its name) followed before.
    /// Returns its present text.
    std::string addStringVariable(std::string_view name, TextHandler onChange, std::string_view property = {});

    /// The placement: applies size, scale, fit, alpha, visibility, alignment and arrangement.
    virtual void setUIPosition();
    virtual void applyRotation();
    virtual void drawDebug();

    std::unique_ptr<UIComponentData> _config;
    /// Keeps the debug outline off this element.
    bool _debugLocked = false;

private:
    void createChildren();
    void collectByName(std::string_view name, bool greedy, List& into) const;
    void collectByPattern(const NamePattern& pattern, bool greedy, List& into) const;

    void onScreenResize();
    void applySize();
    void applyScale();
    void applyVisibility();
    void applyAlignment();
    void applyArrangement();

    /// The size that the description gives, with the present one for a side that it leaves open.
    [[nodiscard]] Size describedSizeOr(Size present) const;
    [[nodiscard]] Rectangle getBoundsInternal() const;

    Value _description;
    std::string _ident;
    std::map<std::string, Weak<UIComponent>, std::less<>> _childrenHash;
    /// By property: the owners of the listeners on text variables.
    std::map<std::string, Owner, std::less<>> _bindings;
    double _fitToScreen = 0;
    Point _fitOffset;
    double _contentFactorScale = 1;
    bool _memoVisible = true;
    Weak<UIDebugDraw> _debugDraw;
};

} // namespace vavar
