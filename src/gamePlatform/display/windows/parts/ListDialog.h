#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"
#include "runtime/controls/List.h"

namespace vavar {

/// Base of the dialogs whose element "list" holds a scrolling column of rows.
class ListDialog : public LayoutDialog {
protected:
    using LayoutDialog::LayoutDialog;

    /// Also binds "scrollUp" and "scrollDown", which move it by the step.
    void createList(List::RowFactory makeRow, double gap, double scrollStep);
    /// Null until it has been created.
    [[nodiscard]] List* list() const { return _list; }

private:
    void scrollBy(double distance);

    Ref<List> _list;
};

} // namespace vavar
