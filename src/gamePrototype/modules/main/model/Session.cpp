/*
 * Holds the reset and the derived answers of the running level. The logic commands change the
 * fields, then ask here whether the goals are met and how many stars the score is worth.
 */
#include "gamePrototype/modules/main/model/Session.h"

namespace vavar::match3 {

const FieldTable& Session::fields() const {
    static const FieldTable TABLE{
        field<&Session::level_id>("level_id"),
        field<&Session::regime>("regime"),
        field<&Session::moves>("moves"),
        field<&Session::currentScore>("currentScore"),
        field<&Session::currentStars>("currentStars"),
        field<&Session::lastColor>("lastColor"),
        field<&Session::stars>("stars"),
        field<&Session::totalBar>("totalBar"),
        field<&Session::tasks>("tasks"),
        field<&Session::isSuper>("isSuper"),
        field<&Session::isFinish>("isFinish"),
        field<&Session::isSuccess>("isSuccess"),
        field<&Session::enabled>("enabled"),
    };
    return TABLE;
}

// StartLevel calls this before it fills in moves, stars, bar and goals; calling it later would
// wipe most of them.
void Session::init() {
    isFinish = false;
    isSuper = false;
    goalsAnnounced = false;
    isSuccess = false;
    enabled = true;
    moves = 0;
    currentScore = 0;
    currentStars = 0;
    lastColor = 0;
    totalBar = 0;
    tasks.removeAll();
}

bool Session::tasksDone() const {
    return std::ranges::all_of(tasks, &Task::isComplete);
}

// Walks down from the highest threshold. With thresholds 100, 200 and 300, a score of 250 fails
// the third and meets the second, giving 2; an exact hit counts.
int Session::starsReached() const {
    std::size_t reached = stars.size();
    while (reached > 0 && currentScore < stars[reached - 1]) {
        --reached;
    }
    return static_cast<int>(reached);
}

} // namespace vavar::match3
