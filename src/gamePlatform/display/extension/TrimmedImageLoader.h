#pragma once

#include "gamePlatform/data/HintData.h"
#include "gamePlatform/display/extension/AvatarLoader.h"
#include "gamePlatform/display/ui/IHintable.h"

namespace vavar {

/// A photo with rounded corners in a thin white frame, which takes touches as one object.
/// Give it its size before its source: the radius is in the units that it is shown in.
class TrimmedImageLoader final : public AvatarLoader, public IHintable {
public:
    explicit TrimmedImageLoader(double radius = 8);

    [[nodiscard]] const HintData* hint() const override { return _hint ? &*_hint : nullptr; }
    void setHint(std::optional<HintData> hint) { _hint = std::move(hint); }

private:
    [[nodiscard]] std::function<void(Bitmap&)> _prepareBitmapData() const override;

    double _radius;
    std::optional<HintData> _hint;
};

} // namespace vavar
