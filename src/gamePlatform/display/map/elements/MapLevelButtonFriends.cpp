/*
 * Draws a fan of friends' avatars around a map button and opens or closes it with the pointer.
 * Touch handlers only set _stateDelta; advanceTime() turns that into _state, and arrange() turns
 * _state into positions and visibility. The first icon is made when the element is added, and the
 * others when the fan first starts to open. Given both layers, the first icon's avatar and heart
 * are drawn outside this element, which therefore keeps them in _liftedPieces and disposes of them
 * itself.
 */
#include "gamePlatform/display/map/elements/MapLevelButtonFriends.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/data/user/awaitsGift.h"
#include "gamePlatform/display/components/MapComponentEvent.h"
#include "gamePlatform/display/extension/AvatarLoader.h"
#include "gamePlatform/display/map/MapEvents.h"
#include "gamePlatform/display/map/MapSkin.h"
#include "runtime/base/Random.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/motion/Tween.h"

#include <numbers>
#include <ranges>

namespace vavar {
namespace {

// The most avatars a fan shows; friends past the fourth get no icon. It also fixes the spacing in
// arrange(), however few friends there are.
constexpr std::size_t SLOTS = 4;
/// Swings of the whole fan in a second.
constexpr double SPEED = 3;
constexpr double RADIANS_IN_DEGREE = std::numbers::pi / 180;

constexpr Seconds BEAT_TIME = 1;
constexpr Seconds BEAT_PAUSE = 3;
constexpr Seconds BEAT_PAUSE_SPREAD = 0.05;
constexpr Point BEAT_SCALE{1.2, 1.3};
constexpr Seconds SHRINK_TIME = 0.5;

Ref<AvatarLoader> createAvatar(const UserData& user) {
    const double size = mapSkin::number("level.friends.avatar.size");
    auto avatar = make<AvatarLoader>();
    avatar->setSize(size, size);
    avatar->setPosition(mapSkin::point("level.friends.avatar"));
    // A crowd stands at every level, and most of the map is out of view.
    avatar->loadWhenDrawn();
    avatar->setSource(user.icon());
    return avatar;
}

/// A heart that starts beating when it is first drawn: a crowd has one at many buttons out of view,
/// and each beat would cost every frame.
class Heart final : public Image {
public:
    using Image::Image;

    /// Hears every step of a beat, as the heart swells and shrinks back.
    void onBeat(Callback<> callback) { _onBeat = std::move(callback); }

    void render(Painter& painter) override {
        // The exchange clears the flag, so later draws don't start a second tween.
        if (std::exchange(_waitsToBeat, false)) {
            // The chance keeps the hearts of a map from beating together.
            Random& random = Random::shared();
            // With next() between 0 and 1, the first beat waits up to 3 seconds and the pause
            // between beats is 3 to 3.05 seconds, so hearts that start together still drift apart.
            tween(this, BEAT_TIME)
                .scaleX(BEAT_SCALE.x)
                .scaleY(BEAT_SCALE.y)
                .ease(ease::elasticOut)
                .repeat(Tween::FOREVER, BEAT_PAUSE + BEAT_PAUSE_SPREAD * random.next())
                .delay(BEAT_PAUSE * random.next())
                .onUpdate({this, [this] { _onBeat(); }});
        }
        Image::render(painter);
    }

    // Clearing the flag matters for a heart that has not been drawn yet: otherwise its next draw
    // would start the beat after all.
    void stopBeating() {
        _waitsToBeat = false;
        Tween::stopAllOf(this);
    }

private:
    bool _waitsToBeat = true;
    Callback<> _onBeat;
};

Ref<Heart> createMarker(const UserData& user) {
    auto marker = make<Heart>(Assets::getTexture("frame_live"));
    marker->setName("live");
    marker->alignPivot();
    // The skin gives the heart's top left corner, but its pivot is now in its middle, so half its
    // size is added. A heart of 20 by 16 with the skin point (50, 40) is placed at (60, 48) and
    // swells around its centre.
    marker->setPosition(mapSkin::point("level.friends.live") + marker->localBounds().center());
    marker->setVisible(awaitsGift(user));
    return marker;
}

} // namespace

MapLevelButtonFriends::MapLevelButtonFriends(std::vector<Ref<UserData>> friends, DisplayObjectContainer* container1,
                                             DisplayObjectContainer* container2)
    : _friends(std::move(friends)),
      _container1(container1),
      _container2(container2),
      _distance(mapSkin::integer("level.friends.distance")),
      _angleBegin(mapSkin::number("level.friends.angleBegin") * RADIANS_IN_DEGREE),
      _angleEnd(mapSkin::number("level.friends.angleEnd") * RADIANS_IN_DEGREE) {
    setName(std::string(MapElementType::LEVEL_FRIENDS));
    addEventListener(TouchEvent::TOUCH, {this, &MapLevelButtonFriends::onTouch});
}

// A full swing takes a third of a second, as _stateDelta is 3 or -3: a frame of 0.05 seconds moves
// _state by 0.15. At rest the method returns at once.
void MapLevelButtonFriends::advanceTime(Seconds elapsed) {
    if (_stateDelta == 0) {
        return;
    }
    if (_stateDelta > 0) {
        addHiddenIcons();
    }
    // The clamp yields exactly 0 or 1 at the ends, which the equality tests here, in arrange() and
    // in onIconTouch() rely on.
    _state = std::clamp(_state + _stateDelta * elapsed, 0.0, 1.0);
    if (_state == 0 || _state == 1) {
        _stateDelta = 0;
    }
    arrange();
}

// Only the first avatar shows until the fan opens, and most fans never do: the others are made
// when it first opens, rather than for every button of a crowded map.
void MapLevelButtonFriends::onAdded() {
    if (!_friends.empty()) {
        addIcon(_friends.front(), true);
    }
    arrange();
}

// Runs on every frame in which the fan opens, so it must return early once the icons exist.
void MapLevelButtonFriends::addHiddenIcons() {
    const std::size_t wanted = std::min(SLOTS, _friends.size());
    if (_icons.size() >= wanted) {
        return;
    }
    while (_icons.size() < wanted) {
        // The number of icons is also the index of the next friend, since icons are made in the
        // order of _friends.
        addIcon(_friends[_icons.size()], false);
    }
    stackIcons(nullptr);
    arrange();
}

void MapLevelButtonFriends::onDispose() {
    // These pieces are children of the outer layers, so disposing of this element's own children
    // would leave them on the map.
    for (const auto& piece : std::exchange(_liftedPieces, {})) {
        piece->dispose();
    }
    MapElement::onDispose();
}

// The order of adding is the order of drawing: the frame goes below or above the avatar as the
// skin asks, and the heart comes last, on top of both.
void MapLevelButtonFriends::addIcon(UserData* user, bool isFirst) {
    const bool isFrameOnTop = ApplicationProperties::getSkinPropertyBool("map.level.friends.frame.top");
    const auto frame = make<Image>(Assets::getTexture(isFirst ? "frame_corner" : "frame"));
    const auto avatar = createAvatar(*user);
    const auto marker = createMarker(*user);

    const auto icon = addNew<Sprite>();
    icon->setName(user->name());
    icon->setTouchGroup(true);
    icon->setUseHandCursor(true);
    if (!isFrameOnTop) {
        icon->addChild(frame);
    }
    icon->alignPivot();

    if (isFirst && _container1 && _container2) {
        // The lifted avatar takes no touches, so a quad of its size stands in for it inside the
        // icon.
        const auto touchArea = make<Quad>(avatar->width(), avatar->height());
        touchArea->setPosition(avatar->position());
        icon->addChildAt(touchArea, 0);
        lift(avatar, *icon, *_container1.get());
        if (isFrameOnTop) {
            lift(frame, *icon, *_container2.get());
        }
        lift(marker, *icon, *_container2.get());
    } else {
        icon->addChild(avatar);
        if (isFrameOnTop) {
            icon->addChild(frame);
        }
        icon->addChild(marker);
        // A beat swells the heart past the frame, and a touch there is one on the icon: the layer
        // must know, while the icon shows, to find the group there.
        marker->onBeat({this, [this, shown = icon.get()] {
                            if (shown->visible()) {
                                announceBounds();
                            }
                        }});
    }

    icon->addEventListener(TouchEvent::TOUCH, {this, &MapLevelButtonFriends::onIconTouch});
    user->addEventListener(UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST, {this, &MapLevelButtonFriends::onGiftReceived});
    _icons.push_back({user, icon, marker});
}

void MapLevelButtonFriends::lift(DisplayObject* piece, const Sprite& icon, DisplayObjectContainer& layer) {
    // The icon has not been arranged yet and still stands at this element's origin. The shift of
    // one _distance to the left matches the place that arrange() gives the first icon when
    // _angleBegin is 180 degrees. Lifted pieces are not moved again here, which works because the
    // first icon keeps its angle.
    const Point corner = icon.getTransformationMatrix(&layer).map({});
    piece->setPosition(piece->position() + corner - Point{static_cast<double>(_distance), 0});
    piece->setTouchable(false);
    // An avatar has no extent until its picture has come.
    piece->addEventListener(Event::COMPLETE,
                            {piece, [piece] { piece->dispatchEventWith(MapElementEvent::BOUNDS_CHANGE); }});
    layer.addChild(piece);
    _liftedPieces.emplace_back(piece);
}

void MapLevelButtonFriends::arrange() {
    // Four slots have three gaps. From 0 to 90 degrees the step is 30 degrees when fully open and
    // 15 at a _state of 0.5. At 0 all icons lie on the first, and only that one is visible.
    const double step = (_angleEnd - _angleBegin) / (SLOTS - 1) * _state;
    double angle = _angleBegin;
    for (const Icon& icon : _icons) {
        // The sine is negated because y grows downwards on the screen, while angles run
        // anticlockwise.
        icon.view->setPosition(_distance * std::cos(angle), -_distance * std::sin(angle));
        icon.view->setVisible(&icon == &_icons.front() || _state != 0);
        angle += step;
    }
    announceBounds();
}

void MapLevelButtonFriends::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (touch && touch->phase == TouchPhase::hover) {
        _stateDelta = SPEED;
    } else if (!touch || ((touch->phase == TouchPhase::moved || ApplicationProperties::IS_MOBILE) &&
                          getBounds(nullptr).contains(touch->global))) {
        _stateDelta = -SPEED;
    }
}

void MapLevelButtonFriends::onIconTouch(TouchEvent& event) {
    auto* view = as<Sprite>(event.currentTarget());
    const Touch* touch = event.getTouch(view);
    // An icon is raised above its neighbours only once the fan is fully open; until then, and when
    // the pointer leaves, the plain order returns.
    stackIcons(touch && _state == 1 ? view : nullptr);

    if (touch && touch->phase == TouchPhase::ended && !touch->cancelled) {
        // The search always finds an icon, as this listener sits only on views in _icons, and
        // icons are not removed from it.
        const auto icon = std::ranges::find_if(_icons, [view](const Icon& other) { return other.view == view; });
        dispatchEvent(MapComponentEvent(icon->user.get()));
    }
}

void MapLevelButtonFriends::stackIcons(DisplayObject* top) {
    for (const Icon& icon : _icons) {
        // Sending each to the bottom in turn reverses them: A, B, C end as C, B, A from the
        // bottom, so the first friend lies on top.
        setChildIndex(icon.view, 0);
    }
    if (top) {
        setChildIndex(top, numChildren() - 1);
    }
}

void MapLevelButtonFriends::onGiftReceived(Event& event) {
    for (const Icon& icon : _icons) {
        Image* marker = icon.marker;
        if (icon.user.get() == event.currentTarget() && marker->visible() && !awaitsGift(*icon.user)) {
            // This must come before the shrinking tween, since it stops every tween of the heart,
            // and a beat left running would fight over the scale.
            as<Heart>(marker)->stopBeating();
            tween(marker, SHRINK_TIME).scale(0).onComplete({marker, [marker] { marker->setVisible(false); }});
        }
    }
}

} // namespace vavar
