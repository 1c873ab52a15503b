/*
 * Rebuilds the whole look of a level button at each refresh: a picture chosen by the number of
 * stars, the level's number over it and, for the current level, running particles. All of it hangs
 * on one holder, which is either a child of the button or an element of the map itself. The old
 * holder is therefore disposed by hand before a new one is made.
 */
#include "game/map/MapLevelButton.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/display/map/Map.h"
#include "runtime/input/ImageButton.h"
#include "runtime/io/Xml.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/text/TextField.h"

namespace vavar::garden {
namespace {

/// Counted from the button's own layer.
constexpr int CURRENT_LAYER = 2;
constexpr double NUMBER_BOX = 256;
constexpr double NUMBER_DROP = 22;

struct Magic {
    std::string_view definition;
    std::string_view texture;
};

constexpr Magic MAGIC[] = {{"jar", "jar_texture"}, {"jar2", "jar2_texture"}};

// Passed is tested first, so a level that is both passed and current gets the passed font.
const char* fontOf(MapLevelButtonState state) {
    if (isPassed(state)) {
        return "mapFont1";
    }
    return isCurrent(state) ? "mapFont2" : "mapFont3";
}

void addMagic(Sprite& holder) {
    for (const Magic& magic : MAGIC) {
        const ParticleDefinition definition = *ParticleDefinition::read(Assets::getXml(magic.definition));
        holder.addNew<ParticleSystem>(definition, Assets::getTexture(magic.texture))->start();
    }
}

} // namespace

void MapLevelButton::refreshButton() {
    // The current level's holder belongs to the map and not to this button, so it would stay there
    // beside the new one.
    if (_holder) {
        _holder->dispose();
    }
    _holder = make<Sprite>();
    addButton();
    addNumber();

    if (isCurrent(state())) {
        addMagic(*_holder);
        _holder->setName(std::string(MapElementType::BUTTON_CURRENT));
        // Outside the button the holder no longer inherits its position, so it takes it over.
        _holder->setPosition(position());
        map()->addElement(_holder, MapElementType::BUTTON_CURRENT, layer() + CURRENT_LAYER);
    } else {
        addChild(_holder);
    }
    dispatchEventWith(Event::CHANGE);
}

void MapLevelButton::onDispose() {
    // Disposing of the button alone would not reach a holder that was added to the map.
    if (_holder) {
        _holder->dispose();
    }
    vavar::MapLevelButton::onDispose();
}

void MapLevelButton::addButton() {
    // Two stars give "mapStar2".
    const std::string picture = "mapStar" + std::to_string(level()->starsNum());
    const Ref<ImageButton> button = createButton(picture);
    button->setName("level_" + level()->proto()->ident());
    button->picture().setName(picture);
    button->picture().setSmoothing(Smoothing::trilinear);
    button->alignPivot();
    _holder->addChild(button);
}

void MapLevelButton::addNumber() {
    const TextFormat format{.font = fontOf(state()), .size = TextFormat::NATIVE_SIZE, .color = WHITE};
    const auto label = _holder->addNew<TextField>(NUMBER_BOX, NUMBER_BOX, level()->proto()->ident(), format);
    // The number lies over the picture and would otherwise catch the touches meant for the button.
    label->setTouchable(false);
    label->alignPivot();
    label->setY(NUMBER_DROP);
}

} // namespace vavar::garden
