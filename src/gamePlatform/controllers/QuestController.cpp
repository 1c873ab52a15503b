/*
 * Progress gathers in a batch, and when the server answers that a batch changed something, the
 * available quests are fetched, then the details of those just read, and the refresh event
 * follows. Completing a quest starts the same chain and also checks the mail.
 */
#include "gamePlatform/controllers/QuestController.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/Fields.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

namespace {

// An answer that is not an object becomes an empty one, so callers can read it or look up a key
// without checking.
Value objectIn(const Value& answer) {
    const Value parsed = parseAnswer(answer);
    return parsed.isObject() ? parsed : Value::object();
}

} // namespace

QuestController::QuestController(SystemController& system) : PlatformController(system), _answers(server()) {}

void QuestController::onCreate() {
    game().userController()->journal().sendProgressTo({this, &QuestController::trackProgress});
}

void QuestController::init(Callback<> completion) {
    _answers.await(server().questCheckUser(), {this, [completion = std::move(completion)] { completion(); }});
}

void QuestController::refresh(bool markAddedQuestsAsNew) {
    player().quests()->setMarkAddedQuestsAsNew(markAddedQuestsAsNew);
    _answers.await(server().questGetAvailable(), {this, &QuestController::onAvailable});
}

void QuestController::onAvailable(const Value& answer) {
    const Value available = objectIn(answer);
    player().quests()->readExternal(available);
    // Cleared as soon as the list is read, so the mark does not carry over to the details read
    // next.
    player().quests()->setMarkAddedQuestsAsNew(false);
    refreshCustom(player().quests()->lastRead());
}

void QuestController::refreshCustom(const std::vector<int>& questIds) {
    if (questIds.empty()) {
        // With nothing to ask for, the refresh event is still raised, but from a posted task and
        // not inside this call.
        Scheduler::current().post({this, [this] { onDetails({}); }});
    } else {
        _answers.await(server().questGetInfos(questIds), {this, &QuestController::onDetails});
    }
}

void QuestController::onDetails(const Value& answer) {
    const Value details = objectIn(answer);
    player().quests()->readExternal(details);
    dispatchEvent(QuestControllerEvent(player().quests()->lastRead()));
}

void QuestController::trackProgressRaw(DirectProgressType itemType, int itemId, int count, int area) {
    trackProgress(QuestType::progress(itemType.value(), itemId, count, area));
}

void QuestController::trackProgress(const QuestProgress& item) {
    // Only the first entry starts the timer: entries at 0, 400 and 900 ms all leave at 1000 ms.
    if (_batch.empty()) {
        _batchTimer = Scheduler::current().after(BATCH_DELAY, {this, &QuestController::sendBatch});
    }
    _batch.push_back(item);
}

void QuestController::sendNow() {
    if (!_batch.empty()) {
        sendBatch();
    }
}

void QuestController::sendBatch() {
    // After sendNow the timer is still running and would otherwise cut the next batch's delay
    // short.
    _batchTimer.cancel();
    const auto onCounted = [this](const Value& answer) {
        if (amountOf(objectIn(answer)["changed"]) > 0) {
            refresh(true);
        }
    };
    _answers.await(server().questTrack(std::exchange(_batch, {})), {this, onCounted});
}

void QuestController::complete(const UserQuestData& quest) {
    const auto onCompleted = [this] {
        refresh(true);
        game().mailController()->check();
    };
    _answers.await(server().questComplete(quest.id()), {this, onCompleted});
}

} // namespace vavar
