/*
 * Pairs the ids that the game plays with packaged sound files, and registers each pair with the
 * sound manager. Effects and jingles are fetched from the loaded assets at registration, while
 * music is passed on by file name alone. The last step sends the sounds that timelines ask for to
 * the same manager, so a timeline finds the same ids as the rest of the game.
 */
#include "game/SoundRegistry.h"

#include "gamePlatform/Assets.h"
#include "gamePlatform/managers/SoundManager.h"
#include "runtime/timeline/Timeline.h"

namespace vavar {

namespace {

/// A packaged sound, by its file's name without the extension, under the id that plays it.
struct GameSound {
    std::string_view id;
    std::string_view file;
};

// These are registered without a group of their own, unlike the two tables below. An id need not
// resemble its file: "Pop" plays "expl".
constexpr GameSound EFFECTS[] = {
    {"NewLevel", "open_level"},
    {"Pop", "expl"},
    {"Revert", "wrong_turn"},
    {"Counter1", "count_fly_1"},
    {"Counter2", "count_fly_2"},
    {"Counter3", "count_fly_3"},
    {"Fall1", "fruit_fall_1"},
    {"Fall2", "fruit_fall_2"},
    {"Fall3", "fruit_fall_3"},
    {"CandyColor", "caramel"},
    {"FlowerGrade", "flower"},
    {"FlowerCollect", "flower_end"},
    {"NutGrade", "nut"},
    {"NutCollect", "nut_end"},
    {"TreeGrade", "tree"},
    {"TreeCollect", "tree_end"},
    {"GraySet", "shadow"},
    {"SpiderSet", "shadow_enemy"},
    {"JellyCollect", "jelle"},
    {"SuperStart", "bonus"},
    {"KrotTake", "krot_take"},
    {"KrotUse", "krot_use"},
    {"SunTake", "sun_take"},
    {"SunUse", "sun_use"},
    {"BirdTake", "bird_take"},
    {"BirdUse", "bird_use"},
    {"Match_1", "match_1"},
    {"Match_2", "match_2"},
    {"Match_3", "match_3"},
    {"Match_4", "match_4"},
    {"Match_5", "match_5"},
    {"Combo_4", "take_4"},
    {"Combo_4_angle", "take_4_cross"},
    {"Combo_5", "take_5"},
    {"Fill_1", "fill_1"},
    {"Fill_2", "fill_2"},
    {"Fill_3", "fill_3"},
    {"Shuffle", "shuffle"},
    {"Task", "task"},
    {"StarObtain_1", "star_1"},
    {"StarObtain_2", "star_2"},
    {"StarObtain_3", "star_3"},
    {"FillOnLevel", "fill_on_level"},
    {"Slide", "slide"},
    {"button_click", "tap"},
    {"DisplayDialog", "window"},
};

// Ids have to differ, files need not: both ways of losing play "lose", yet code can ask for
// either.
constexpr GameSound JINGLES[] = {
    {"WinSound", "victory"},
    {"GameOverSound", "lose"},
    {"DramaticGameOver", "lose"},
};

/// Streamed, and so named with their extension.
constexpr GameSound MUSIC[] = {
    {"MainSound", "VavarUrira_map.mp3"},
    {"GameMusic_1", "GameMusic_1.mp3"},
    {"GameMusic_2", "GameMusic_2.mp3"},
};

} // namespace

void initSounds() {
    SoundManager& sounds = SoundManager::getInstance();
    for (const auto& [id, file] : EFFECTS) {
        sounds.addSound(id, Assets::getSound(file));
    }
    // The group sets these apart from the effects and from the background music.
    for (const auto& [id, file] : JINGLES) {
        sounds.addSound(id, Assets::getSound(file), SoundManager::GROUP_TYPE_GAMEOVER_MUSIC);
    }
    for (const auto& [id, file] : MUSIC) {
        sounds.addStremedSound(id, file, SoundManager::GROUP_TYPE_BACKGROUND_MUSIC);
    }
    // The callback captures nothing and fetches the manager at each call, so it needs no owner to
    // outlive it.
    Timeline::setSoundPlayer(
        Callback<std::string_view>::unowned([](std::string_view id) { SoundManager::getInstance().playSound(id); }));
}

} // namespace vavar
