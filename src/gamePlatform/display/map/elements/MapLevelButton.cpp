/*
 * Builds a level's button, stars, character and stuck friends from the level's record and the
 * skin. The set-up in onAdded and the end of a successful Facebook sync both run refresh, which
 * works out the state anew from the record. The button and its decorations are children of this
 * element, while the character and the friends are elements of the map in layers counted from this
 * one's. A tap on the button leaves here as a MapComponentEvent that carries the level.
 */
#include "gamePlatform/display/map/elements/MapLevelButton.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/display/components/MapComponentEvent.h"
#include "gamePlatform/display/map/Map.h"
#include "gamePlatform/display/map/MapSkin.h"
#include "gamePlatform/display/map/elements/MapLevelButtonFriends.h"
#include "gamePlatform/display/map/elements/MapLevelCharacter.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/input/ImageButton.h"
#include "runtime/text/TextField.h"

namespace vavar {
namespace {

// Counted from the button's own layer.
constexpr int FRIENDS_LAYER = 1;
// Avatars and frames get a layer each because a layer draws its children in no fixed order.
constexpr int FIRST_AVATAR_LAYER = 2;
constexpr int FIRST_FRAME_LAYER = 3;

UserLevelData* levelOf(const Value& config) {
    if (!config.hasValue()) {
        throw Error("Parameter config must be non-null");
    }
    if (!config.has("ident")) {
        throw Error("Parameter config must have field 'ident'");
    }
    const std::string ident = config["ident"].toString();
    UserLevelData* level = WorldData::installed()->god()->levels()->getLevelByIdent(ident);
    if (!level) {
        throw Error("Level " + ident + " has no prototype");
    }
    return level;
}

template <class T>
void discard(Ref<T>& object) {
    if (object) {
        // The reference is cleared before dispose runs, so anything that dispose sets off already
        // finds it null.
        std::exchange(object, nullptr)->dispose();
    }
}

} // namespace

MapLevelButton::MapLevelButton(const Value& config) : _layer(Map::integerOf(config["layer"])), _level(levelOf(config)) {
    // The listener is bound to this object, so onDispose has to take it off again.
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS.add({this, &MapLevelButton::refresh});
}

// The order of the tests matters: a passed level is PASSED_BEST whatever its gate, and an unlocked
// one is settled before the gates ahead are looked at.
MapLevelButtonState MapLevelButton::getMapLevelButtonState(const UserLevelData& level) {
    using enum MapLevelButtonState;
    if (level.isPassed()) {
        return PASSED_BEST;
    }
    const bool isGated = level.gateStatus() != UserLevelGateStatus::ABSENT;
    if (level.isUnlocked()) {
        return isGated ? CURRENT_GATE : CURRENT;
    }
    const int nextGate = WorldData::installed()->gatesSettings()->getNearestNextLocationLevelNumber(&level);
    // If the next gate is 15, level 14 is LOCKED_BEFORE_GATE, while a level numbered 15 goes on to
    // the test of its own gate. An answer of -1 means there is no gate ahead.
    if (nextGate == -1 || level.proto()->number() < nextGate) {
        return LOCKED_BEFORE_GATE;
    }
    return isGated ? LOCKED_GATE : LOCKED_AFTER_GATE;
}

void MapLevelButton::refresh() {
    refreshButton();
    refreshCharacter();
    refreshStars();
    refreshFriends();
    setScale(
        mapSkin::number(ApplicationProperties::IS_MOBILE ? "level.button.scale.mobile" : "level.button.scale.web"));
    // Comes last, since the new children and the scale both change the box by which the layer
    // finds this element.
    announceBounds();
}

Ref<ImageButton> MapLevelButton::createButton(const std::string& textureName) {
    discard(_button);
    _button = make<ImageButton>(Assets::getTexture(textureName));
    // Locked levels use a disabled button, which must not fade because it has a texture of its own
    // for that state.
    _button->setAlphaWhenDisabled(1);
    _button->setEnabled(!isLocked(state()));
    _button->addEventListener(DisplayEvent::TRIGGERED, {this, &MapLevelButton::onButtonTriggered});
    _button->addEventListener(TouchEvent::TOUCH, {this, &MapLevelButton::onButtonTouch});
    return _button;
}

void MapLevelButton::refreshButton() {
    // A skin need not have looks of their own for the states that gates add.
    const std::string plainState = isPassed(state()) ? "best" : isCurrent(state()) ? "current" : "locked";
    // The plain look is read before the call is made, so the skin must have it even for a state
    // that has its own.
    const std::string look = ApplicationProperties::getSkinProperty(
        "map.level.button." + std::string(toString(state())), mapSkin::text("level.button." + plainState));

    const Ref<ImageButton> button = createButton(look + "_up");
    button->setStates({.over = Assets::getTexture(look + "_over"),
                       .down = Assets::getTexture(look + "_down"),
                       .disabled = Assets::getTexture(look + "_disable")});
    button->setScaleWhenDown(1);
    button->setPosition(-mapSkin::number("level.button.pivotX"), -mapSkin::number("level.button.pivotY"));
    // Index 0 puts the new button beneath any stars and crown that are already there.
    addChildAt(button, 0);

    if (!isCurrent(state()) ||
        ApplicationProperties::getSkinPropertyBool("map.level.character.showCurrentLevelText", true)) {
        addNumber();
    }
}

void MapLevelButton::addNumber() {
    const TextFormat format{
        .font = mapSkin::text("level.button.font.normal"), .size = TextFormat::NATIVE_SIZE, .color = WHITE};
    // The label is a child of the button, so each newly created button needs its own.
    const auto label =
        _button->addNew<TextField>(_button->width(), _button->height(), _level->proto()->ident(), format);
    label->setPosition(-mapSkin::number("level.label.pivotX"), -mapSkin::number("level.label.pivotY"));
}

void MapLevelButton::refreshStars() {
    // The count is part of the texture name, so two stars show "star_2"; with none, no texture is
    // asked for.
    showDecoration(_stars, "star_" + std::to_string(_level->starsNum()), _level->starsNum() > 0);
    showDecoration(_crown, "star_crown", _level->isCrowned());
}

void MapLevelButton::showDecoration(Ref<Image>& image, const std::string& textureName, bool shown) {
    discard(image);
    if (shown) {
        image = addNew<Image>(Assets::getTexture(textureName));
        // With the pivot at the bottom centre, level.stars.y sets the lower edge whatever the
        // height of the texture.
        image->alignPivot(0.5, 1);
        image->setY(mapSkin::number("level.stars.y"));
    }
}

void MapLevelButton::refreshCharacter() {
    if (!isCurrent(state())) {
        discard(_character);
        return;
    }
    Timeline* timeline = Assets::getJivTimeline("MapLevelButton");
    // A character that is already there is kept through a refresh; without the timeline none is
    // made.
    if (timeline && !_character) {
        // By default the character goes one layer below the button: with the button in layer 5 it
        // stands in layer 4.
        const int lift = toInt32(ApplicationProperties::getSkinPropertyNumber("map.level.character.layer", -1));
        _character = make<MapLevelCharacter>(timeline);
        _character->setName(std::string(MapElementType::LEVEL_CHARACTER));
        // The character is placed in the map's layer, not inside the button, so the button's own
        // position has to be added to the skin's offset.
        _character->setPosition(position() + mapSkin::point("level.character"));
        map()->addElement(_character, MapElementType::LEVEL_CHARACTER, _layer + lift);
    }
}

void MapLevelButton::refreshFriends() {
    auto stuck = _level->getFriendsStuckOnThisLevel();
    if (stuck.empty()) {
        // Once nobody is stuck here the group goes, and a later refresh that finds friends again
        // builds a new one.
        discard(_friends);
    } else if (!_friends) {
        _friends = make<MapLevelButtonFriends>(std::move(stuck), map()->getLayer(_layer + FIRST_AVATAR_LAYER, true),
                                               map()->getLayer(_layer + FIRST_FRAME_LAYER, true));
        _friends->setPosition(position() + mapSkin::point("level.friends"));
        map()->addElement(_friends, MapElementType::LEVEL_FRIENDS, _layer + FRIENDS_LAYER);
    }
}

void MapLevelButton::onButtonTriggered(Event& event) {
    // The button's own event ends here; listeners outside get the level event instead.
    event.stopImmediatePropagation();
    dispatchEvent(MapComponentEvent(_level.get()));
}

void MapLevelButton::onButtonTouch() {
    if (_character) {
        // The character is a separate element, so the pressed look has to be passed on to it at
        // each touch.
        _character->setPushed(_button->isDown());
    }
}

void MapLevelButton::onDispose() {
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS.remove({this, &MapLevelButton::refresh});
    // The character and the friends are not children of this element, so they must be removed from
    // the map by hand.
    discard(_character);
    discard(_friends);
    MapElement::onDispose();
}

} // namespace vavar
