/*
 * Carries a report from the map to whoever listens above it, pairing an event type with the object
 * that it concerns. The constructor's argument picks both: passing a user's data, for instance,
 * sets the friend help type and fills that field alone.
 */
#pragma once

#include "gamePlatform/managers/ComponentRegistry.h"
#include "runtime/base/Event.h"

namespace vavar {

class MapPrototype;
class UserData;
class UserLevelData;

/// What the map and its elements report. It bubbles, so the application root hears it too.
class MapComponentEvent final : public Event {
public:
    static constexpr std::string_view SHOW = ComponentRegistry::MAP_SHOW;
    static constexpr std::string_view READY = ComponentRegistry::MAP_READY;
    static constexpr std::string_view TRIGGER_LEVEL_BEGIN = "levelBegin";
    static constexpr std::string_view TRIGGER_FRIEND_HELP = "friendHelp";
    static constexpr std::string_view TRIGGER_MAP_CHANGE = "mapChange";
    static constexpr std::string_view TRIGGER_NPC_QUEST = "npcQuest";

    explicit MapComponentEvent(std::string_view type) : Event(type, true) {}
    explicit MapComponentEvent(UserLevelData* tapped) : Event(TRIGGER_LEVEL_BEGIN, true), level(tapped) {}
    explicit MapComponentEvent(UserData* tapped) : Event(TRIGGER_FRIEND_HELP, true), user(tapped) {}
    explicit MapComponentEvent(MapPrototype* chosen) : Event(TRIGGER_MAP_CHANGE, true), map(chosen) {}

    // At most one of these is set, and none when the event was made from a type name alone, so a
    // listener has to check for null.
    UserLevelData* level = nullptr;
    UserData* user = nullptr;
    MapPrototype* map = nullptr;
};

} // namespace vavar
