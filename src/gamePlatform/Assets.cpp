/*
 * Keeps one asset store per thread and forwards media lookups to it. Addresses gather in batches
 * until `loadQueue`, which creates the store on its first call, empties the batches into it and
 * starts the loading. Property files go to `PropertyFiles` instead, so they can be added and read
 * before any store exists.
 */
#include "gamePlatform/Assets.h"

#include "gamePlatform/AssetManagerExtended.h"
#include "gamePlatform/utils/PropertyFiles.h"

namespace vavar {
namespace {

struct State {
    Ref<AssetManagerExtended> store;
    std::vector<std::vector<std::string>> batches;
    bool keepAtlasXmls = false;
};

// Another thread does not see this store: a lookup there throws until that thread has called
// `loadQueue` itself.
thread_local State state;

AssetManagerExtended& store() {
    if (!state.store) {
        throw Error("Assets cannot be read before the first loadQueue");
    }
    return *state.store;
}

} // namespace

void Assets::addProperties(std::string_view name, std::string_view bytes) {
    PropertyFiles::add(name, bytes);
}

const Properties* Assets::getProperties(std::string_view name) {
    return PropertyFiles::find(name);
}

void Assets::enqueue(std::vector<std::string> addresses) {
    state.batches.push_back(std::move(addresses));
}

void Assets::loadQueue(Callback<> onComplete, Callback<double> onProgress) {
    if (!state.store) {
        state.store = make<AssetManagerExtended>(TextureOptions{.mipmaps = true});
    }
    // The flag waits in `state` and is handed over here because it may be set before the store
    // exists.
    store().setKeepAtlasXmls(state.keepAtlasXmls);
    store().setVerbose(true);

    // Batches leave from the back, while the addresses inside one keep their order: recording {a,
    // b} and then {c} enqueues c, a, b.
    for (; !state.batches.empty(); state.batches.pop_back()) {
        for (const std::string& address : state.batches.back()) {
            store().enqueue(address);
        }
    }
    store().loadQueue(
        {state.store, [onComplete = std::move(onComplete), onProgress = std::move(onProgress)](double ratio) {
             onProgress(ratio);
             if (ratio == 1) {
                 onComplete();
             }
         }});
}

Texture* Assets::getTexture(std::string_view name) {
    return store().getTexture(name);
}

std::vector<Ref<Texture>> Assets::getTextures(std::string_view prefix) {
    return store().getTextures(prefix);
}

TextureAtlas* Assets::getTextureAtlas(std::string_view name) {
    return store().getTextureAtlas(name);
}

Timeline* Assets::getJivTimeline(std::string_view name) {
    return store().getJiv(name);
}

Sound* Assets::getSound(std::string_view name) {
    return store().getSound(name);
}

const Value* Assets::getObject(std::string_view name) {
    return store().getObject(name);
}

Xml Assets::getXml(std::string_view name) {
    return store().getXml(name);
}

void Assets::disposeTexture(const std::string& name) {
    store().removeTexture(name);
}

void Assets::setKeepAtlasXmls(bool keep) {
    state.keepAtlasXmls = keep;
}

bool Assets::verbose() {
    return state.store && state.store->verbose();
}

// Resets the atlas XML flag to false too, and lookups throw again until the next `loadQueue`.
// Property files are not touched here.
void Assets::release() {
    state = {};
}

} // namespace vavar
