#pragma once

#include "gamePlatform/display/ui/view/UIComponent.h"
#include "gamePrototype/display/ILevelFrame.h"

#include <array>

namespace vavar {

class GamePrototypeBackground;
class IGamePrototype;
class KeyboardEvent;

/// The frame of the level screen: the holders that the match-3 module puts the board, the goals and
/// the booster buttons into, and the moves and stars beside them. An upright screen shows a band
/// above and below the board, a wide one a column on either side. Both sets always exist, so turning
/// the screen in mid-play rebuilds nothing.
class GameContainer final : public UIComponent, public match3::ILevelFrame {
public:
    static constexpr int TOP_HEIGHT = 130;
    static constexpr int BOTTOM_HEIGHT = 120;
    /// The side of the square that is always kept free for the board.
    static constexpr int FIELD_SIZE = 650;
    static constexpr int MAX_PROGRES = 3;

    /// The frame that levels are played in. Its first reader makes it, and it lasts until disposed.
    [[nodiscard]] static GameContainer& current();
    static void disposeCurrent();
    /// Shows the frame while a level is open, and takes it off the screen when the level closes,
    /// however it was left. Hiding makes no frame.
    static void showCurrent(bool shown);
    /// Frames that are made from now on put themselves, invisible, at the bottom of this holder.
    static void setContainer(DisplayObjectContainer* holder);

    using UIComponent::UIComponent;

    [[nodiscard]] DisplayObjectContainer* gamePlaceholder() const override { return _main; }
    [[nodiscard]] DisplayObjectContainer* overPlaceholder() const override { return _overHolder; }
    [[nodiscard]] DisplayObjectContainer* blockPlaceholder() const { return _blockHolder; }
    [[nodiscard]] DisplayObjectContainer* boostersPlaceholderHor() const override { return _landscape.boosters; }
    [[nodiscard]] DisplayObjectContainer* boostersPlaceholderVer() const override { return _portrait.boosters; }
    [[nodiscard]] DisplayObjectContainer* targetsHor() const override { return _landscape.targets; }
    [[nodiscard]] DisplayObjectContainer* targetsVer() const override { return _portrait.targets; }

    [[nodiscard]] bool isPortrait() const override;
    /// The point is one of the landscape column; the portrait row is that column on its side.
    [[nodiscard]] Point getTargetsLocalToGlobal(Point point) const override;
    [[nodiscard]] Point getStarLocalToGlobal() const override;

    void setProgres(int step) override;
    void closeButtonClick() override;

    void needResize() { onResize(); }
    void onResize() override;

    /// The match-3 module draws into the holders by itself, so these have nothing to do.
    void addGameMenu() {}
    void setGameScene(IGamePrototype* /*scene*/, GamePrototypeBackground* /*background*/) {}

private:
    /// What one orientation shows around the board.
    struct Dashboard {
        Ref<UIComponent> progresHolder;
        std::array<Ref<UIComponent>, MAX_PROGRES + 1> progres;
        Ref<UIComponent> targets;
        Ref<UIComponent> boosters;
    };

    void construct() override;
    void onDispose() override;

    void buildPortrait();
    void buildLandscape();
    static void buildProgres(Dashboard& dashboard, UIComponent& parent, std::string_view align);
    void sizeEdges(Size frame);
    void onKeyDown(KeyboardEvent& event);

    Ref<UIComponent> _main;
    Ref<UIComponent> _top;
    Ref<UIComponent> _left;
    Ref<UIComponent> _right;
    Ref<UIComponent> _bottom;
    Dashboard _portrait;
    Dashboard _landscape;
    Ref<Sprite> _overHolder;
    Ref<Sprite> _blockHolder;
};

} // namespace vavar
