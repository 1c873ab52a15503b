/*
 * Compares a win with the records of friends and, on a milestone level, sends a wall post. The
 * brag check leaves its findings in the EndLevelInfo it is given and in a flag shared by the whole
 * session. The post check hands its text to the social mediator and tracks the post when a good
 * answer arrives.
 */
#include "gamePlatform/controllers/gfx/PlayBrags.h"

#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/data/SessionTemporaryData.h"
#include "gamePlatform/data/level/EndLevelInfo.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Random.h"

#include <algorithm>

namespace vavar {

void PlayBrags::checkBrag(EndLevelInfo& info, int unlockedLevels) const {
    // A reference into the session data, so the assignment at the end reaches it. A win that
    // overtakes nobody leaves it false, and a later win may still brag.
    bool& showed = Application::SESSION_DATA().BRAG_SHOWED;
    if (showed || !info.level || !info.isWin() || unlockedLevels < LEVELS_NEEDED) {
        return;
    }
    // A friend counts as overtaken by level only if the player had no stars here before.
    if (const auto stuck = info.level->getFriendsStuckOnThisLevel(); info.prevStars == 0 && !stuck.empty()) {
        info.beatByLevel = stuck.front();
    }
    info.beatByScore = findBeatenScore(info);
    showed = info.beatByLevel || info.beatByScore;
}

void PlayBrags::checkZovozPost(int frontier) const {
    const int number = record()->proto()->number();
    // With the frontier at 20, a win of level 20 can post, but a replay of level 12 cannot.
    if (number != frontier || !isMilestone(number)) {
        return;
    }
    const std::string levelText = std::to_string(number);
    const auto text = [&](const std::string& key) { return translate("wall_posts", key + levelText); };
    const std::string tag = social().getUniqueTag(numberToText((1 + Random::shared().next()) * 1'000'000));
    const std::string link = text("image_target_url_") + "?fb_source=ninjapost&u_tag=" + tag;

    // The answer comes long after the level screen has gone.
    IEnvironmentMediator* mediator = &social();
    // Captures copies and the mediator but not `this`, so the answer does not need this object.
    const auto onAnswer = [mediator, tag, levelText](const SocialAnswer& answer) {
        if (answer.ok()) {
            mediator->trackStreamPost(tag, {"implicit", "link_share", levelText});
        }
    };
    mediator->zovozWallPost(text("title_"), text("description_"), text("caption_"), text("image_source_url_"), link,
                            {mediator, onAnswer});
}

UserData* PlayBrags::findBeatenScore(const EndLevelInfo& info) const {
    for (const Ref<UserData>& other : info.level->getFriendsPassThisLevel()) {
        const int points = other->levels()->getLevelByIdent(ident())->points();
        // With an old score of 1000 and a new one of 1500, friends at 1000 or 1200 are beaten and
        // one at 1500 is not. The first match in list order is returned, not the highest.
        if (points != 0 && points >= info.prevScore && points < info.score) {
            return other;
        }
    }
    return nullptr;
}

bool PlayBrags::isMilestone(int number) const {
    return std::ranges::any_of(world().gameSettings()->readArray("wallpost_after_level"),
                               [number](const Value& milestone) { return milestone.toInt() == number; });
}

} // namespace vavar
