#pragma once

#include "gamePlatform/display/ui/data/UIAlignData.h"
#include "gamePlatform/display/ui/data/UIData.h"
#include "gamePlatform/display/ui/data/UISizeData.h"
#include "runtime/base/Geometry.h"
#include "runtime/base/Object.h"

namespace vavar {

class DisplayObject;
class FragmentFilter;

/// The settings that everything on screen has. Those with a member are fixed when the record is
/// made; the others are read from `properties` whenever they are needed.
class UIViewData : public UIData {
public:
    /// The names of an element's animations. Nothing plays them yet.
    struct Animations {
        std::string opening;
        std::string closing;
        std::string rollover;
        std::string rollout;
        std::string press;
    };

    explicit UIViewData(Value description);
    virtual ~UIViewData() = default;

    /// Changes one of this record's properties, for the element's next placement.
    void setProperty(std::string_view key, Value value);

    /// NaN when the description gives none. Percentages are of the parent's unscaled size, or
    /// without a parent of the visible screen.
    [[nodiscard]] double getWidth(const DisplayObject* parent = nullptr) const;
    [[nodiscard]] double getHeight(const DisplayObject* parent = nullptr) const;
    [[nodiscard]] bool hasSize() const { return width && height; }

    /// A new filter of the key that "fragmentFilter" names, if that builds one.
    [[nodiscard]] Ref<FragmentFilter> getFragmentFilter() const;

    UIData properties;
    UIData content;
    std::optional<UISizeData> width;
    std::optional<UISizeData> height;
    UIAlignData align;
    double padding;
    double gap;
    double alpha;
    std::optional<Rectangle> viewRectVertical;
    std::optional<Rectangle> viewRectHorizontal;
    std::optional<Rectangle> viewRectByBounds;
    bool hideInVertical;
    bool hideInHorizontal;
    Animations animations;
};

} // namespace vavar
