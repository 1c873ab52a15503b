/*
 * Turns the text of a level file into a configuration that keeps the whole JSON object and looks
 * up the star scores when asked.
 */
#include "gamePlatform/data/level/LevelPrototypeConfigJSON.h"

#include "runtime/base/Json.h"

namespace vavar {

Result<Ref<ILevelPrototypeConfig>> LevelPrototypeConfigJSON::parse(std::string_view text) {
    Result<Value> file = parseJson(text);
    if (!file) {
        return file.failure();
    }
    if (!file->isObject()) {
        return Failure{"a level file must hold a JSON object"};
    }
    return Ref<ILevelPrototypeConfig>(make<LevelPrototypeConfigJSON>(std::move(*file)));
}

ILevelPrototypeConfig::Stars LevelPrototypeConfigJSON::stars() const {
    // Scores go by position: [100, 200, 300] makes `star1` 100 and `star3` 300.
    const auto score = [&](std::size_t star) { return _file["stars"][star].toInt(); };
    return {score(0), score(1), score(2)};
}

} // namespace vavar
