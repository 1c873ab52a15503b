#pragma once

#include "gamePrototype/settings/EffectVO.h"
#include "runtime/base/Callback.h"

namespace vavar {
class Timeline;
}

namespace vavar::match3 {

class Assets;

/// Loads the files of the module's effects, converts its animation archives one after another,
/// and keeps their timelines by the archive's name and their own.
class AnimationsController {
public:
    /// The bundle that holds every item and obstacle.
    static constexpr std::string_view MONSTERS = "monsters";

    struct Conversion {
        /// The name of an archive that is in the asset store.
        std::string url;
        double scaleFactor = 1;
    };

    /// Starts with no timelines.
    static void init(Assets& assets);
    /// Drops the timelines and ends a conversion that is under way.
    static void unload();

    /// Where the file of an effect lies within the module's folder.
    [[nodiscard]] static std::string pathOf(const EffectVO& effect);
    static void loadBundles(std::span<const EffectVO> effects, std::string_view moduleFolder,
                            Callback<double> onProgress);
    /// Ignored while a conversion is under way. An archive that cannot be read gives no timelines.
    static void convertQueue(const std::vector<Conversion>& conversions, Callback<> onDone);

    [[nodiscard]] static bool hasBundle(std::string_view bundle);
    /// Null if there is no such timeline.
    [[nodiscard]] static Timeline* getAsset(std::string_view bundle, std::string_view timeline);
};

} // namespace vavar::match3
