#include "gamePlatform/data/user/CreditJournal.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/data/user/UserData.h"
#include "runtime/base/Json.h"
#include "runtime/io/Digests.h"
#include "support/data/TestWorld.h"
#include "support/io/TestDevice.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ledger = CreditJournal::Ledger;
using Outcome = CreditJournal::Outcome;

/// A player whose disk may refuse writes. Each write that holds is kept as the state on disk.
class Journal : public testing::Test {
protected:
    [[nodiscard]] int cash() const { return test.god->getMoneyDataByType("cash")->value(); }
    void give(int amount) const { test.god->getMoneyDataByType("cash")->add(amount); }
    [[nodiscard]] Outcome buy(const std::string& digest, int amount) {
        return journal.creditOnce(Ledger::purchases, digest, [&] { give(amount); });
    }

    TestDevice device;
    TestWorld test;
    bool diskHolds = true;
    int writes = 0;
    Value onDisk;
    CreditJournal journal{[this]() -> UserData& { return *test.god; },
                          [this] {
                              ++writes;
                              if (diskHolds) {
                                  onDisk = test.god->toExternal();
                              }
                              return diskHolds;
                          }};
};

TEST_F(Journal, AKeyIsCreditedOnceAndWrittenWithItsCredit) {
    const int before = cash();
    EXPECT_EQ(buy("a", 20), Outcome::durable);
    EXPECT_EQ(buy("a", 20), Outcome::known);
    EXPECT_EQ(cash(), before + 20);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(onDisk["cash"], Value(before + 20));
    EXPECT_EQ(onDisk["creditedPurchases"], Value::array({"a"}));
    // An older copy of the game, which reads only its own record, knows it too.
    EXPECT_TRUE(FileSystem::current().store("creditedPurchases").get("a").toBool());
}

TEST_F(Journal, TheWorldHearsOfACreditOnceAWriteThatHoldsItHasHeld) {
    const Ref<Object> owner = make<Object>();
    std::vector<std::string> told;
    const auto tell = [&](std::string news) {
        return CreditJournal::Tell(owner.get(), [&told, news] { told.push_back(news); });
    };

    // News made inside a credit waits for that credit's write; a known key is told as it comes.
    EXPECT_EQ(journal.creditOnce(
                  Ledger::mails, "1", [&] { journal.tell(tell("progress 1")); }, tell("take 1")),
              Outcome::durable);
    EXPECT_EQ(journal.creditOnce(
                  Ledger::mails, "1", [] {}, tell("take 1 again")),
              Outcome::known);
    EXPECT_THAT(told, ElementsAre("progress 1", "take 1", "take 1 again"));

    told.clear();
    diskHolds = false;
    EXPECT_EQ(journal.creditOnce(
                  Ledger::mails, "2", [&] { journal.tell(tell("progress 2")); }, tell("take 2")),
              Outcome::unsaved);
    EXPECT_FALSE(journal.credit([&] { give(5); }, tell("win")));
    journal.tell(tell("after"));
    EXPECT_FALSE(journal.write());
    EXPECT_THAT(told, IsEmpty());

    // Any write of the player that holds, an ordinary save too, holds the credits before it.
    diskHolds = true;
    EXPECT_TRUE(journal.write());
    EXPECT_THAT(told, ElementsAre("progress 2", "take 2", "win", "after"));
    EXPECT_TRUE(journal.write());
    EXPECT_EQ(told.size(), 4U) << "each is told once";
    EXPECT_FALSE(journal.waitsForWrite());
    EXPECT_EQ(journal.outgoingState()["creditedMails"], Value::array({"1", "2"}));
}

TEST_F(Journal, TheOutboxKeepsItsOrderWhoeverTellsAndTellsNothingInsideACredit) {
    const Ref<Object> owner = make<Object>();
    std::vector<std::string> told;
    const auto tell = [&](std::string news, std::function<void()> then = {}) {
        return CreditJournal::Tell(owner.get(), [&told, news, then] {
            told.push_back(news);
            if (then) {
                then();
            }
        });
    };

    diskHolds = false;
    EXPECT_FALSE(journal.credit([&] { give(5); }, tell("win", [&] { journal.tell(tell("told by the win")); })));
    journal.tell(tell("score"));
    // A credit whose write holds, made inside another credit, tells nothing before the outer one
    // is written: what the outer one has done so far is not on disk.
    diskHolds = true;
    std::vector<std::string> toldInside;
    EXPECT_TRUE(journal.credit(
        [&] {
            EXPECT_EQ(journal.creditOnce(
                          Ledger::mails, "1", [] {}, tell("take 1")),
                      Outcome::durable);
            toldInside = told;
        },
        tell("letter")));
    EXPECT_THAT(toldInside, IsEmpty());
    EXPECT_THAT(told, ElementsAre("win", "score", "take 1", "letter", "told by the win"));
    EXPECT_FALSE(journal.waitsForWrite());

    // A tell that credits what the disk refuses holds back what comes after that, not before.
    told.clear();
    journal.tell(tell("a", [&] {
        diskHolds = false;
        EXPECT_FALSE(journal.credit([] {}, tell("its credit")));
        journal.tell(tell("after it"));
    }));
    EXPECT_THAT(told, ElementsAre("a"));
    EXPECT_TRUE(journal.waitsForWrite());
    diskHolds = true;
    EXPECT_TRUE(journal.write());
    EXPECT_THAT(told, ElementsAre("a", "its credit", "after it"));
}

TEST_F(Journal, EarnedProgressReachesTheQuestsOnceItsCreditIsOnDisk) {
    const Ref<Object> quests = make<Object>();
    std::vector<int> counted;
    journal.tellProgress(QuestType::STARS_GAIN, 0, 3);
    diskHolds = false;
    EXPECT_FALSE(journal.credit([&] { journal.tellProgress(QuestType::CASH_BUY, 0, 20); }));
    journal.tellProgress(QuestProgress{.itemType = QuestType::WIN_SEQUENCE, .count = 2});
    // What was told before the quest controller came waits for it; the rest for the write.
    journal.sendProgressTo({quests.get(), [&](const QuestProgress& item) { counted.push_back(item.count); }});
    EXPECT_THAT(counted, ElementsAre(3));
    diskHolds = true;
    EXPECT_TRUE(journal.write());
    EXPECT_THAT(counted, ElementsAre(3, 20, 2));
}

TEST_F(Journal, AFailedWriteLeavesTheCreditInMemoryUntilALaterWriteHolds) {
    const int before = cash();
    diskHolds = false;
    EXPECT_EQ(buy("a", 20), Outcome::unsaved);
    EXPECT_EQ(buy("a", 20), Outcome::known) << "never twice, even in memory";
    EXPECT_FALSE(journal.creditsOnDisk());
    EXPECT_EQ(cash(), before + 20);
    EXPECT_FALSE(onDisk.hasValue());
    EXPECT_FALSE(FileSystem::current().store("creditedPurchases").get("a").toBool());

    diskHolds = true;
    const int written = writes;
    EXPECT_TRUE(journal.creditsOnDisk());
    EXPECT_TRUE(journal.creditsOnDisk());
    EXPECT_EQ(writes, written + 1) << "nothing left to write";
    EXPECT_EQ(onDisk["creditedPurchases"], Value::array({"a"}));
    EXPECT_TRUE(FileSystem::current().store("creditedPurchases").get("a").toBool());
}

TEST_F(Journal, SeveralLettersGoInOneWriteAndALetterNotOnDiskIsNotForgotten) {
    std::vector<std::size_t> credited;
    const auto take = [&](const Idents& ids) {
        return journal.creditOnce(Ledger::mails, ids, [&](std::size_t index) { credited.push_back(index); });
    };
    EXPECT_EQ(take({"1", "2", "1"}), Outcome::durable);
    EXPECT_THAT(credited, ElementsAre(0, 1));
    EXPECT_EQ(writes, 1);

    diskHolds = false;
    EXPECT_EQ(take({"2", "3"}), Outcome::unsaved);
    EXPECT_THAT(credited, ElementsAre(0, 1, 1));
    // The server lists none of them for long enough, but letter 3 was never taken from it: its
    // key stays.
    std::size_t forgotten = 0;
    for (int list = 0; list < CreditJournal::MAIL_LISTS_MISSING; ++list) {
        forgotten += journal.noteListedMails({.now = list * CreditJournal::MAIL_KEPT_FOR});
    }
    EXPECT_EQ(forgotten, 2U);
    EXPECT_THAT(test.god->creditedMails(), ElementsAre("3"));
}

TEST_F(Journal, ALettersIdIsKeptUntilTheServerHasLeftItOutOfManyListsOverAnHour) {
    using List = CreditJournal::MailList;
    constexpr Milliseconds MINUTE = 60'000;
    constexpr int MISSING = CreditJournal::MAIL_LISTS_MISSING;
    struct Case {
        const char* what;
        /// Minutes after the credit of each list that comes; a negative one lists the letter.
        std::vector<int> lists;
        bool kept;
        bool whole = true;
    };
    const auto often = [](int count, int every, int from = 0) {
        std::vector<int> minutes;
        for (int list = 1; list <= count; ++list) {
            minutes.push_back(from + list * every);
        }
        return minutes;
    };
    std::vector<int> relisted = often(MISSING - 1, 10);
    relisted.push_back(-95);
    const std::vector<int> thenLeftOut = often(MISSING - 1, 10, 95);
    relisted.insert(relisted.end(), thenLeftOut.begin(), thenLeftOut.end());
    for (const Case& given : {
             Case{"one empty list", {3}, true},
             Case{"many lists within minutes", often(3 * MISSING, 1), true},
             Case{"one list a day later", {24 * 60}, true},
             Case{"a list that lists it again starts the count anew", relisted, true},
             Case{"lists that were cut short say nothing", often(MISSING, 10), true, false},
             Case{"lists left it out for an hour", often(MISSING, 10), false},
         }) {
        test.god->creditedMails() = {"1"};
        FileSystem::current().store("mailListings").set("letters", Value::object());
        for (const int minute : given.lists) {
            List list{.whole = given.whole, .now = std::abs(minute) * MINUTE};
            if (minute < 0) {
                list.ids.insert("1");
            }
            journal.noteListedMails(list);
        }
        EXPECT_EQ(journal.knows(Ledger::mails, "1"), given.kept) << given.what;
    }
}

TEST_F(Journal, ADamagedCountOfListsThatLeftALetterOutNeitherWrapsNorRunsOver) {
    // An hour after its last listing, by the count noted on the device, with one more list.
    for (const auto& [missing, kept] : std::vector<std::pair<Value, bool>>{
             {Value(8), true},
             {Value(9), false},
             {Value(-1), true},
             {Value(2147483647.0), false},
             {Value(4294967297.0), false},
             {Value("4294967297"), false},
         }) {
        test.god->creditedMails() = {"1"};
        FileSystem::current()
            .store("mailListings")
            .set("letters", Value::object({{"1", Value::object({{"listed", 0}, {"missing", missing}})}}));
        journal.noteListedMails({.now = CreditJournal::MAIL_KEPT_FOR});
        EXPECT_EQ(journal.knows(Ledger::mails, "1"), kept) << toJson(missing);
    }
}

TEST_F(Journal, NoCountMakesALettersIdGoAndAFullListCreditsNoMoreLetters) {
    // 1,502 letters credited; a list cut short, then a whole one, lists 400 of them.
    for (int letter = 0; letter < 1502; ++letter) {
        test.god->creditedMails().push_back(std::to_string(letter));
    }
    for (const bool whole : {false, true}) {
        CreditJournal::MailList list{.whole = whole, .now = 0};
        for (int letter = 1102; letter < 1502; ++letter) {
            list.ids.insert(std::to_string(letter));
        }
        EXPECT_EQ(journal.noteListedMails(list), 0U);
    }
    EXPECT_EQ(test.god->creditedMails().size(), 1502U);
    EXPECT_EQ(journal.roomForLetters(), CreditJournal::MOST_LETTERS_CREDITED - 1502);

    // Full, it credits no new letter, and none at all of a batch with one too many.
    for (std::size_t letter = 1502; letter < CreditJournal::MOST_LETTERS_CREDITED - 1; ++letter) {
        test.god->creditedMails().push_back(std::to_string(letter));
    }
    int credited = 0;
    const auto take = [&](const Idents& ids) {
        return journal.creditOnce(Ledger::mails, ids, [&](std::size_t) { ++credited; });
    };
    EXPECT_THROW(take({"new", "newer"}), Error);
    EXPECT_EQ(credited, 0);
    EXPECT_EQ(take({"new", "7"}), Outcome::durable);
    EXPECT_EQ(journal.roomForLetters(), 0U);
    EXPECT_THROW(take({"newer"}), Error);
    EXPECT_EQ(take({"new"}), Outcome::known);
    EXPECT_EQ(credited, 1);
}

TEST_F(Journal, TheServerHearsOnlyOfTheKeysWhoseCreditIsOnDisk) {
    EXPECT_EQ(buy("a", 20), Outcome::durable);
    diskHolds = false;
    EXPECT_EQ(buy("b", 20), Outcome::unsaved);
    EXPECT_EQ(journal.creditOnce(Ledger::mails, "7", [] {}), Outcome::unsaved);
    // Taken as credited by another device, or by this one once a restart has lost the credit,
    // these two would never be credited at all.
    Value sent = journal.outgoingState();
    EXPECT_EQ(sent["creditedPurchases"], Value::array({"a"}));
    EXPECT_EQ(sent["creditedMails"], Value::array());
    EXPECT_THAT(test.god->creditedPurchases(), ElementsAre("a", "b")) << "still known here";

    diskHolds = true;
    EXPECT_TRUE(journal.creditsOnDisk());
    sent = journal.outgoingState();
    EXPECT_EQ(sent["creditedPurchases"], Value::array({"a", "b"}));
    EXPECT_EQ(sent["creditedMails"], Value::array({"7"}));
    EXPECT_EQ(sent["cash"], onDisk["cash"]);
}

TEST_F(Journal, AKeylessCreditSaysWhetherItsWriteHeld) {
    diskHolds = false;
    EXPECT_FALSE(journal.credit([&] { give(5); }));
    diskHolds = true;
    EXPECT_TRUE(journal.credit([] {}));
    EXPECT_EQ(onDisk["cash"], Value(cash()));
}

TEST_F(Journal, TheServerHearsOfAWinOnlyOnceItIsOnDisk) {
    const auto win = [&](const char* ident, int points) {
        return journal.credit([&] {
            test.god->levels()->getLevelByIdent(ident)->writePass(points, 1);
            give(5);
        });
    };
    EXPECT_TRUE(win("1", 900));
    const Value wonFirst = journal.outgoingState()["levels"];
    diskHolds = false;
    EXPECT_FALSE(win("2", 800));
    EXPECT_FALSE(win("3", 700));
    // A restart would lose both wins and their rewards: a server that held their stars would give
    // the stars back without them.
    EXPECT_EQ(journal.outgoingState()["levels"], wonFirst);
    EXPECT_EQ(test.god->levels()->getLevelByIdent("3")->points(), 700) << "still won here";

    diskHolds = true;
    EXPECT_TRUE(journal.creditsOnDisk());
    EXPECT_EQ(journal.outgoingState()["levels"], onDisk["levels"]);
    EXPECT_NE(onDisk["levels"], wonFirst);
}

TEST_F(Journal, TheServersListsAreAddedAndADigestIsDroppedOnlyOnceTheStoreIsDoneAndTheServerHoldsIt) {
    // Digests as the store's transactions give them, named for what becomes of them.
    const std::string mine = md5Hex("mine"), done = md5Hex("done"), doneNotHeld = md5Hex("doneNotHeld"),
                      other = md5Hex("other"), unknown = md5Hex("unknown");
    const auto record = [](const Idents& purchases, const Idents& mails = {}) {
        return Value::object({{"creditedPurchases", listOf(purchases)}, {"creditedMails", listOf(mails)}});
    };
    test.god->readExternal(record({mine, done, doneNotHeld}, {"7"}));
    for (const std::string& digest : {mine, done, doneNotHeld}) {
        FileSystem::current().store("creditedPurchases").set(digest, true);
    }
    journal.noteStoreEnded(done);
    journal.noteStoreEnded(doneNotHeld);
    journal.noteStoreEnded(unknown);

    CreditJournal::merge(*test.god, record({other, done, mine, other, ""}, {"8", "7"}));
    EXPECT_THAT(test.god->creditedPurchases(), ElementsAre(mine, doneNotHeld, other));
    EXPECT_THAT(test.god->creditedMails(), ElementsAre("7", "8"));
    // Its own older record still knows the one it dropped, and never credits it again.
    EXPECT_EQ(buy(done, 20), Outcome::known);
    EXPECT_FALSE(FileSystem::current().store("creditedPurchases").get(unknown).toBool());

    CreditJournal::merge(*test.god, json("{}"));
    EXPECT_THAT(test.god->creditedPurchases(), ElementsAre(mine, doneNotHeld, other));

    // Credited on another device, and finished by this one's store: forgotten here too, yet known.
    journal.noteStoreEnded(other);
    CreditJournal::merge(*test.god, record({other}));
    EXPECT_THAT(test.god->creditedPurchases(), ElementsAre(mine, doneNotHeld));
    EXPECT_EQ(buy(other, 20), Outcome::known);
}

TEST_F(Journal, ASynchronisationTakesOnlyKeysOfTheirFormAndNoMoreThanTheBounds) {
    const std::string digest(32, 'a');
    CreditJournal::merge(*test.god, json(R"({"creditedPurchases": [1, 2.5, true, {}, [], "", "ABC", ")" + digest +
                                         R"("], "creditedMails": [1, 2.5, true, {}, "", "\u0001", "\ufffd",
                                         "9007199254740993", 9007199254740995]})"));
    EXPECT_THAT(test.god->creditedPurchases(), ElementsAre(digest));
    // A number too long for a double reads as its digits, as the server wrote it.
    EXPECT_THAT(test.god->creditedMails(), ElementsAre("9007199254740993", "9007199254740995"));

    // One answer of the server with 120,000 digests and as many letters, beside this device's own.
    test.god->creditedPurchases() = {"mine"};
    FileSystem::current().store("creditedPurchases").set("mine", true);
    EXPECT_EQ(buy(std::string(32, 'b'), 1), Outcome::durable);
    test.god->creditedMails() = {"own"};
    Value record = json(R"({"creditedPurchases": [], "creditedMails": []})");
    for (int key = 0; key < 120'000; ++key) {
        record.at("creditedPurchases").push(fmt::format("{:032x}", key));
        record.at("creditedMails").push(std::to_string(key));
    }
    CreditJournal::merge(*test.god, record);
    const Idents& purchases = test.god->creditedPurchases();
    EXPECT_EQ(purchases.size(), CreditJournal::MOST_KEPT);
    EXPECT_EQ(std::ranges::count(purchases, "mine") + std::ranges::count(purchases, std::string(32, 'b')), 2);
    EXPECT_EQ(purchases.back(), fmt::format("{:032x}", 119'999)) << "the newest of the server's stay";
    EXPECT_EQ(test.god->creditedMails().size(), CreditJournal::MOST_LETTERS_KEPT);
    EXPECT_EQ(test.god->creditedMails().front(), "own");
    EXPECT_LT(toJson(test.god->toExternal()).size(), 400'000U);
}

TEST_F(Journal, ASynchronisationTakesEveryLetterThatAnotherDeviceCreditedBesidesAFullListOfItsOwn) {
    for (std::size_t letter = 0; letter < CreditJournal::MOST_LETTERS_CREDITED; ++letter) {
        test.god->creditedMails().push_back(fmt::format("own{}", letter));
    }
    Value record = json(R"({"creditedMails": []})");
    for (int letter = 0; letter < 1201; ++letter) {
        record.at("creditedMails").push(std::to_string(letter));
    }
    CreditJournal::merge(*test.god, record);
    EXPECT_EQ(test.god->creditedMails().size(), CreditJournal::MOST_LETTERS_CREDITED + 1201);
    EXPECT_TRUE(journal.knows(Ledger::mails, "1200"));
}

} // namespace
} // namespace vavar
