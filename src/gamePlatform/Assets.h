#pragma once

#include "runtime/assets/TextureAtlas.h"
#include "runtime/audio/Sound.h"
#include "runtime/base/Value.h"
#include "runtime/timeline/Timeline.h"

namespace vavar {

class Properties;

/// The one store through which the platform reaches its packaged media. An asset is named by its
/// file name without folder, extension and query; a picture of an atlas by its name there.
class Assets {
public:
    static void addProperties(std::string_view name, std::string_view bytes);
    /// Null for a name that was never added.
    [[nodiscard]] static const Properties* getProperties(std::string_view name);

    /// Records the addresses as one batch. Nothing loads yet.
    static void enqueue(std::vector<std::string> addresses);
    static void enqueue(const std::string& address) { enqueue(std::vector{address}); }

    /// Loads the recorded batches, the latest first. Calls may overlap, and each completes once,
    /// after its progress has reached 1. A file that cannot be loaded is logged and skipped.
    static void loadQueue(Callback<> onComplete, Callback<double> onProgress = {});

    /// These give null (or an empty `Xml`) for an unknown name, and throw before the first
    /// `loadQueue`.
    [[nodiscard]] static Texture* getTexture(std::string_view name);
    [[nodiscard]] static std::vector<Ref<Texture>> getTextures(std::string_view prefix);
    [[nodiscard]] static TextureAtlas* getTextureAtlas(std::string_view name);
    [[nodiscard]] static Timeline* getJivTimeline(std::string_view name);
    [[nodiscard]] static Sound* getSound(std::string_view name);
    [[nodiscard]] static const Value* getObject(std::string_view name);
    [[nodiscard]] static Xml getXml(std::string_view name);

    /// The pixels go once no image draws them any more.
    static void disposeTexture(const std::string& name);

    /// Applies from the next `loadQueue`.
    static void setKeepAtlasXmls(bool keep);
    /// True once the store exists.
    [[nodiscard]] static bool verbose();

    /// Lets go of the store and of what was recorded, for the end of a run.
    static void release();
};

} // namespace vavar
