#pragma once

#include "gamePrototype/display/BaseSprite.h"
#include "gamePrototype/modules/level/model/vo/Item.h"
#include "runtime/motion/Tween.h"

namespace vavar {
class TouchEvent;
struct Touch;
} // namespace vavar

namespace vavar::match3 {

/// The view of one item. It knows which item it shows, moves over the board, and tells a tap from
/// a swipe with `ItemEvent`s.
class BaseItem : public BaseSprite {
public:
    /// How far a finger must go, in stage units, before it swipes.
    static constexpr double DELTA = 40;

    /// A fall, and the sideways steps that are made on the way.
    struct Fall {
        struct Step {
            double x = 0;
            Seconds time = 0;
        };

        Point end;
        Seconds delay = 0;
        Seconds time = 0;
        std::vector<Step> steps;
    };

    virtual void init(const Item& item, DisplayObjectContainer& counterContainer);

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] ItemType type() const { return _type; }
    [[nodiscard]] ItemAction action() const { return _action; }
    [[nodiscard]] bool frozen() const { return _frozen; }

    /// False if the present look refuses it.
    virtual bool playAnimation(std::string_view /*type*/) { return true; }
    virtual void setSelection() {}
    virtual void removeSelection() {}

    /// Puts a new item above the board, from where it fades in as it falls.
    void enterAt(Point position);
    /// A move that begins ends those that were ordered before it, so the last order always holds.
    TweenBuilder<BaseItem> slideTo(Point end, Seconds time);
    void fall(const Fall& fall, Callback<> onLanded);

    void render(Painter& painter) override;

protected:
    void onCreate() override;
    void onDispose() override;
    virtual void beganTouch() {}
    virtual void endedTouch() {}

    void setFrozen(bool frozen) { _frozen = frozen; }

private:
    struct Move {
        int order = 0;
        Ref<Tween> tween;
    };

    void onTouch(const TouchEvent& event);
    void trySwipe(const Touch& touch);
    TweenBuilder<BaseItem> addMove(Seconds time, Seconds delay);
    void stopMovesBefore(int order);

    int _id = NO_ITEM;
    ItemType _type = ItemType::NORMAL;
    ItemAction _action = ItemAction::NONE;
    bool _frozen = false;
    bool _swiped = false;
    bool _entering = false;
    int _lastOrder = 0;
    std::vector<Move> _moves;
};

} // namespace vavar::match3
