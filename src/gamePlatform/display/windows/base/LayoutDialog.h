#pragma once

#include "gamePlatform/display/windows/base/Dialog.h"
#include "gamePlatform/managers/LayoutController.h"

namespace vavar {

class SystemController;

/// A dialog whose content is one layout of the UI description. A subclass fills it in
/// `initLayoutContent`, and may close there instead.
class LayoutDialog : public Dialog {
public:
    [[nodiscard]] LayoutController* layout() const { return _layout; }
    [[nodiscard]] static SystemController* system();

protected:
    explicit LayoutDialog(std::string_view layoutKey = {});

    void construct() override;
    virtual void initLayout();
    virtual void initLayoutContent() = 0;
    virtual void addLayoutToContainer();
    void destruct() override;

    void setLabelTranslation(std::string_view name, std::string_view branch, std::string_view key,
                             const ValueArray& arguments = {});
    /// Makes the action "close:root" close the dialog.
    void bindCloseAction();

    std::string _layoutKey;
    bool _withOpenSound = true;

private:
    Ref<LayoutController> _layout;
};

} // namespace vavar
