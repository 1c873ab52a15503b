/*
 * Loads effect archives and turns them into timelines that are looked up by bundle and name. A
 * registry made by init for the current thread holds the shared state: loadBundles queues files in
 * its Assets, and convertQueue decodes their bytes one archive after another. Results are stored
 * under the conversion's url, which is the bundle name that getAsset expects. After unload,
 * lookups answer null, while loading and converting throw.
 */
#include "gamePrototype/display/AnimationsController.h"

#include "gamePrototype/display/Assets.h"
#include "jiv/JivDecoder.h"
#include "runtime/base/Errors.h"

#include <deque>

namespace vavar::match3 {

namespace {

// std::less<> allows lookup by string_view without building a std::string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// All that the controller knows between `init` and `unload`.
class Registry final : public Object {
public:
    explicit Registry(Assets& store) : assets(&store) {}

    void convert(const std::vector<AnimationsController::Conversion>& conversions, Callback<> onDone) {
        if (!_decoder) {
            _queue.assign(conversions.begin(), conversions.end());
            _onDone = std::move(onDone);
            convertNext();
        }
    }

    Ref<Assets> assets;
    ByName<ByName<Ref<Timeline>>> bundles;

private:
    void convertNext() {
        if (_queue.empty()) {
            // The callback leaves the field before it is called, so it may start another
            // conversion that stores its own. An empty list gets here at once.
            std::exchange(_onDone, nullptr)();
            return;
        }
        const std::string* bytes = assets->getBytes(_queue.front().url);
        _decoder = make<JivDecoder>();
        // Listening begins before decoding, so a completion raised inside decodeBytes would still
        // be caught.
        _decoder->addEventListener(Event::COMPLETE, {this, &Registry::onConverted});
        _decoder->decodeBytes(bytes ? *bytes : std::string{}, _queue.front().scaleFactor);
    }

    void onConverted() {
        for (const Ref<Timeline>& timeline : _decoder->results()) {
            bundles[_queue.front().url][timeline->id()] = timeline;
        }
        _decoder.reset();
        // Removed only now, because the entry's url names the bundle above. With a and b queued, a
        // is stored and removed, b follows, and then onDone runs.
        _queue.pop_front();
        convertNext();
    }

    std::deque<AnimationsController::Conversion> _queue;
    Ref<JivDecoder> _decoder;
    Callback<> _onDone;
};

thread_local Ref<Registry> currentRegistry;

Registry& registry() {
    if (!currentRegistry) {
        throw Error("AnimationsController is not initialised");
    }
    return *currentRegistry;
}

} // namespace

void AnimationsController::init(Assets& assets) {
    currentRegistry = make<Registry>(assets);
}

void AnimationsController::unload() {
    currentRegistry.reset();
}

std::string AnimationsController::pathOf(const EffectVO& effect) {
    return (effect.isAnimation() ? "animations/" : "particle/") + effect.path;
}

void AnimationsController::loadBundles(std::span<const EffectVO> effects, std::string_view moduleFolder,
                                       Callback<double> onProgress) {
    Assets& assets = *registry().assets;
    for (const EffectVO& effect : effects) {
        // No separator is added, so moduleFolder has to bring its own: "level/" and an animation
        // with path "hit" give "level/animations/hit".
        assets.enqueue(std::string(moduleFolder) + pathOf(effect));
    }
    assets.loadQueue(std::move(onProgress));
}

void AnimationsController::convertQueue(const std::vector<Conversion>& conversions, Callback<> onDone) {
    registry().convert(conversions, std::move(onDone));
}

bool AnimationsController::hasBundle(std::string_view bundle) {
    return currentRegistry && currentRegistry->bundles.contains(bundle);
}

Timeline* AnimationsController::getAsset(std::string_view bundle, std::string_view timeline) {
    // Asked first because registry() throws when there is no registry; this way that case gives
    // null, just as an unknown bundle does.
    if (!hasBundle(bundle)) {
        return nullptr;
    }
    const auto& timelines = registry().bundles.find(bundle)->second;
    const auto found = timelines.find(timeline);
    // The registry keeps the reference, so a caller that holds the timeline beyond unload needs
    // one of its own.
    return found == timelines.end() ? nullptr : found->second.get();
}

} // namespace vavar::match3
