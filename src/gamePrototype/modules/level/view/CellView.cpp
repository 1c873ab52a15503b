/*
 * Builds the clips and images of one cell and moves them through their stages as its layers, dust
 * or fruit change. An update stores the new state and starts a transition; when that sequence
 * ends, the clip's event calls a settle or growth handler, which rests the clip, starts the next
 * step or disposes of it. The stored state must therefore be set before a handler runs. Some of
 * the parts are placed in a companion container and not under this view.
 */
#include "gamePrototype/modules/level/view/CellView.h"

#include "gamePrototype/display/MathUtils.h"
#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/MonsterClip.h"
#include "jiv/JivEvent.h"
#include "runtime/motion/Tween.h"

namespace vavar::match3 {

namespace {

constexpr int OBSTACLE_LAYERS = 3;
constexpr int DUST_LAYERS = 2;
constexpr int LADYBUG_IDLES = 3;
constexpr Point OBSTACLE_CENTRE{38, 38};
constexpr Point TREE_CENTRE{CELL_SIZE, CELL_SIZE};
constexpr double FRUIT_SCALE = 0.5;
constexpr int THICK_ICE_LAYERS = 2;
constexpr double CRUST_BURST_SCALE = 1.5;
constexpr Seconds CRUST_BURST_TIME = 0.35;

struct Decoration {
    int id;
    std::string_view image;
    /// The side of the square that it covers, in cells.
    int square;
    // Added after the image has been centred in its square.
    Point offset;
};

constexpr std::array<Decoration, 4> DECORATIONS{{
    {Cell::CAKE, "cake", 2, {}},
    {Cell::CUP, "cup", 3, {}},
    {Cell::TREE, "tree", 2, {}},
    {Cell::FENCE, "fence", 1, {-5, -30}},
}};

// Builds sequence names: step 1 with "_Stop" gives "L1_Stop".
std::string atStep(int step, std::string_view suffix = {}) {
    return fmt::format("L{}{}", step, suffix);
}

/// A clip also reports the end of a still sequence, as it is put to rest on it.
bool isStill(std::string_view sequence) {
    // "L1_Stop" and "L2" are still, while "L0_Transformation" and "L1-2" are transitions.
    return sequence.ends_with("_Stop") || sequence.find_first_of("_-") == std::string_view::npos;
}

void disposeAndForget(Ref<JivClip>& clip) {
    // The field is cleared before the clip is disposed of, and the local reference keeps the clip
    // alive during the call. This matters because the settle handlers can be called from the
    // clip's own event.
    if (const Ref<JivClip> gone = std::exchange(clip, nullptr)) {
        gone->dispose();
    }
}

} // namespace

void CellView::init(const Cell& cell, DisplayObjectContainer& companion) {
    _cellType = cell.type;
    if (cell.dustLevel > 0) {
        _dust = addClip(Monsters::DUST, *this, HALF_CELL, &CellView::settleDust);
        // The level has to be stored before settleDust, which would take the initial 0 as used up
        // and dispose of the clip.
        _dustLevel = cell.dustLevel;
        settleDust();
    }
    if (cell.isObstacle()) {
        const bool isBerry = cell.type == CellType::BLOCK;
        _obstacle = addClip(isBerry ? Monsters::BLOCK : Monsters::LADY_BUG, isBerry ? companion : *this,
                            OBSTACLE_CENTRE, &CellView::settleObstacle);
        updateBlock(cell.value, false);
    }
    if (cell.isFrozen() && cell.value >= THICK_ICE_LAYERS) {
        _iceCrust = addImage("ice_crust", HALF_CELL, {0.5, 0.5});
        companion.addChild(_iceCrust);
    }
    // A cell with a counter gets a tree clip in place of a decoration.
    if (cell.blockCounter > 0) {
        _tree = addClip(Monsters::TREE, *this, TREE_CENTRE, &CellView::onFruitGrown);
        dressFruit(cell);
    } else {
        addDecoration(cell.blockGraphicId);
    }
}

void CellView::onDispose() {
    // A berry's clip is a child of the companion, so it is disposed of here explicitly.
    disposeAndForget(_obstacle);
    BaseSprite::onDispose();
}

Ref<JivClip> CellView::addClip(std::string_view timeline, DisplayObjectContainer& container, Point position,
                               EndHandler onEnd) {
    Ref<JivClip> clip = makeMonsterClip(timeline);
    clip->setPosition(position);
    clip->stopAtSequence("L0_Stop");
    container.addChild(clip);
    const auto onSequenceEnd = [this, onEnd](const JivEvent& event) {
        // Without this test, resting a clip would raise an end event whose handler rests it again.
        if (!isStill(event.data())) {
            (this->*onEnd)();
        }
    };
    clip->addEventListener(JivClip::EVENT_SEQUENCE_END, {this, onSequenceEnd});
    return clip;
}

void CellView::addDecoration(int id) {
    const auto* decoration = std::ranges::find(DECORATIONS, id, &Decoration::id);
    if (decoration == DECORATIONS.end()) {
        return;
    }
    const Ref<Image> image = addImage(decoration->image);
    const double side = CELL_SIZE * decoration->square;
    // The room is cut to whole units before it is halved: 11.6 becomes 11 and gives a margin of
    // 5.5. An image larger than its square gets a negative margin.
    const Point spareRoom{std::trunc(side - image->width()), std::trunc(side - image->height())};
    image->setPosition(spareRoom * 0.5 + decoration->offset);
    // It may reach over the items of other cells.
    image->setTouchable(false);
}

Point CellView::centre() const {
    return position() + (_tree ? TREE_CENTRE : HALF_CELL);
}

void CellView::playAnimation(std::string_view type) {
    if (_obstacle && type == RANDOM_IDLE) {
        const int choices = _cellType == CellType::LADYBUG ? LADYBUG_IDLES : 1;
        _obstacle->playSafe(atStep(_value, fmt::format("_Idle_{}", MathUtils::randRange(1, choices))));
    }
}

void CellView::updateBlock(int layers, bool animate) {
    if (!_obstacle) {
        return;
    }
    // Counts upwards as layers go: 3 layers give step 0, 1 gives step 2, and 0 gives step 3, at
    // which the clip is removed. More than 3 layers also show step 0.
    _value = std::max(0, OBSTACLE_LAYERS - layers);
    if (animate && _value > 0) {
        // The transition starts from the previous step: going to 2 layers sets the step to 1 and
        // plays "L0_Transformation", after which settleObstacle rests on "L1_Stop". Step 0 has no
        // earlier step, so it is settled at once.
        _obstacle->playSafe(atStep(_value - 1, "_Transformation"));
    } else {
        settleObstacle();
    }
}

void CellView::settleObstacle() {
    if (_value >= OBSTACLE_LAYERS) {
        disposeAndForget(_obstacle);
    } else {
        _obstacle->stopAtSequence(atStep(_value, "_Stop"));
    }
}

void CellView::updateFrozen(int layers) {
    if (_iceCrust && layers < THICK_ICE_LAYERS) {
        // The field is given up at once, so a further call cannot start a second burst; the
        // tween's callback holds the image until it is disposed of.
        const Ref<Image> crust = std::exchange(_iceCrust, nullptr);
        tween(crust, CRUST_BURST_TIME)
            .scale(CRUST_BURST_SCALE)
            .alpha(0)
            .ease(ease::sineOut)
            .onComplete({crust, &Image::dispose});
    }
}

void CellView::updateDust(int level) {
    if (_dust) {
        _dustLevel = level;
        // `level` is what remains after the change: 1 plays "L0_Transformation" and 0 plays
        // "L1_Transformation". The clip is removed only once the latter has ended.
        _dust->playSafe(atStep(DUST_LAYERS - level - 1, "_Transformation"));
    }
}

void CellView::settleDust() {
    if (_dustLevel == 0) {
        disposeAndForget(_dust);
    } else {
        _dust->stopAtSequence(atStep(DUST_LAYERS - _dustLevel, "_Stop"));
    }
}

void CellView::dressFruit(const Cell& cell) {
    // Colours beyond the ten placeholders are not shown.
    const std::size_t count = std::min(cell.treeColors.size(), TREE_PLACEHOLDERS.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto fruit = make<BaseSprite>();
        fruit->addImage(fmt::format("treefruit{}", cell.treeColors[i]))->setScale(FRUIT_SCALE);
        _tree->setReplacer(TREE_PLACEHOLDERS.at(i), fruit);
    }
}

void CellView::updateCounter(const Cell* cell, int charge) {
    if (!_tree) {
        return;
    }
    // A charge of 2 sets the stop step to 3. From step 1 the tree plays "L1-2", then "L2-3", and
    // rests on "L3".
    _treeStopStep = charge + 1;
    if (charge == 0) {
        // Without a cell the tree starts over with the fruit it already has.
        if (cell) {
            dressFruit(*cell);
        }
        _treeStep = 1;
    }
    growTree();
}

void CellView::growTree() {
    const std::string growth = atStep(_treeStep, fmt::format("-{}", _treeStep + 1));
    // A step for which the timeline has no growth sequence ends the growth early, and the tree
    // rests where it is.
    if (_treeStep < _treeStopStep && _tree->hasSequence(growth)) {
        _tree->play(growth);
    } else {
        _tree->stopAtSequence(atStep(_treeStep));
    }
}

void CellView::onFruitGrown() {
    ++_treeStep;
    growTree();
}

} // namespace vavar::match3
