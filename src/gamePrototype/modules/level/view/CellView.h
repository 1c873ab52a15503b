#pragma once

#include "gamePrototype/display/BaseSprite.h"
#include "gamePrototype/modules/level/model/vo/Cell.h"

namespace vavar {
class JivClip;
}

namespace vavar::match3 {

/// Shows what belongs to a cell rather than to its item: dust, a berry block or a ladybug, a fruit
/// tree, a decoration. Ice is drawn by the item in it; the cell only adds a crust while the ice is
/// thick. A call about something that the cell does not have does nothing.
class CellView final : public BaseSprite {
public:
    static constexpr std::array<std::string_view, 10> TREE_PLACEHOLDERS{"p1", "p2", "p3", "p4", "p5",
                                                                        "p6", "p7", "p8", "p9", "p10"};

    /// The companion stands at the same place above the items.
    void init(const Cell& cell, DisplayObjectContainer& companion);

    /// Only `RANDOM_IDLE` is known.
    void playAnimation(std::string_view type);
    void updateBlock(int layers, bool animate = true);
    /// The crust breaks off when a single layer is left.
    void updateFrozen(int layers);
    void updateDust(int level);
    /// Grows a tree's fruit up to the charge. At 0 it starts over with the cell's next fruit.
    void updateCounter(const Cell* cell, int charge);

    /// The middle of the cell, or of the tree that it carries, in the board's units.
    [[nodiscard]] Point centre() const;
    /// Each is null if there is none, or none any more.
    [[nodiscard]] const JivClip* obstacle() const { return _obstacle; }
    [[nodiscard]] const JivClip* dust() const { return _dust; }
    [[nodiscard]] const JivClip* tree() const { return _tree; }
    [[nodiscard]] const Image* iceCrust() const { return _iceCrust; }

private:
    using EndHandler = void (CellView::*)();

    void onDispose() override;
    Ref<JivClip> addClip(std::string_view timeline, DisplayObjectContainer& container, Point position,
                         EndHandler onEnd);
    void addDecoration(int id);
    void dressFruit(const Cell& cell);
    void settleObstacle();
    void settleDust();
    void growTree();
    void onFruitGrown();

    CellType _cellType = CellType::NONE;
    Ref<JivClip> _obstacle;
    /// The hits that the obstacle has taken, as if it had begun with three layers.
    int _value = 0;
    Ref<Image> _iceCrust;
    Ref<JivClip> _dust;
    int _dustLevel = 0;
    Ref<JivClip> _tree;
    /// One more than the fruit that the tree shows, and than it is to show.
    int _treeStep = 1;
    int _treeStopStep = 1;
};

} // namespace vavar::match3
