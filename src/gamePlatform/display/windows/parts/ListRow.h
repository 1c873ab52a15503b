#pragma once

#include "runtime/controls/List.h"

namespace vavar {

/// A row of a `ListDialog`, which knows its list and its place there. Rows have buttons of their own
/// and are never selected.
class ListRow : public IListItemRenderer {
public:
    [[nodiscard]] List* owner() const { return _owner.get(); }
    void setOwner(List* owner) override { _owner = owner; }

    [[nodiscard]] int index() const { return _index; }
    void setIndex(int index) override { _index = index; }

    [[nodiscard]] static constexpr bool isSelected() { return false; }

private:
    Weak<List> _owner;
    int _index = 0;
};

} // namespace vavar
