/*
 * Builds elements and filters from descriptions held by the `UIManager`. `createUiElementByKey`
 * fetches the stored description and the constructor for a key, merges in the caller's additions
 * and runs the constructor. The filter functions are such constructors themselves, and read their
 * settings from the description's "properties".
 */
#include "gamePlatform/ui/UIFactory.h"

#include "common/utils/mergeObjects.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/ui/BitmapFilters.h"
#include "runtime/base/Errors.h"
#include "runtime/display/ColorMatrixFilter.h"

namespace vavar {

namespace {

/// What the settings leave out keeps the filter's own default.
void readGlow(const UIData& settings, BitmapGlowFilter& filter) {
    // The fallbacks are the filter's current values, so a shadow without these settings keeps its
    // own blur of 4 and strength of 1, where a plain glow has 6 for each.
    filter.color = settings.readColor("color", filter.color);
    filter.alpha = settings.readNumber("alpha", filter.alpha);
    filter.blurX = settings.readNumber("blurX", filter.blurX);
    filter.blurY = settings.readNumber("blurY", filter.blurY);
    filter.strength = settings.readNumber("strength", filter.strength);
    filter.quality = toInt32(settings.readNumber("quality", filter.quality));
    filter.inner = settings.readBoolean("inner");
    filter.knockout = settings.readBoolean("knockout");
}

} // namespace

UIFactory& UIFactory::inst() {
    static UIFactory factory;
    return factory;
}

// Wraps the members as a description does, so the result can serve as `appendData`.
Value UIFactory::properties(std::initializer_list<Member> members) {
    return Value::object({{std::string(UIData::PROPERTIES), Value::object(members)}});
}

IFactoryAdapter& UIFactory::adapter() const {
    if (!_adapter) {
        throw Error("UIFactory: no adapter is installed!");
    }
    return *_adapter;
}

Ref<Object> UIFactory::createUiElementByKey(std::string_view key, const Value& appendData) const {
    // Static, because `description` below refers to it when nothing is stored for the key.
    static const Value NO_DESCRIPTION = Value::object();
    const UIManager& registry = UIManager::inst();
    const Value* stored = registry.getDataByKey(key);
    const Value& description = stored ? *stored : NO_DESCRIPTION;
    const UIManager::Constructor* construct = registry.getConstructorByKey(key);
    if (!construct) {
        // Without a constructor the caller gets a plain, empty object and not null.
        return make<Object>();
    }
    // The merge is skipped when there is nothing to add, and the constructor then reads the stored
    // description itself.
    return appendData.hasValue() ? (*construct)(mergeObjects(description, appendData)) : (*construct)(description);
}

// Asks for a description, not for a constructor, so a key that fails here may still be one that
// `createUiElementByKey` can build from an empty description.
bool UIFactory::hasKey(std::string_view key) const {
    return UIManager::inst().getDataByKey(key) != nullptr;
}

Ref<Object> UIFactory::createGlowFilter(const Value& description) {
    const auto filter = make<BitmapGlowFilter>();
    readGlow(UIData(description[UIData::PROPERTIES]), *filter);
    return filter;
}

Ref<Object> UIFactory::createTextFilterShadow(const Value& description) {
    const UIData settings(description[UIData::PROPERTIES]);
    const auto filter = make<BitmapShadowFilter>();
    readGlow(settings, *filter);
    filter->distance = settings.readNumber("distance", filter->distance);
    filter->angle = settings.readNumber("angle", filter->angle);
    filter->hideObject = settings.readBoolean("hideObject");
    return filter;
}

Ref<Object> UIFactory::createFragmentColorMatrix(const Value& description) {
    const UIData settings(description[UIData::PROPERTIES]);
    const auto filter = make<ColorMatrixFilter>();
    // A setting that is left out is passed on as 0.
    filter->adjustBrightness(settings.readNumber("brightness", 0));
    filter->adjustContrast(settings.readNumber("contrast", 0));
    filter->adjustHue(settings.readNumber("hue", 0));
    filter->adjustSaturation(settings.readNumber("saturation", 0));
    return filter;
}

} // namespace vavar
