#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"
#include "runtime/base/Clock.h"

namespace vavar {

/// Explains a rule with a looping clip and a short text. It may be opened for any level: where the
/// main configuration lists no tutorial, it closes itself unseen.
class TutorialDialog final : public LayoutDialog {
public:
    [[nodiscard]] static bool hasTutorial(const std::string& key);
    /// The name of its clip. Throws for a key without a tutorial.
    [[nodiscard]] static std::string getTutorialKey(const std::string& key);

    explicit TutorialDialog(std::string key);

private:
    void initLayoutContent() override;
    void addAnimation();
    void onClose();

    std::string _key;
    std::string _asset;
    Milliseconds _timer;
};

} // namespace vavar
