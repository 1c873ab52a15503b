#pragma once

#include "gamePlatform/data/level/EndLevelInfo.h"
#include "runtime/display/Sprite.h"

namespace vavar {

class UIComponent;

/// The rewards of a win as a row of icons with their counts, in the middle of a placeholder. Those
/// for three stars stay hidden until `flyIn` drops them into their places.
class RewardIconRow final : public Sprite {
public:
    /// Puts itself into the placeholder, whose property "hPadding" is the step from icon to icon.
    RewardIconRow(UIComponent& placeholder, const EndLevelInfo& info);

    void flyIn();

private:
    using Icons = std::vector<Ref<UIComponent>>;

    void onCreate() override;
    Icons addRewards(const RewardPrototypeData& reward, const std::string& prefix);
    Ref<UIComponent> addIcon(const std::string& id, int count);

    UIComponent& _placeholder;
    RewardPrototypeData _fromLevel;
    RewardPrototypeData _forThreeStars;
    Icons _waiting;
};

} // namespace vavar
