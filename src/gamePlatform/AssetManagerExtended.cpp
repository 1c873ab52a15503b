/*
 * Adds animation archives to the asset library. A file is claimed if it is a zip that holds an
 * animation; its decoder then works until it reports completion, when the timelines are stored by
 * name and the loader's callback runs. Other files are left to be handled elsewhere.
 */
#include "gamePlatform/AssetManagerExtended.h"

#include "runtime/base/Log.h"
#include "runtime/io/Url.h"
#include "runtime/io/ZipArchive.h"

#include <algorithm>

namespace vavar {
namespace {

bool isAnimationArchive(const std::string& bytes) {
    // The signature is a cheap test that spares other files the listing of names.
    if (!bytes.starts_with(AssetManagerExtended::ZIP_SIGNATURE)) {
        return false;
    }
    const auto names = ZipArchive::listNames(bytes);
    return names && std::ranges::any_of(*names, [](const std::string& name) {
               return name.ends_with(AssetManagerExtended::JIV_EXTENSION);
           });
}

} // namespace

void AssetManagerExtended::addJiv(const std::string& name, Timeline* timeline) {
    logAddition("jiv", name, mJivs.contains(name));
    // A timeline of the same name is replaced.
    mJivs[name] = timeline;
}

Timeline* AssetManagerExtended::getJiv(std::string_view name) const {
    const auto found = mJivs.find(name);
    return found == mJivs.end() ? nullptr : found->second.get();
}

void AssetManagerExtended::purge() {
    AssetLibrary::purge();
    _decoders.clear();
    mJivs.clear();
}

bool AssetManagerExtended::claimFile(const std::string& address, const std::string& bytes, Callback<> done) {
    if (!isAnimationArchive(bytes)) {
        return false;
    }
    // The list keeps the decoder alive until onDecoded removes it.
    JivDecoder* decoder = _decoders.emplace_back(make<JivDecoder>());
    // Listening starts before decoding, so the completion cannot be missed.
    decoder->addEventListener(Event::COMPLETE, {this, [this, decoder, address, done = std::move(done)] {
                                                    onDecoded(*decoder, address);
                                                    done();
                                                }});
    decoder->decodeBytes(bytes);
    return true;
}

void AssetManagerExtended::onDecoded(JivDecoder& decoder, const std::string& address) {
    if (!decoder.isSuccess()) {
        logWarning("Error while decoding JIV: {}", address);
    }
    const Timelines& timelines = decoder.results();
    for (Timeline* timeline : timelines) {
        // A lone timeline goes by its file's name; several from one archive need their own ids to
        // stay apart.
        addJiv(timelines.size() == 1 ? fileNameOf(address) : timeline->id(), timeline);
    }
    // This comes last, since the decoder and its results are still in use above.
    std::erase(_decoders, &decoder);
}

} // namespace vavar
