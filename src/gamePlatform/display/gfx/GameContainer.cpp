/*
 * Builds the level frame once, with a dashboard for each orientation, and from then on only
 * resizes its holders to suit the screen. current() makes the frame and holds it by a manual
 * reference, which onDispose() gives back; the pointers at file level are weak and keep nothing
 * alive. setContainer() has to come before the frame is made, because construct() looks for the
 * holder just once. onResize() works out a size in the frame's own units, sizes the edges, and
 * then scales the whole to the screen.
 */
#include "gamePlatform/display/gfx/GameContainer.h"

#include "gamePlatform/display/ui/TopPanelComponentEvent.h"
#include "gamePlatform/ui/UIController.h"
#include "gamePlatform/ui/UIEvents.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/base/Errors.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/input/KeyboardEvent.h"

namespace vavar {
namespace {

constexpr std::string_view HOLDER_KEY = "layout";
constexpr std::string_view MOVES_KEY = "F_moves";
constexpr Size TOP_BUTTONS_SIZE{650, 120};
constexpr Size COLUMN_SIZE{100, 550};
constexpr Point STAR_POINT{50, 50};
constexpr int TOGGLE_COLUMNS_KEY = 'H';

Weak<GameContainer> currentFrame;
Weak<DisplayObjectContainer> frameHolder;

// Throws rather than returning null, so the builders below chain calls on the result without
// checking it.
Ref<UIComponent> build(std::string_view key, std::initializer_list<Member> properties) {
    Ref<UIComponent> element = UIFactory::inst().createViewElement(key, UIFactory::properties(properties));
    if (!element) {
        throw FatalError(fmt::format("The interface description has no element '{}'", key));
    }
    return element;
}

Ref<UIComponent> addHolder(UIComponent& parent, std::string name, std::initializer_list<Member> properties) {
    Ref<UIComponent> holder = build(HOLDER_KEY, properties);
    holder->setName(std::move(name));
    parent.addChild(holder);
    return holder;
}

Value described(Size size) {
    return Value::object({{"width", size.width}, {"height", size.height}});
}

/// The frame's size in its own units: the screen's shape, around the field and its bands.
Size frameSizeFor(Size screen, bool portrait) {
    constexpr double FIELD = GameContainer::FIELD_SIZE;
    const double ratio = screen.height / screen.width;
    if (!portrait) {
        // A low screen is enlarged to the field's height with its shape kept: 800 by 500 gives
        // 1040 by 650, while 1600 by 900 stays as it is.
        const double height = std::max(screen.height, FIELD);
        return {height / ratio, height};
    }
    // This is the height left for the board if the frame were just as wide as the field. A ratio
    // of 2 leaves 1050, so the width stays 650 and the height is 1300. A ratio of 1.2 leaves only
    // 530, so the width grows to about 797 and the height to about 957, which leaves some 707
    // between the bands.
    const double betweenBands = ratio * FIELD - GameContainer::TOP_HEIGHT - GameContainer::BOTTOM_HEIGHT;
    const double width = betweenBands >= FIELD ? FIELD : FIELD * FIELD / betweenBands;
    return {width, ratio * width};
}

} // namespace

GameContainer& GameContainer::current() {
    if (!currentFrame) {
        const auto frame = make<GameContainer>();
        // Held by hand, since a static Ref would let go of it only after the display has gone.
        frame->retain();
        currentFrame = frame;
    }
    return *currentFrame.get();
}

void GameContainer::disposeCurrent() {
    // The strong reference keeps the frame alive through dispose(), since onDispose() lets go of
    // the one taken in current().
    if (const Ref<GameContainer> frame = currentFrame.lock()) {
        frame->dispose();
    }
}

void GameContainer::showCurrent(bool shown) {
    if (shown) {
        current().setVisible(true);
    } else if (const Ref<GameContainer> frame = currentFrame.lock()) {
        frame->setVisible(false);
    }
}

void GameContainer::setContainer(DisplayObjectContainer* holder) {
    frameHolder = holder;
}

void GameContainer::construct() {
    _debugLocked = true;
    setVisible(false);
    if (frameHolder) {
        frameHolder->addChildAt(this, 0);
    }

    _main = addHolder(*this, "levelFrame", {{"clipContent", true}});
    _top = addHolder(*_main, "top", {{"align", "C,T"}});
    _left = addHolder(*_main, "left", {{"align", "L,M"}});
    _right = addHolder(*_main, "right", {{"align", "R,M"}});
    _bottom = addHolder(*_main, "bottom", {{"align", "C,B+10"}});
    buildPortrait();
    buildLandscape();
    // Both dashboards must exist by now, because setProgres() fills the star holders of each.
    setProgres(0);

    // Added after the four edges, so that it lies above them. The block holder goes into the frame
    // itself instead, above all of the main holder and outside its scale.
    _overHolder = _main->addNew<Sprite>();
    _overHolder->setTouchable(false);
    _blockHolder = addNew<Sprite>();
    _blockHolder->setTouchable(false);
    // Has to follow the creation of the over holder, without which onResize() returns at once.
    onResize();

    if (DisplayEngine* engine = DisplayEngine::current()) {
        engine->stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &GameContainer::onKeyDown});
    }
}

void GameContainer::buildPortrait() {
    const auto topButtons = addHolder(
        *_top, "topButtons", {{"size", described(TOP_BUTTONS_SIZE)}, {"align", "C,T"}, {"hideInHorizontal", true}});
    topButtons->addChild(build(MOVES_KEY, {{"align", "L+5,T+5"}}));
    buildProgres(_portrait, *topButtons, "L+120,T+15");
    _portrait.targets = addHolder(*topButtons, "targetsTop", {{"align", "R+10,T+5"}});
    _portrait.boosters =
        addHolder(*_bottom, "bottomButtons",
                  {{"arrange", "horizontal"}, {"gap", 0}, {"align", "L,B-10"}, {"hideInHorizontal", true}});
}

void GameContainer::buildLandscape() {
    const auto leftButtons = addHolder(*_left, "leftButtons",
                                       {{"size", described(COLUMN_SIZE)}, {"align", "C,M"}, {"hideInVertical", true}});
    leftButtons->addChild(build(MOVES_KEY, {{"align", "C,T-40"}}));
    buildProgres(_landscape, *leftButtons, "C,T+70");
    _landscape.targets = addHolder(*leftButtons, "targets", {{"align", "C,T+170"}});

    const auto rightHolder = addHolder(*_right, "rightHolder",
                                       {{"size", described(COLUMN_SIZE)}, {"align", "C,M"}, {"hideInVertical", true}});
    _landscape.boosters =
        addHolder(*rightHolder, "boosters", {{"arrange", "vertical"}, {"gap", 5}, {"align", "C,T-40"}});
}

void GameContainer::buildProgres(Dashboard& dashboard, UIComponent& parent, std::string_view align) {
    dashboard.progresHolder = addHolder(parent, "progresHolder", {{"align", align}});
    // The star elements are all made here but not attached; setProgres() attaches one at a time.
    for (std::size_t step = 0; step < dashboard.progres.size(); ++step) {
        const std::string key = fmt::format("F_progres{}", step);
        dashboard.progres[step] = build(key, {{"align", "C,T"}});
        dashboard.progres[step]->setName(key);
    }
}

void GameContainer::onDispose() {
    // Star elements that are not on show have no parent, so disposing of the frame's children
    // would not reach them.
    for (const Dashboard* dashboard : {&_portrait, &_landscape}) {
        for (const Ref<UIComponent>& stars : dashboard->progres) {
            stars->dispose();
        }
    }
    UIComponent::onDispose();
    // Only the current frame carries the extra reference from current(). Releasing it comes last,
    // as it may be the final one and no member may be touched afterwards.
    if (currentFrame.get() == this) {
        currentFrame = nullptr;
        release();
    }
}

bool GameContainer::isPortrait() const {
    return UIController::inst().isVertical();
}

Point GameContainer::getTargetsLocalToGlobal(Point point) const {
    // Brings the layout up to date first, so that the conversion does not use positions from
    // before a resize. In portrait, a point of {10, 120} in the column is looked up as {120, 10}
    // in the row.
    _main->validate();
    return isPortrait() ? _portrait.targets->localToGlobal({point.y, point.x})
                        : _landscape.targets->localToGlobal(point);
}

Point GameContainer::getStarLocalToGlobal() const {
    _main->validate();
    return (isPortrait() ? _portrait : _landscape).progresHolder->localToGlobal(STAR_POINT);
}

void GameContainer::setProgres(int step) {
    // Steps out of range are clamped to the four elements there are: -1 shows the first and 5 the
    // last. Both orientations are changed, so turning the screen shows the same progress.
    const auto shown = static_cast<std::size_t>(std::clamp(step, 0, MAX_PROGRES));
    for (const Dashboard* dashboard : {&_portrait, &_landscape}) {
        dashboard->progresHolder->removeChildren();
        dashboard->progresHolder->addChild(dashboard->progres[shown]);
    }
}

void GameContainer::closeButtonClick() {
    if (DisplayEngine* engine = DisplayEngine::current()) {
        engine->stage().dispatchEvent(TopPanelComponentEvent(TopPanelComponentEvent::CLOSE_BUTTON_CLICK));
    }
}

void GameContainer::onResize() {
    const Rectangle& screen = UIController::inst().screen();
    // Calls that come before construct() has made its holders are ignored. An empty screen has no
    // ratio to work with and could divide by zero.
    if (!_overHolder || screen.isEmpty()) {
        return;
    }
    const Size frame = frameSizeFor(screen.size(), isPortrait());
    // Taken before the size is set, for the comparison at the end.
    const Size before = _main->size();
    setSize(frame.width, frame.height);
    _main->setSize(frame.width, frame.height);
    sizeEdges(frame);

    // An element goes back to its described scale at every resize, so the description has to change.
    const double scale = screen.width / frame.width;
    // One scale serves both axes because the frame has the screen's shape: 500 by 1000 makes a
    // frame of 650 by 1300, scaled by about 0.77. It must be in the description before the resize
    // event goes out.
    _main->config()->setProperty("scaleX", scale);
    _main->config()->setProperty("scaleY", scale);
    _main->dispatchEvent(UIResizeEvent());

    // A screen that changes size but not shape may leave the frame as it was: 500 by 1000 and 600
    // by 1200 both give 650 by 1300, and then only the scale differs.
    if (frame != before) {
        _main->dispatchEventWith(Event::RESIZE);
    }
}

void GameContainer::sizeEdges(Size frame) {
    const bool portrait = isPortrait();
    // The edges of the other orientation shrink to nothing and clip their content, which keeps it
    // out of sight. Those in use are not clipped, so their elements may overhang. A landscape
    // frame 1600 wide gets columns of 475.
    _top->setSize(frame.width, portrait ? TOP_HEIGHT : 0);
    _bottom->setSize(frame.width, portrait ? BOTTOM_HEIGHT : 0);
    _top->setClipContent(!portrait);
    _bottom->setClipContent(!portrait);
    for (UIComponent* column : {_left.get(), _right.get()}) {
        column->setSize(portrait ? 0 : (frame.width - FIELD_SIZE) / 2, frame.height);
        column->setClipContent(portrait);
    }
}

void GameContainer::onKeyDown(KeyboardEvent& event) {
    if (event.ctrlKey() && event.shiftKey() && event.keyCode() == TOGGLE_COLUMNS_KEY) {
        // The left column decides for both, so the two cannot get out of step here.
        const bool visible = !_left->visible();
        _left->setVisible(visible);
        _right->setVisible(visible);
    }
}

} // namespace vavar
