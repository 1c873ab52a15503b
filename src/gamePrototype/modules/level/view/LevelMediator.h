#pragma once

#include "gamePrototype/display/ModuleMediator.h"
#include "gamePrototype/modules/level/view/LevelAnimator.h"
#include "gamePrototype/modules/level/view/LevelView.h"

namespace vavar {
class TouchEvent;
}

namespace vavar::match3 {

class ItemEvent;

/// Stands between the board's rules and its view. It hands every log to the creator or the animator,
/// turns taps and swipes into requests for swaps and boosters, and keeps the board in its place on
/// the level frame. It changes nothing on the board itself.
class LevelMediator final : public ModuleMediator {
public:
    /// That of the open level; null if there is none, or if it is played unseen.
    [[nodiscard]] static LevelMediator* current();
    /// The corner of a board within the board area, in whole units.
    [[nodiscard]] static Point placement(Size area, Size board, bool portrait);

    LevelMediator(ModuleDisplay& display, BaseContext& context);

    [[nodiscard]] LevelView& view() const { return *_view; }
    [[nodiscard]] const LevelAnimator& animator() const { return _animator; }
    /// The selected item, or null.
    [[nodiscard]] BaseItem* currentItem() const { return _currentItem.get(); }

private:
    void initialize() override;
    void destroy() override;

    void onLog(const Log& log);
    void placeBoard();

    void onTap(const ItemEvent& event);
    void tapItem(const Item& item, BaseItem& view);
    void onSwipe(const ItemEvent& event);
    void onTouch(const TouchEvent& event);
    void tapWithBooster(const Cell* cell);
    [[nodiscard]] const Cell* cellUnder(const Touch& touch) const;
    void select(BaseItem* item);
    void clearSelection() { select(nullptr); }
    void send(Event&& event);

    LevelModel& _model;
    Ref<LevelView> _view = make<LevelView>();
    LevelAnimator _animator;
    Weak<BaseItem> _currentItem;
};

} // namespace vavar::match3
