#include "gamePlatform/data/user/SavedState.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/OutsideRecords.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"

#include <algorithm>
#include <fmt/core.h>
#include <sys/utsname.h>

namespace vavar {

namespace {

DeviceFacts askSystem() {
    utsname system{};
    ::uname(&system);
    return {
        .cpuArchitecture = system.machine,
        .os = fmt::format("{} {}", system.sysname, system.release),
        .manufacturer = fmt::format("Vavar {}", system.sysname),
    };
}

constexpr OutsideRecords RECORD_LISTS[] = {
    {"levels", "ident"}, {"boosters", "ident"}, {"amulets", "ident"}, {"gifts", "mid"}};

/// The player object of a state file's text, or why there is none. A list that is not one would be
/// read as less than it was, and the next save would make the loss final.
Result<Value> findPlayer(std::string_view text) {
    Result<Value> file = parseJson(text);
    if (!file) {
        return file;
    }
    Value player = file->items().empty() ? *file : file->items().front();
    if (player.members().empty()) {
        return Failure{"it holds no player"};
    }
    for (const OutsideRecords& list : RECORD_LISTS) {
        if (const Value& records = player[list.name]; records.hasValue() && !records.isArray()) {
            return Failure{fmt::format("its \"{}\" is not a list", list.name)};
        }
    }
    return player;
}

/// A record without its ident cannot be placed; the rest of the player can.
void passOverUnnamedRecords(Value& player) {
    for (const OutsideRecords& list : RECORD_LISTS) {
        if (player[list.name].isArray()) {
            RecordWarnings warnings(list.name);
            std::erase_if(player.at(list.name).editItems(),
                          [&](const Value& record) { return !list.canPlace(record, warnings); });
        }
    }
}

} // namespace

Result<void> checkSavedState(std::string_view text) {
    const Result<Value> player = findPlayer(text);
    return player ? Result<void>{} : player.failure();
}

Result<Value> parseSavedState(std::string_view text) {
    Result<Value> player = findPlayer(text);
    if (player) {
        passOverUnnamedRecords(*player);
    }
    return player;
}

std::string formatSavedState(const Value& player) {
    return toJson(Value::array({player}));
}

DeviceFacts& DeviceFacts::current() {
    static DeviceFacts facts = askSystem();
    return facts;
}

void DeviceFacts::writeExternal(Value& output) const {
    constexpr bool IS_64_BIT = sizeof(void*) == 8;
    const std::string& clientVersion = ApplicationProperties::CLIENT_VERSION;

    // The runtime has no camera, microphone or video decoder.
    output.set("avHardwareDisable", true);
    output.set("cpuArchitecture", cpuArchitecture);
    output.set("hasStreamingAudio", true);
    output.set("manufacturer", manufacturer);
    output.set("maxLevelIDC", "0");
    output.set("os", os);
    output.set("playerType", "Native");
    output.set("screenResolutionX", screenResolutionX);
    output.set("screenResolutionY", screenResolutionY);
    output.set("supports32BitProcesses", !IS_64_BIT);
    output.set("supports64BitProcesses", IS_64_BIT);
    output.set("version", "1.0");
    output.set("CLIENT_VERSION", clientVersion.empty() ? Value(nullptr) : Value(clientVersion));
}

} // namespace vavar
