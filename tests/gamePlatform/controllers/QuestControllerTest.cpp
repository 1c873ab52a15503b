/*
 * Checks how quest progress is gathered into batches and how the quest list is fetched. Answering
 * "questCheckUser" leads to a request for the available quests, and their ids then go into one
 * request for details; a tracking answer that reports a change, a completed quest or refresh()
 * fetches the list again. The tests play the server by answering each call by name, and compare
 * server->calls with the player's quest collection.
 */
#include "ControllerTest.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Quests : public ControllerTest {
protected:
    Quests() { startQuietly(); }

    [[nodiscard]] QuestController& quests() const { return *game().questsController(); }
    [[nodiscard]] UserQuestData& quest(int id) const { return *player().quests()->getOrCreateQuestById(id); }
};

TEST_F(Quests, ProgressWithinASecondIsOneBatch) {
    for (int count = 1; count <= 3; ++count) {
        // Items arrive at 0, 330 and 660 ms, nothing has gone out at 990, and the fourth comes at
        // 1500. A delay counted from the latest item would run to 1660 and take the fourth into
        // the same batch, so the expected split shows that it runs from the first.
        quests().trackProgressRaw(QuestType::BOOSTER_USE, 12, count);
        pass(330);
    }
    EXPECT_THAT(server->calls, IsEmpty());
    pass(510);
    quests().trackProgressRaw(QuestType::LIFE_SPENT, 0, 1);
    pass(1000);
    server->answer("questTrack", R"({"changed": 0})");
    EXPECT_THAT(server->calls, ElementsAre("questTrack 10:12x1,10:12x2,10:12x3", "questTrack 3:0x1"));
}

TEST_F(Quests, OnlyThoseThatAppearAfterTheStartAreNew) {
    std::vector<int> announced;
    // Each event overwrites `announced`, so the ids compared at the end are those of the last
    // refresh.
    quests().addEventListener(QuestControllerEvent::REFRESH,
                              {system, [&](QuestControllerEvent& event) { announced = event.questIds; }});
    server->answer("questCheckUser");
    // The id is text here and a number in the next answer; both have to lead to the same quest 7.
    server->answer("questGetAvailable", R"({"quests": [{"id": "7"}]})");
    server->answer("questGetInfos", R"({"quests": [{"id": 7}]})");
    server->answer("questTrack", R"({"changed": 1})");
    server->answer("questGetAvailable", R"({"quests": [{"id": 7}, {"id": 8}]})");
    server->answer("questGetInfos", R"({"quests": [{"id": 8}, {"id": 9}]})");

    EXPECT_THAT(server->calls,
                ElementsAre("questGetAvailable", "questGetInfos 7", "questGetAvailable", "questGetInfos 7,8"));
    // Quest 7 was there at the start and 8 came with the later list. Quest 9 turns up in the
    // details without having been listed: it is announced, but not as new.
    EXPECT_EQ(std::tuple(quest(7).isNew(), quest(8).isNew(), quest(9).isNew()), std::tuple(false, true, false));
    EXPECT_THAT(announced, ElementsAre(8, 9));
}

TEST_F(Quests, OneThatCannotBeReadIsPassedOverAndTheOthersAreKept) {
    const LogCapture log;
    server->answer("questCheckUser");
    // A quest is known by a whole number: any other ident would read as quest 0.
    server->answer("questGetAvailable", R"({"quests": [{"id": 7, "title": "Ten \ud83d"}, {"title": "none"},
                                                      {"id": "\udc00"}, {"id": "seven"}, {"id": 0.5},
                                                      {"id": "8"}]})");
    EXPECT_THAT(server->calls, ElementsAre("questGetAvailable", "questGetInfos 7,8"));
    // The broken half of a surrogate pair in a title is replaced by U+FFFD and the quest is kept;
    // a broken id costs the whole record.
    EXPECT_EQ(quest(7).title(), "Ten \uFFFD");
    EXPECT_EQ(std::ranges::count_if(log.lines(), [](const auto& line) { return contains(line, "WARNING!"); }), 4);
    EXPECT_EQ(player().quests()->toArray().size(), 2U);
}

TEST_F(Quests, AServiceThatListsThousandsIsReadAsFarAsTheBound) {
    const LogCapture log;
    // Pushes two records a step, the new id and then the first one again. With first = 1 the list
    // runs 1, 1, 2, 1, 3, 1, so its first six records name three quests.
    const auto listOf = [](int first, int count) {
        Value quests = Value::array();
        for (int id = first; id < first + count; ++id) {
            quests.push(Value::object({{"id", id}}));
            quests.push(Value::object({{"id", first}}));
        }
        return Value::object({{"quests", quests}});
    };
    constexpr auto BOUND = static_cast<int>(UserQuestCollection::MOST_QUESTS);
    server->answer("questCheckUser");
    // Every other record names the first quest again; the rest come once each.
    server->answer("questGetAvailable", listOf(1, 20'000));
    ASSERT_EQ(server->calls.size(), 2U);
    // The bound counts the records read, repeats included, so half as many different quests are
    // asked for.
    EXPECT_EQ(split(server->calls.back(), ",").size(), static_cast<std::size_t>(BOUND / 2));
    server->answer("questGetInfos");
    quests().refresh();
    server->answer("questGetAvailable", listOf(50'000, 20'000));
    // The second list adds as many new quests again, which together with those kept from the first
    // fills the collection to its bound.
    EXPECT_EQ(player().quests()->toArray().size(), UserQuestCollection::MOST_QUESTS);
    // One warning for each of the two lists that were cut short.
    EXPECT_EQ(std::ranges::count_if(log.lines(), [](const auto& line) { return contains(line, "WARNING!"); }), 2);
}

TEST_F(Quests, ACompletedOneFetchesTheListAndTheMail) {
    quests().complete(quest(7));
    // The completion is answered twice, yet the list and the mail are each asked for once.
    server->answer("questComplete");
    server->answer("questComplete");
    server->answer("questGetAvailable");
    EXPECT_THAT(server->calls, ElementsAre("questComplete 7", "questGetAvailable", "checkGifts"));
}

} // namespace
} // namespace vavar
