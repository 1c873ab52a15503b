#pragma once

#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/display/ui/view/UIScreenSizeContainer.h"
#include "gamePlatform/ui/UIFactoriesAdapter.h"
#include "runtime/io/FileSystem.h"
#include "support/Folders.h"
#include "support/display/TestStage.h"

namespace vavar {

/// The game's stage with the packaged pictures, clips, interface description and texts loaded, and
/// the standard kinds of element registered. It follows resizes, and notes sounds in place of
/// playing them. Build the target `content` first.
class TestUI final : public UIFactoriesAdapter, public Owner {
public:
    explicit TestUI(Size window = Simulator::DEFAULT_SIZE);
    ~TestUI() override;

    /// Builds an element from a child's description in JSON, such as `{"target_ident": "textBody"}`.
    [[nodiscard]] static Ref<UIComponent> build(std::string_view json);
    /// Also puts it on `screen`, and lays it out.
    Ref<UIComponent> show(std::string_view json);

    void playByKey(std::string_view key, int /*repeat*/) override { sounds.emplace_back(key); }

    TestStage stage;
    TemporaryFolder storage;
    FileSystem files{builtPackage(), storage.path()};
    Ref<LocalizationController> locale;
    /// Covers the visible screen.
    Ref<UIScreenSizeContainer> screen;
    std::vector<std::string> sounds;

private:
    void loadAssets();
};

} // namespace vavar
