#pragma once

#include "gamePrototype/modules/level/view/item/BaseItem.h"
#include "gamePrototype/modules/level/view/item/SelectionFrame.h"
#include "runtime/base/Timer.h"

namespace vavar {
class JivClip;
}

namespace vavar::match3 {

/// A gem, a candy, a nut or a spider: an animated clip with a counter label and a selection frame.
/// Its look (iced, gray, a nut's grade) decides which sequences it plays and which it rests on.
class AlienItem final : public BaseItem {
public:
    static constexpr std::string_view JUMP = "Jump";
    static constexpr std::string_view FALL = "Fall";
    static constexpr std::string_view LAND = "Land";
    static constexpr std::string_view OUT = "Out";

    /// The label goes into the counter container, so that no other item covers it.
    void init(const Item& item, DisplayObjectContainer& counterContainer) override;

    bool playAnimation(std::string_view type) override;
    void setSelection() override;
    void removeSelection() override { _selection->hide(); }
    void bump();

    /// The label shows what the item counts for, which is one more than the value; at 0 it is hidden.
    void updateCounter(int value, bool delay = true);
    [[nodiscard]] int getCurrentCounterValue() const { return _counter; }

    /// 0 keeps the colour.
    void updateColor(int color = 0);
    void updateGrade(int grade = 0);
    void updateFrozen(int layers);
    /// A candy loses its colour instead of turning gray; nuts and spiders stay as they are.
    void setGray();
    void dropGray();

    [[nodiscard]] int graphicId() const { return _graphicId; }
    [[nodiscard]] std::string_view timelineName() const;
    [[nodiscard]] const JivClip& clip() const { return *_clip; }
    [[nodiscard]] const TextField& counterLabel() const { return *_label; }

    void render(Painter& painter) override;

private:
    void onDispose() override;
    void addCounterLabel(DisplayObjectContainer& counterContainer);
    void showCounter();

    /// Nothing if the look refuses the request.
    [[nodiscard]] std::optional<std::string> sequenceFor(std::string_view type) const;
    [[nodiscard]] std::string stillSequence() const;
    [[nodiscard]] std::string graded(std::string_view sequence) const;
    void play(std::string sequence);
    void onSequenceEnd();
    void rest();

    int _graphicId = NO_COLOR;
    int _grade = 0;
    int _counter = 0;
    bool _gray = false;
    /// What was last asked for and has not been replaced by a still look.
    std::string _playing;
    Ref<Sprite> _clipHolder;
    Ref<JivClip> _clip;
    Ref<TextField> _label;
    Ref<SelectionFrame> _selection;
    Timer _labelTimer;
};

} // namespace vavar::match3
