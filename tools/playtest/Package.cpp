/*
 * Finds the built package from the program's own path and loads JSON files from it, passing
 * failures back as results that begin with the file's name.
 */
#include "playtest/Package.h"

#include "runtime/base/Json.h"

#include <fstream>
#include <sstream>

namespace vavar::match3 {

namespace {

Result<Value> loadJson(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return Failure{file.string() + ": cannot be read"};
    }
    std::ostringstream text;
    text << stream.rdbuf();
    Result<Value> parsed = parseJson(text.view());
    return parsed ? std::move(parsed) : Failure{file.string() + ": " + parsed.error()};
}

} // namespace

std::filesystem::path packageFolder() {
    // `canonical` follows the link to the real program: /build/bin/playtest gives /build/package.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "package";
}

Result<Value> loadModuleConfig(const std::filesystem::path& package) {
    return loadJson(package / "proto/configs/config.json");
}

Result<LevelFile> loadLevel(const std::filesystem::path& file) {
    Result<Value> config = loadJson(file);
    // The file's name goes along with the parsed value, as `LevelFile::read` can fail too.
    return config ? LevelFile::read(file.string(), *std::move(config)) : config.failure();
}

} // namespace vavar::match3
