#pragma once

#include "gamePlatform/controllers/AwaitedAnswers.h"
#include "gamePlatform/controllers/PlatformController.h"
#include "gamePlatform/data/quests/QuestProgress.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "runtime/base/Timer.h"

namespace vavar {

class UserQuestData;

class QuestControllerEvent final : public Event {
public:
    static constexpr std::string_view REFRESH = "refresh";

    explicit QuestControllerEvent(std::vector<int> ids) : Event(REFRESH), questIds(std::move(ids)) {}

    /// The quests whose details have just arrived.
    std::vector<int> questIds;
};

/// A quest item type that may be told at once: one that is not about something earned. It is
/// checked as the program is built, so that progress on an earned thing cannot be sent past the
/// journal.
class DirectProgressType {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): every call names its type as a constant.
    consteval DirectProgressType(int type) : _type(type) {
        if (QuestType::isEarned(type)) {
            earnedProgressIsToldByTheJournal();
        }
    }

    [[nodiscard]] constexpr int value() const { return _type; }

private:
    /// Never defined, and not constexpr: naming an earned type does not compile.
    static void earnedProgressIsToldByTheJournal();

    int _type;
};

/// The client of the game server's quest service, which counts the player's progress and decides
/// when a quest is done. Progress is sent in batches.
class QuestController final : public PlatformController {
public:
    static constexpr Milliseconds BATCH_DELAY = 1000;

    explicit QuestController(SystemController& system);

    /// Registers the player with the service.
    void init(Callback<> completion);
    /// Fetches the available quests, and then their details.
    void refresh(bool markAddedQuestsAsNew = false);
    void refreshCustom(const std::vector<int>& questIds);

    /// Progress that is not about something earned. That of an earned thing reaches the batch only
    /// as the journal tells it (`CreditJournal::tellProgress`).
    void trackProgressRaw(DirectProgressType itemType, int itemId, int count, int area = 0);
    /// The reward comes by mail.
    void complete(const UserQuestData& quest);
    /// Sends the batch without waiting for its delay, for when the game may not get another turn.
    void sendNow();

private:
    void onCreate() override;
    void trackProgress(const QuestProgress& item);
    void onAvailable(const Value& answer);
    void onDetails(const Value& answer);
    void sendBatch();

    AwaitedAnswers _answers;
    std::vector<QuestProgress> _batch;
    Timer _batchTimer;
};

} // namespace vavar
