#pragma once

#include "gamePlatform/display/windows/presents/PresentDialog.h"

namespace vavar {

struct BonusDialogType {
    static constexpr std::string_view NEWBIE = "newbie";
    static constexpr std::string_view NO_LIVES = "no_lives";
    static constexpr std::string_view FOR_RETURN = "forReturn";
};

/// Announces a bonus that its opener credits. It waits behind the preloader until its picture has
/// loaded or failed.
class BonusDialog final : public PresentDialog {
public:
    /// One of `BonusDialogType`.
    explicit BonusDialog(std::string_view type);

    void close() override;

private:
    void initLayoutContent() override;
    void destruct() override;
    void onPictureEnd(bool shown) override;
    void releasePreloader();
    void track(const std::string& event) const;

    std::string_view _section;
    std::string_view _trackedAs;
    bool _holdsPreloader = false;
};

} // namespace vavar
