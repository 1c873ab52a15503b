/*
 * Connects the element factory to the game's assets, sounds and translations. The display object
 * getters look an asset up by key, log the key if nothing is found, and pass the result on to the
 * object's constructor.
 */
#include "gamePlatform/ui/UIFactoriesAdapter.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/display/ui/data/UIData.h"
#include "gamePlatform/managers/SoundManager.h"
#include "gamePlatform/ui/TiledBatch.h"
#include "gamePlatform/utils/translate.h"
#include "jiv/JivClip.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/display/Scale9Image.h"

namespace vavar {

namespace {

constexpr std::string_view TRANSLATION_SEPARATOR = "::";

/// The error that follows does not say which asset it was.
template <class Asset>
Asset reportIfMissing(Asset asset, std::string_view key) {
    // Only logs: the empty asset is passed on, and the constructor that receives it has to deal
    // with it.
    if (!asset) {
        logError("UIFactoriesAdapter: ERROR! No asset is named '{}'!", key);
    }
    return asset;
}

} // namespace

UIFactoriesAdapter& UIFactoriesAdapter::current() {
    static UIFactoriesAdapter adapter;
    return adapter;
}

// A missing texture is not logged here, since null is a valid answer to this call.
Ref<Texture> UIFactoriesAdapter::getTexture(std::string_view key) {
    return Assets::getTexture(key);
}

Ref<DisplayObject> UIFactoriesAdapter::getImage(std::string_view key) {
    return make<Image>(reportIfMissing(getTexture(key), key));
}

Ref<DisplayObject> UIFactoriesAdapter::getTiledImage(std::string_view key) {
    return make<TiledBatch>(reportIfMissing(getTexture(key), key));
}

Ref<DisplayObject> UIFactoriesAdapter::get9ScaleImage(std::string_view key, const Rectangle& grid) {
    return make<Scale9Image>(reportIfMissing(getTexture(key), key), grid);
}

Ref<DisplayObject> UIFactoriesAdapter::getAnimation(const UIData& record) {
    const std::string key = record.readString("properties/asset_key");
    const auto clip = make<JivClip>(reportIfMissing(Assets::getJivTimeline(key), key));
    clip->setLoop(record.readBoolean("properties/loop"));
    return clip;
}

void UIFactoriesAdapter::playByKey(std::string_view key, int repeat) {
    SoundManager::getInstance().playByKey(key, repeat);
}

std::string UIFactoriesAdapter::translate(std::string_view text) {
    // "Menu::Play" is looked up as "menu" and "play". A text with no separator, or with two of
    // them, does not give exactly two parts and comes back with its original case.
    const auto parts = split(toLower(text), TRANSLATION_SEPARATOR);
    return parts.size() == 2 ? vavar::translate(parts[0], parts[1]) : std::string(text);
}

} // namespace vavar
