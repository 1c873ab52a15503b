/*
 * Drives an animated clip through named sequences. Requests pass through sequenceFor, where the
 * look and the running sequence may refuse them; play starts an accepted one, and onSequenceEnd
 * usually leads back to the still look through rest. The update methods change the state first and
 * then rest or play, because the sequence names are made from that state. The counter label lives
 * in another container, so this view places and disposes it itself.
 */
#include "gamePrototype/modules/level/view/item/AlienItem.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/display/FontManager.h"
#include "gamePrototype/display/MathUtils.h"
#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/MonsterClip.h"
#include "runtime/text/TextField.h"

namespace vavar::match3 {

namespace {

constexpr Size LABEL_BOX{70, 85};
constexpr Seconds LABEL_DELAY = 0.5;
constexpr Rectangle WIDE_SELECTION{1, 1, 71, 71};
constexpr Rectangle NARROW_SELECTION{5, 5, 64, 64};
constexpr Point TOUCH_AREA_CORNER{-8, -8};
constexpr double BUMP_SCALE = 1.25;
constexpr Seconds BUMP_TIME = 0.15;
constexpr int IDLE_COUNT = 3;

} // namespace

void AlienItem::init(const Item& item, DisplayObjectContainer& counterContainer) {
    BaseItem::init(item, counterContainer);
    // Colour, grade and ice must be set before updateColor below, which chooses the clip and its
    // first still sequence from them.
    _graphicId = item.graphicId;
    _grade = item.grade;
    setFrozen(item.frozen);

    _clipHolder = addNew<Sprite>();
    _clipHolder->setPosition(HALF_CELL);
    addCounterLabel(counterContainer);
    _selection = addNew<SelectionFrame>(WIDE_SELECTION, NARROW_SELECTION);
    // With no opacity this picture is never seen; it extends the item beyond its cell, from 8
    // units above and to the left of the corner.
    addImage("tile_full_around", TOUCH_AREA_CORNER)->setAlpha(0);

    updateColor();
    if (item.grayed) {
        setGray();
    }
}

void AlienItem::onDispose() {
    if (_label) {
        // The label is a child of the counter container, so disposing this item's own children
        // would leave it on the board.
        _label->dispose();
    }
    BaseItem::onDispose();
}

void AlienItem::render(Painter& painter) {
    // The label follows the item by taking its position at each drawing. This fits only while both
    // containers share origin and scale.
    _label->setPosition(position());
    BaseItem::render(painter);
}

bool AlienItem::playAnimation(std::string_view type) {
    std::optional<std::string> sequence = sequenceFor(type);
    if (sequence) {
        play(std::move(*sequence));
    }
    return sequence.has_value();
}

// The order of the checks sets the priorities: an item that is leaving refuses everything, a
// request to leave overrides ice, gray and a running jump, and only then does the kind of item
// count.
std::optional<std::string> AlienItem::sequenceFor(std::string_view type) const {
    const bool isNut = action() == ItemAction::GRADER;
    const bool idle = type == RANDOM_IDLE;
    const auto onlyIf = [](bool accepted, std::string_view sequence) {
        return accepted ? std::optional<std::string>(sequence) : std::nullopt;
    };

    if (_playing == OUT) {
        return std::nullopt;
    }
    if (type == OUT) {
        // A nut may leave only at its last grade; other items may leave at once.
        return onlyIf(!isNut || _grade >= Item::LAST_GRADE, OUT);
    }
    if (frozen() || _gray) {
        // An iced or gray item accepts nothing but idling, with a sequence named after its still
        // look: iced and gray together give "Bad_Jelle_Idle_1".
        return onlyIf(idle, stillSequence() + "_Idle_1");
    }
    if (isNut) {
        // A nut's sequences carry its grade: at grade 2 an idle request becomes "L2_Idle_1".
        return graded(idle ? "Idle_1" : type);
    }
    if (_playing == JUMP) {
        return std::nullopt;
    }
    if (action() == ItemAction::COLORER) {
        return onlyIf(idle || type == JUMP, idle ? "Idle_1" : JUMP);
    }
    return idle ? fmt::format("Idle_{}", MathUtils::randRange(1, IDLE_COUNT)) : std::string(type);
}

std::string AlienItem::stillSequence() const {
    if (frozen()) {
        return _gray ? "Bad_Jelle" : "Jelle";
    }
    if (_gray) {
        return "Bad";
    }
    return action() == ItemAction::GRADER ? graded("Stop") : "Stop";
}

std::string AlienItem::graded(std::string_view sequence) const {
    return fmt::format("L{}_{}", _grade, sequence);
}

void AlienItem::play(std::string sequence) {
    _playing = std::move(sequence);
    // The clip gets a string of its own, because rest() clears _playing.
    _clip->playSafe(std::string(_playing));
}

void AlienItem::onSequenceEnd() {
    // Leaving and falling hold their last frame instead of returning to the still look. The test
    // is on the ending, so that a graded name such as "L1_Fall" matches too.
    if (_playing == OUT || _playing.ends_with(FALL)) {
        _clip->stop();
    } else if (!_playing.empty()) {
        rest();
    }
}

void AlienItem::rest() {
    // Keeps a change of grade, ice or gray from bringing back an item that is already leaving.
    if (_playing != OUT) {
        _playing.clear();
        _clip->stopAtSequence(stillSequence());
    }
}

void AlienItem::setSelection() {
    _selection->show();
    playAnimation(JUMP);
}

void AlienItem::bump() {
    if (_clip) {
        // A bump may come while another is running. Without the stop and the reset to 1, the new
        // one would start from an enlarged clip and return to that size.
        Tween::stopAllOf(_clip);
        _clip->setScale(1);
        tween(_clip, BUMP_TIME).scale(BUMP_SCALE).ease(ease::sineOut).repeat(1).yoyo();
    }
}

void AlienItem::addCounterLabel(DisplayObjectContainer& counterContainer) {
    const TextFormat format{.font = std::string(FontManager::COUNTER_FONT),
                            .size = TextFormat::NATIVE_SIZE,
                            .color = WHITE,
                            .hAlign = HAlign::right,
                            .vAlign = VAlign::bottom};
    _label = counterContainer.addNew<TextField>(LABEL_BOX.width, LABEL_BOX.height, "", format);
    _label->setTouchable(false);
    showCounter();
}

void AlienItem::updateCounter(int value, bool delay) {
    // The value changes at once, and with a delay only the label lags behind, so
    // getCurrentCounterValue() can be ahead of what is shown.
    _counter = value;
    if (delay) {
        _labelTimer = frameClock().delay(LABEL_DELAY, {this, &AlienItem::showCounter});
    } else {
        showCounter();
    }
}

void AlienItem::showCounter() {
    // An update without delay may overtake a waiting one; the timer has nothing left to do then.
    _labelTimer.cancel();
    _label->setText(_counter == 0 ? "" : std::to_string(_counter + 1));
    _label->setVisible(_counter != 0);
}

std::string_view AlienItem::timelineName() const {
    switch (action()) {
    case ItemAction::GRADER:
        return Monsters::GRADER;
    case ItemAction::SPIDER:
        return Monsters::SPIDER;
    case ItemAction::COLORER:
        // A coloured candy uses its colour as the index of its timeline; one without a colour
        // takes CANDY0.
        return isColor(_graphicId) ? Monsters::CANDIES.at(static_cast<std::size_t>(_graphicId)) : Monsters::CANDY0;
    case ItemAction::NONE:
        break;
    }
    return Monsters::getName(_graphicId);
}

void AlienItem::updateColor(int color) {
    if (color != 0) {
        _graphicId = color;
    }
    _clipHolder->removeChildren(true);
    _clip = makeMonsterClip(timelineName());
    _clip->addEventListener(JivClip::EVENT_SEQUENCE_END, {this, &AlienItem::onSequenceEnd});
    _clipHolder->addChild(_clip);
    // Must come before rest(), which does nothing while _playing is OUT and would leave the new
    // clip without its still look.
    _playing.clear();
    rest();
}

void AlienItem::updateGrade(int grade) {
    if (grade > 0) {
        ProjectRoot::inst().playSound("NutGrade");
    }
    _grade = grade;
    rest();
}

void AlienItem::updateFrozen(int layers) {
    setFrozen(layers != 0);
    if (frozen()) {
        rest();
    } else if (_playing != OUT) {
        // The ice is already gone from the state, so when this sequence ends, rest() finds the
        // look without ice.
        play("Jelle_Out");
    }
}

void AlienItem::setGray() {
    if (action() == ItemAction::COLORER) {
        updateColor(NO_COLOR);
    } else if (action() == ItemAction::NONE) {
        _gray = true;
        rest();
    }
}

void AlienItem::dropGray() {
    // Only items without an action ever carry _gray. A candy that setGray() has robbed of its
    // colour does not get it back here.
    if (action() == ItemAction::NONE) {
        _gray = false;
        rest();
    }
}

} // namespace vavar::match3
