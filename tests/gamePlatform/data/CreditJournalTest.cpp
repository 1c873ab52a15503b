#include "gamePlatform/data/user/CreditJournal.h"
#include "gamePlatform/data/user/UserData.h"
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
    journal.saved(false);
    EXPECT_THAT(told, IsEmpty());

    // Any write of the player that holds, an ordinary save too, holds the credits before it.
    diskHolds = true;
    journal.saved(true);
    EXPECT_THAT(told, ElementsAre("progress 2", "take 2", "win", "after"));
    journal.saved(true);
    EXPECT_EQ(told.size(), 4U) << "each is told once";
    EXPECT_FALSE(journal.waitsForWrite());
    EXPECT_EQ(journal.outgoingState()["creditedMails"], Value::array({"1", "2"}));
}

TEST_F(Journal, AFailedWriteLeavesTheCreditInMemoryUntilALaterWriteHolds) {
    const int before = cash();
    diskHolds = false;
    EXPECT_EQ(buy("a", 20), Outcome::unsaved);
    EXPECT_EQ(buy("a", 20), Outcome::known) << "never twice, even in memory";
    EXPECT_FALSE(journal.makeDurable());
    EXPECT_EQ(cash(), before + 20);
    EXPECT_FALSE(onDisk.hasValue());
    EXPECT_FALSE(FileSystem::current().store("creditedPurchases").get("a").toBool());

    diskHolds = true;
    const int written = writes;
    EXPECT_TRUE(journal.makeDurable());
    EXPECT_TRUE(journal.makeDurable());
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
    // The server lists none of them, but letter 3 was never taken from it: its key stays.
    EXPECT_EQ(journal.keepListedMails({}), 2U);
    EXPECT_THAT(test.god->creditedMails(), ElementsAre("3"));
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
    EXPECT_TRUE(journal.makeDurable());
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
    EXPECT_TRUE(journal.makeDurable());
    EXPECT_EQ(journal.outgoingState()["levels"], onDisk["levels"]);
    EXPECT_NE(onDisk["levels"], wonFirst);
}

TEST_F(Journal, TheServersListsAreAddedAndADigestIsDroppedOnlyOnceTheStoreIsDoneAndTheServerHoldsIt) {
    test.god->readExternal(json(R"({"creditedPurchases": ["mine", "done", "doneNotHeld"], "creditedMails": ["7"]})"));
    for (const char* digest : {"mine", "done", "doneNotHeld"}) {
        FileSystem::current().store("creditedPurchases").set(digest, true);
    }
    journal.noteStoreEnded("done");
    journal.noteStoreEnded("doneNotHeld");
    journal.noteStoreEnded("unknown");

    CreditJournal::merge(*test.god, json(R"({"creditedPurchases": ["other", "done", "mine", "other", ""],
                                             "creditedMails": ["8", "7"]})"));
    EXPECT_THAT(test.god->creditedPurchases(), ElementsAre("mine", "doneNotHeld", "other"));
    EXPECT_THAT(test.god->creditedMails(), ElementsAre("7", "8"));
    // Its own older record still knows the one it dropped, and never credits it again.
    EXPECT_EQ(buy("done", 20), Outcome::known);
    EXPECT_FALSE(FileSystem::current().store("creditedPurchases").get("unknown").toBool());

    CreditJournal::merge(*test.god, json("{}"));
    EXPECT_THAT(test.god->creditedPurchases(), ElementsAre("mine", "doneNotHeld", "other"));

    // Credited on another device, and finished by this one's store: forgotten here too, yet known.
    journal.noteStoreEnded("other");
    CreditJournal::merge(*test.god, json(R"({"creditedPurchases": ["other"]})"));
    EXPECT_THAT(test.god->creditedPurchases(), ElementsAre("mine", "doneNotHeld"));
    EXPECT_EQ(buy("other", 20), Outcome::known);
}

} // namespace
} // namespace vavar
