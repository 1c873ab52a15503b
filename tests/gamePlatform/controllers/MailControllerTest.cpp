/*
 * Feeds mail lists to the mail controller and compares what the player holds with what the server
 * was asked. A list goes in through receiveMail(); money, lives and waiting gifts show the credit,
 * server->saves shows what was written, and server->calls shows the takes that followed. The
 * player's creditedMails() ties the steps together: an id in it stops a second credit while the
 * take can still be repeated. Gifts with a send-back also pass through the network's invitation
 * queue, which a test has to answer before they are credited. Time and frames move only when a
 * test moves them, with pass() and phone.runFrames().
 */
#include "ControllerTest.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/OutsideRecords.h"
#include "gamePlatform/data/mailbox/Gift.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

#include <deque>
#include <random>
#include <set>

namespace vavar {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The player starts with no lives, so each life a letter credits shows as a plain count. The sums
// expected below start from 100 cash and 100 coin. Friends 11 and 12 differ from 21 in the flag
// given to addFriend(), and an invitation to all three is split along that line.
class Post : public ControllerTest {
protected:
    Post() {
        startQuietly(10, R"({"lives": 0, "nonGiftedFriends": ["11", "12", "21"]})");
        addFriend("11");
        addFriend("12");
        addFriend("21", false);
    }

    [[nodiscard]] MailController& mail() const { return *game().mailController(); }
    [[nodiscard]] int waiting() const { return player().gifts()->numChildren(); }

    // Friend 21 stands first here although the first invitation goes to "11,12": the kind of
    // friend, not the order of this list, decides who is asked first.
    [[nodiscard]] MailController::Players everybody() const {
        const WorldData& world = *system->worldData();
        return {world.getUserById("21"), world.getUserById("11"), world.getUserById("12")};
    }
};

TEST_F(Post, ARewardIsCreditedOnceHoweverOftenTheServerListsIt) {
    const std::string list = R"([{"mid": 1, "messid": "100", "cash": 5}, {"mid": 2, "messid": "101", "coin": 8}])";
    receiveMail(list);
    receiveMail(list);
    // 100 + 5 cash and 100 + 8 coin, each added once although both lists held both letters.
    // Nothing waits, because these letters are credited on arrival, without acceptAll().
    EXPECT_EQ(std::tuple(money("cash"), money("coin"), waiting()), std::tuple(105, 108, 0));
    EXPECT_THAT(happened, ElementsAre("bonusDialog forReturn", "rewardDialog"));
    // The second list still holds both letters, so their take is asked for again without a credit.
    // The first take names the ids from last to first and the repeat follows the list, and the
    // strings have to match exactly.
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 2,1", "takeGiftsById 1,2"));
}

TEST_F(Post, AFloodOfRewardsShowsAFewDialogsAtOnceAndTheRestAsThoseClose) {
    // One letter in ten rewards a return; every letter is listed twice.
    std::string list = "[";
    // Letters 10, 20 and so on to 200 get "101", which makes 20 of one kind and 180 of the other,
    // 200 cash in all.
    for (int letter = 1; letter <= 200; ++letter) {
        list += fmt::format(R"({}{{"mid": {}, "messid": "{}", "cash": 1}})", letter > 1 ? "," : "", letter,
                            letter % 10 == 0 ? "101" : "100");
    }
    list += "]";
    // They are taken a slice a frame.
    receiveMail(list);
    phone.runFrames(4);
    receiveMail(list);
    phone.runFrames(4);
    // 100 + 200: the second list adds nothing, and the whole sum is there before a single dialog
    // has been closed.
    EXPECT_EQ(money("cash"), 300);

    const auto onScreen = [](std::string_view key) {
        return std::ranges::count_if(DialogManager::defaultContainer()->children(),
                                     [key](const auto& shown) { return shown->name() == key; });
    };
    const auto rewards = [&] {
        return onScreen(DialogBindings::REWARD_DIALOG) + onScreen(DialogBindings::BONUS_DIALOG);
    };
    long shown = 0;
    while (rewards() > 0) {
        // At most three reward dialogs, both kinds counted together, may be up at a time; the
        // others wait their turn.
        ASSERT_LE(rewards(), 3);
        // The player closes those of one kind, and each close brings up the next.
        const std::string_view key = onScreen(DialogBindings::REWARD_DIALOG) > 0 ? DialogBindings::REWARD_DIALOG.name
                                                                                 : DialogBindings::BONUS_DIALOG.name;
        // Counted before the close, because afterwards these dialogs are gone. The sum over all
        // rounds has to reach 200, one dialog for each letter.
        shown += onScreen(key);
        DialogManager::closeAllDialogsByClass(key);
        phone.runFrames(1);
    }
    EXPECT_EQ(shown, 200);
    EXPECT_EQ(money("cash"), 300);

    // Dialogs dropped all at once hold up no later reward.
    receiveMail(R"([{"mid": 201, "messid": "100", "cash": 1}, {"mid": 202, "messid": "100", "cash": 1},)"
                R"({"mid": 203, "messid": "100", "cash": 1}])");
    EXPECT_EQ(rewards(), 3);
    DialogManager::discardAll();
    receiveMail(R"([{"mid": 204, "messid": "100", "cash": 1}])");
    // If the three discarded dialogs still counted as being on screen, the limit of three would
    // keep this one waiting and the count would be 0.
    EXPECT_EQ(rewards(), 1);
    // The three discarded dialogs had already been paid for: 300 + 3 + 1.
    EXPECT_EQ(money("cash"), 304);
}

TEST_F(Post, ACreditIsWrittenWithItsRecordBeforeTheServerIsToldOfTheTake) {
    receiveMail(R"([{"mid": 1, "messid": "100", "cash": 5}])");
    // One save has to carry both the money and the id. With two saves, a run that ended between
    // them would either pay the letter again or lose its money.
    ASSERT_EQ(server->saves.size(), 1U);
    EXPECT_EQ(server->saves.back()["cash"], Value(105));
    EXPECT_EQ(server->saves.back()["creditedMails"], Value::array({"1"}));
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 1"));
}

/// A player whose last run credited mails 1 and 3.
class Earlier : public ControllerTest {
protected:
    Earlier() { startQuietly(10, R"({"creditedMails": ["1", "3"]})"); }
};

// The player starts with ids 1 and 3 as credited. The list holds 1 and 2, so 1 must not be paid
// again, 2 is new, and 3 is one the server no longer lists.
TEST_F(Earlier, AMailCreditedInAnEarlierRunIsAskedForAgainAndForgottenOnceTheServerHasDroppedItForLong) {
    receiveMail(R"([{"mid": 1, "messid": "100", "cash": 5}, {"mid": 2, "messid": "100", "cash": 7}])");
    // 100 + 7: the 5 of mail 1 belongs to the earlier run.
    EXPECT_EQ(money("cash"), 107);
    // Mail 1 is already on record, so its take goes out at once and by itself; mail 2 has to be
    // credited first and follows in a call of its own.
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 1", "takeGiftsById 2"));
    EXPECT_THAT(player().creditedMails(), UnorderedElementsAre("3", "1", "2"));

    receiveMail("[]");
    pass(1);
    EXPECT_THAT(player().creditedMails(), UnorderedElementsAre("3", "1", "2")) << "one empty list proves nothing";
    // An id is dropped after repeated lists without it, spread over time. Each round lets a fifth
    // of MAIL_KEPT_FOR go by and then brings another list that lacks all three ids.
    for (int list = 0; list < CreditJournal::MAIL_LISTS_MISSING; ++list) {
        pass(CreditJournal::MAIL_KEPT_FOR / 5);
        receiveMail("[]");
    }
    pass(1);
    EXPECT_THAT(player().creditedMails(), IsEmpty());
    // The shortened list of ids is saved too, so the next run does not start with the old ones.
    EXPECT_EQ(server->saves.back()["creditedMails"], Value::array());
    EXPECT_EQ(money("cash"), 107);
}

// Each character of a case's lists is one mail check. Whatever the sequence, the letter pays its
// 20 cash once, and its take is asked for as many times as it is listed: "L.L.OL" lists it three
// times, so three takes and one credit.
TEST_F(Post, ALetterTakenStaysTakenWhateverOneListSaysAndItsTakeIsAskedForWhileListed) {
    struct Case {
        const char* what;
        /// The lists that come one after the other: "L" lists the letter, "O" only another one.
        std::string lists;
        // The default "mail" is replaced by a new id for each case, m1, m2 and m3, since an id
        // credited in one case would not be paid in the next.
        const char* id = "mail";
    };
    int cash = money("cash");
    int number = 0;
    for (const Case& given : {
             Case{"its take fails, an empty list comes, and then it is listed again", "L.L"},
             Case{"its take fails, a list lacks it, and then it is listed again", "LOL"},
             Case{"it is taken, an empty list comes, and a lagging copy lists it", "L..L"},
             Case{"a long id, listed now and then", "L.L.OL", "9007199254740993"},
         }) {
        // The comparison goes through std::string because two const char* would be compared by
        // address and not by their text.
        const std::string id = given.id == std::string("mail") ? fmt::format("m{}", ++number) : given.id;
        // Made-up ids are quoted as JSON strings, while the long one stands bare as a JSON number.
        // It is 2^53 + 1, which a double cannot hold exactly.
        const std::string letter = fmt::format(R"({{"mid": {}, "messid": "100", "cash": 20}})",
                                               given.id == std::string("mail") ? '"' + id + '"' : id);
        server->calls.clear();
        for (const char list : given.lists) {
            // Any character other than L and O, here the dot, stands for an empty list.
            receiveMail(list == 'L'   ? "[" + letter + "]"
                        : list == 'O' ? R"([{"mid": "other", "from": "11", "lives": 1}])"
                                      : "[]");
            // The longest case has six lists and so spans six tenths of MAIL_KEPT_FOR, too short
            // for the letter's id to be forgotten between two listings.
            pass(CreditJournal::MAIL_KEPT_FOR / 10);
        }
        cash += 20;
        EXPECT_EQ(money("cash"), cash) << given.what;
        EXPECT_EQ(std::ranges::count(server->calls, "takeGiftsById " + id), std::ranges::count(given.lists, 'L'))
            << given.what;
    }
}

TEST_F(Post, AgainstAFlakyServerEachOf400LettersIsPaidOnce) {
    // One take in ten fails; of the lists, one in ten is empty and one in ten comes from a copy of
    // the server that is two checks behind.
    std::mt19937 chance(33);
    std::map<int, int> onServer;
    int posted = 0;
    int owed = money("cash");
    // Two old lists are held between checks. After the new one is pushed there are three, so
    // front() is the list of two checks ago and back() the current one; pop_front() brings it back
    // to two.
    std::deque<std::string> lists(2, "[]");
    // Ends once all 400 letters are posted and taken; the 1000 checks only stop a run in which
    // some letter never leaves the server.
    for (int check = 0; check < 1000 && (posted < 400 || !onServer.empty()); ++check) {
        for (int letter = 0; letter < 2 && posted < 400; ++letter) {
            ++posted;
            // Amounts run from 1 to 9: letter 1 brings 2, letter 8 brings 9 and letter 9 brings 1.
            // The sum in `owed` is what the player must have at the end.
            onServer[posted] = posted % 9 + 1;
            owed += onServer[posted];
        }
        std::string list = "[";
        for (const auto& [id, cash] : onServer) {
            list +=
                fmt::format(R"({}{{"mid": "{}", "messid": "100", "cash": {}}})", list.size() > 1 ? "," : "", id, cash);
        }
        lists.push_back(list + "]");
        const unsigned roll = chance() % 10;
        server->calls.clear();
        receiveMail(roll == 0 ? "[]" : roll == 1 ? lists.front() : lists.back());
        lists.pop_front();
        for (const std::string& call : server->calls) {
            // A failed take leaves its letters on the server, so later lists name them again. The
            // dice are thrown for takes alone, because && stops at any other call.
            if (call.starts_with("takeGiftsById ") && chance() % 10 != 0) {
                for (const std::string& id : split(call.substr(call.find(' ') + 1), ",")) {
                    // The same id may be taken more than once, and erasing a key that is no longer
                    // in the map does nothing.
                    onServer.erase(parseInteger(Value(id)));
                }
            }
        }
        pass(GameController::MAIL_CHECK_INTERVAL);
    }
    EXPECT_TRUE(onServer.empty());
    EXPECT_EQ(money("cash"), owed);
    EXPECT_LE(player().creditedMails().size(), CreditJournal::MOST_LETTERS_CREDITED);
}

TEST_F(Post, WhileTheListOfIdsIsFullANewLetterWaitsOnTheServerUntilSomeAreForgotten) {
    // Fills the record of credited ids to its bound. With no room to note a new id, a credit could
    // not be told from an unpaid letter later on, so it has to wait.
    for (std::size_t letter = 0; letter < CreditJournal::MOST_LETTERS_CREDITED; ++letter) {
        player().creditedMails().push_back(fmt::format("old{}", letter));
    }
    const std::string list = R"([{"mid": "new", "messid": "100", "cash": 20}])";
    const LogCapture log;
    receiveMail(list);
    EXPECT_EQ(money("cash"), 100);
    EXPECT_THAT(server->calls, IsEmpty()) << "no take of a letter that was not credited";
    EXPECT_TRUE(player().gifts()->getById("new"));
    EXPECT_TRUE(log.contains("1 letters wait on the server"));

    // The old letters have left the server's lists for long enough: their ids go, and it is paid.
    for (int check = 0; check <= CreditJournal::MAIL_LISTS_MISSING; ++check) {
        // Runs MAIL_LISTS_MISSING + 1 times. None of these lists names an old id, and each one
        // still holds the new letter, which stays unpaid until there is room.
        pass(CreditJournal::MAIL_KEPT_FOR / 5);
        receiveMail(list);
    }
    receiveMail(list);
    EXPECT_EQ(money("cash"), 120);
    EXPECT_THAT(player().creditedMails(), ElementsAre("new"));
    // The time that went by lets other calls in, so just the takes are kept; each of them must
    // name the new letter alone.
    std::erase_if(server->calls, [](const std::string& call) { return !call.starts_with("takeGiftsById"); });
    EXPECT_THAT(server->calls, Each("takeGiftsById new"));
}

TEST_F(Post, ThousandsOfLettersAreTakenASliceAFrameEachSliceOnDiskBeforeItsTake) {
    constexpr int LETTERS = 1000;
    std::string list = "[";
    for (int letter = 1; letter <= LETTERS; ++letter) {
        list += fmt::format(R"({}{{"mid": {}, "from": "21", "coin": 1}})", letter > 1 ? "," : "", letter);
    }
    list += "]";
    receiveMail(list);
    // Drops what receiving the list may have saved, so that the counts below are those of
    // acceptAll().
    server->saves.clear();
    mail().acceptAll();
    // The first slice is handled within acceptAll() itself, before any frame is run: one save,
    // then one take.
    ASSERT_EQ(server->saves.size(), 1U);
    const std::size_t slice = server->saves.back()["creditedMails"].items().size();
    EXPECT_TRUE(slice > 0 && slice < LETTERS);
    EXPECT_EQ(money("coin"), 100 + static_cast<int>(slice));
    ASSERT_EQ(server->calls.size(), 1U);
    // The command word has no comma, so splitting the whole call at commas gives as many pieces as
    // there are ids.
    EXPECT_EQ(split(server->calls.front(), ",").size(), slice) << "only what is on disk is taken";

    // A check meanwhile lists them all again: those being taken are neither shown nor accepted twice.
    receiveMail(list);
    EXPECT_EQ(waiting(), 0);
    mail().acceptAll();
    // One frame per letter is enough for any slice of at least one letter.
    phone.runFrames(LETTERS);
    EXPECT_EQ(money("coin"), 100 + LETTERS);
    EXPECT_EQ(player().creditedMails().size(), static_cast<std::size_t>(LETTERS));
    // The slice that was credited before that check is asked for again, as any letter listed again is.
    std::multiset<std::string> taken;
    for (const std::string& call : server->calls) {
        if (call.starts_with("takeGiftsById ")) {
            const auto ids = split(call.substr(call.find(' ') + 1), ",");
            taken.insert(ids.begin(), ids.end());
        }
    }
    // The multiset keeps duplicates: each letter is taken once, and the first slice a second time
    // because the repeated list named it again.
    EXPECT_EQ(taken.size(), LETTERS + slice);
    // Letters 1 and 1000 are the two ends of the list. The first slice holds one of them, which is
    // taken twice, and the other is taken once, so the sum is 3 from whichever end the slices
    // start.
    EXPECT_EQ(taken.count("1") + taken.count(std::to_string(LETTERS)), 3U);
    // Division rounded up, one save for each slice: a slice of 300 would give 1299 / 300 = 4.
    // Taking the first slice again adds no save.
    EXPECT_EQ(server->saves.size(), (LETTERS + slice - 1) / slice);
}

TEST_F(Post, TheQuestServiceHearsOfALettersMoneyOnceItsCreditIsOnDisk) {
    const std::string list = R"([{"mid": 1, "messid": "100", "cash": 20}])";
    const auto progress = [this] {
        Lines sent;
        std::ranges::copy_if(server->calls, std::back_inserter(sent),
                             [](const std::string& call) { return call.starts_with("questTrack"); });
        return sent;
    };
    // While saves fail, the money is in this run alone. Progress reported now would be counted a
    // second time if the run were lost and the letter credited again by the next.
    server->savesHold = false;
    receiveMail(list);
    pass(2 * QuestController::BATCH_DELAY);
    EXPECT_THAT(progress(), IsEmpty()) << "a run that loses the credit credits it again";

    server->savesHold = true;
    // The same letter comes twice more. The first of these lists gets the credit saved and the
    // progress sent; the second must add neither progress nor cash.
    receiveMail(list);
    pass(2 * QuestController::BATCH_DELAY);
    receiveMail(list);
    pass(2 * QuestController::BATCH_DELAY);
    EXPECT_THAT(progress(), ElementsAre("questTrack 4:0x20"));
    EXPECT_EQ(money("cash"), 120);
}

TEST_F(Post, AListOfMoreLettersThanAMailboxTakesGivesItTheFirstAndOneLine) {
    std::string list = "[";
    for (int letter = 1; letter <= 4 * static_cast<int>(UserGiftsCollection::MOST_LETTERS); ++letter) {
        list += fmt::format(R"({}{{"mid": {}, "from": "11", "lives": 1}})", letter > 1 ? "," : "", letter);
    }
    const LogCapture log;
    receiveMail(list + "]");
    // Of four times as many letters, the mailbox takes the first MOST_LETTERS. Ids count from 1,
    // so the last one kept has the bound itself as its id and the next is absent.
    EXPECT_EQ(waiting(), static_cast<int>(UserGiftsCollection::MOST_LETTERS));
    const std::string last = std::to_string(UserGiftsCollection::MOST_LETTERS);
    EXPECT_TRUE(player().gifts()->getById(last) &&
                !player().gifts()->getById(std::to_string(UserGiftsCollection::MOST_LETTERS + 1)));
    // One warning covers all the letters left out, rather than one for each.
    EXPECT_EQ(std::ranges::count_if(log.lines(), [](const auto& line) { return contains(line, "WARNING!"); }), 1);
}

TEST_F(Post, AmountsThatNoGiftCanHaveCreditNothingAndShowNoPresent) {
    struct Case {
        const char* mail;
        int cash, lives;
        const char* kind = "100";
    };
    // Counted up for every case, since a repeated id would pass for a letter already credited and
    // the case would test nothing.
    int mid = 0;
    for (const Case& given : {
             // The player is carried from case to case, so the order matters: once 1e12 cash has
             // filled the purse to 2147483647, the largest 32-bit int, the case after it must
             // expect that sum too. Lives of 1e12 end at 5.
             Case{R"("cash": -1000)", 100, 0},
             Case{R"("cash": -1000)", 100, 0, "101"},
             Case{R"("godminute": -30)", 100, 0},
             Case{R"("boosters": "12|-4")", 100, 0},
             Case{R"("lives": -3)", 100, 0},
             Case{R"("cash": 1e12)", 2147483647, 0},
             Case{R"("lives": 1e12)", 2147483647, 5},
         }) {
        happened.clear();
        receiveMail(fmt::format(R"([{{"mid": {}, "messid": "{}", {}}}])", ++mid, given.kind, given.mail));
        EXPECT_EQ(std::tuple(money("cash"), player().lives(), boosters("12")), std::tuple(given.cash, given.lives, 0))
            << given.kind << given.mail;
        EXPECT_LE(player().godModeSeconds(), 0) << given.mail;
        // The minus sign in the text tells the two groups apart: a negative amount shows no
        // dialog, while one that is too large is cut down and still shows its present.
        EXPECT_EQ(happened.empty(), std::string_view(given.mail).find('-') != std::string_view::npos)
            << given.kind << given.mail;
    }
}

TEST_F(Post, ASendBackWaitsAsLongAsThePlayerTakesAndHoldsUpNoOtherLetter) {
    const std::string waitingForFriends = R"({"mid": 1, "from": "11", "lives": 1, "sendBack": 1},
                                             {"mid": 2, "from": "12", "lives": 1, "sendBack": 1})";
    receiveMail("[" + waitingForFriends + "]");
    mail().acceptAll();
    pass(120'000);
    // Two minutes without an answer: both letters still wait, nothing is credited and no take is
    // sent.
    EXPECT_EQ(std::tuple(player().lives(), waiting()), std::tuple(0, 2));
    EXPECT_THAT(server->calls, IsEmpty());

    // A check meanwhile lists the two letters again, beside a new one; accepting all takes the
    // new one and asks nobody twice.
    receiveMail("[" + waitingForFriends + R"(, {"mid": 3, "from": "21", "lives": 1}])");
    mail().acceptAll();
    EXPECT_EQ(std::tuple(player().lives(), waiting()), std::tuple(1, 2));
    // Still the one invitation from the first acceptAll(); the relisted letters have not queued
    // another.
    EXPECT_EQ(network->queueLength(), 1U);
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 3"));

    network->answer({.to = {"11", "12"}, .request = "r"});
    // One answer that names both friends releases both letters: 1 + 2 lives and an empty mailbox.
    EXPECT_EQ(std::tuple(player().lives(), waiting()), std::tuple(3, 0));
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 3", "takeGiftsById 2,1"));
    EXPECT_THAT(network->invitesTracked, ElementsAre("1 r sending life", "1 r sending life"));
}

TEST_F(Post, ALetterThatThereIsNoRoomToCreditSendsNoGiftBack) {
    // Starts at 1, so one place is left in the record for two letters.
    for (std::size_t letter = 1; letter < CreditJournal::MOST_LETTERS_CREDITED; ++letter) {
        player().creditedMails().push_back(fmt::format("old{}", letter));
    }
    receiveMail(R"([{"mid": 1, "from": "11", "lives": 1, "sendBack": 1},
                    {"mid": 2, "from": "12", "lives": 1, "sendBack": 1}])");
    mail().acceptAll();
    ASSERT_EQ(network->queueLength(), 1U);
    // The last place goes to the later letter. The sender of the first is not asked, because a
    // gift sent back for a letter that cannot be credited would go out again when its turn comes.
    EXPECT_EQ(network->invitation().to, "12");
    network->answer({.to = {"12"}, .request = "r"});
    EXPECT_EQ(std::tuple(player().lives(), waiting()), std::tuple(1, 1));
    EXPECT_THAT(network->invitesTracked, ElementsAre("1 r sending life"));

    // Full: the other waits in the mailbox, its gift not sent back.
    mail().acceptAll();
    EXPECT_EQ(network->queueLength(), 0U);
    EXPECT_EQ(std::tuple(player().lives(), waiting()), std::tuple(1, 1));
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 2"));
}

TEST_F(Post, ALetterWhoseCreditIsNotOnDiskStaysWithTheServerAndIsCreditedOnceWhenAWriteHolds) {
    const std::string list = R"([{"mid": 1, "messid": "100", "cash": 20}])";
    server->savesHold = false;
    receiveMail(list);
    EXPECT_EQ(money("cash"), 120) << "this run has it";
    EXPECT_THAT(server->calls, IsEmpty());
    receiveMail(list);
    EXPECT_THAT(server->calls, IsEmpty()) << "the disk still refuses";

    // The letter was paid in memory on the first list. Now that a write holds, the save carries
    // the 120 and the id together, and the take may follow.
    server->savesHold = true;
    receiveMail(list);
    pass(1);
    EXPECT_EQ(money("cash"), 120);
    EXPECT_EQ(server->saves.back()["cash"], Value(120));
    EXPECT_EQ(server->saves.back()["creditedMails"], Value::array({"1"}));
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 1"));
}

TEST_F(Post, BadListsChangeNothingAndStillEndTheCheck) {
    // A letter without "messid" stays in the mailbox, which lets the loop see whether a bad list
    // wipes what was there.
    receiveMail(R"([{"mid": 1, "lives": 1}])");
    for (const char* list : {"", "<html>", "{}", R"({"mid": 2})"}) {
        const LogCapture log;
        bool ended = false;
        mail().check({system, [&] { ended = true; }});
        // A second check while one is running throws, so a bad list has to end the running check,
        // or the next round's check() would throw as well.
        EXPECT_THROW(mail().check({system, [] {}}), Error);
        receiveMail(list);
        EXPECT_TRUE(ended && log.contains("Bad mail data")) << list;
        // A list that cannot be read is not an empty list: the letter that was waiting remains.
        EXPECT_TRUE(waiting() == 1 && player().gifts()->getById("1")) << list;
    }
}

TEST_F(Post, ALetterThatCannotBeReadIsPassedOverWithAWarningAndNeverCreditedNorInTheWay) {
    // An id that is broken text, missing, empty or an object, and an entry that is no object at
    // all. Without a usable id a letter could be neither recorded as credited nor taken.
    const std::string unreadable[] = {
        R"({"mid": "\ud800", "messid": "100", "cash": 1000})",
        R"({"messid": "100", "cash": 1000})",
        R"({"mid": "", "messid": "100", "cash": 1000})",
        R"({"mid": {"id": 3}, "messid": "100", "cash": 1000})",
        R"("a letter")",
    };
    std::string list = R"([{"mid": 7, "messid": "100", "cash": 33, "from": "\ud83d)"
                       "\xff"
                       R"("})";
    for (const std::string& letter : unreadable) {
        list += "," + letter;
    }
    list += "]";
    for (int check = 1; check <= 3; ++check) {
        const LogCapture log;
        receiveMail(list);
        EXPECT_EQ(money("cash"), 133) << check;
        // Five warnings, one for each bad letter, on every check; the good one is paid on the
        // first check and its take repeated on the others.
        EXPECT_EQ(std::ranges::count_if(log.lines(), [](const auto& line) { return contains(line, "WARNING!"); }),
                  std::size(unreadable));
    }
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 7", "takeGiftsById 7", "takeGiftsById 7"));
    EXPECT_THAT(happened, ElementsAre("rewardDialog"));
}

TEST_F(Post, AFloodOfUnreadableLettersCostsAFewLinesAndTheirCount) {
    const std::size_t unreadable = 2 * UserGiftsCollection::MOST_LETTERS;
    std::string list = R"([{"mid": 7, "messid": "100", "cash": 33})";
    for (std::size_t letter = 0; letter < unreadable; ++letter) {
        list += R"(,{"messid": "100", "cash": 1000})";
    }
    const LogCapture log;
    receiveMail(list + "]");
    EXPECT_EQ(money("cash"), 133);
    // One line for the letters beyond what a mailbox takes, which wait on the server.
    EXPECT_EQ(std::ranges::count_if(log.lines(), [](const auto& line) { return contains(line, "WARNING!"); }),
              RecordWarnings::MOST_WRITTEN + 2);
    // The bound lets in the good letter and MOST_LETTERS - 1 bad ones. With bounds of 500 and 5,
    // say, 499 are bad, 5 get a line of their own and 494 are counted.
    EXPECT_TRUE(log.contains(fmt::format("{} more records of \"gifts\" were passed over",
                                         UserGiftsCollection::MOST_LETTERS - 1 - RecordWarnings::MOST_WRITTEN)));
}

TEST_F(Post, ALetterIsTakenByItsIdAsTheServerWroteItHoweverLong) {
    // Read as a double, this id would become 9007199254740992, and the take would name a different
    // letter.
    receiveMail(R"([{"mid": 9007199254740993, "messid": "100", "cash": 5}])");
    EXPECT_EQ(money("cash"), 105);
    EXPECT_THAT(player().creditedMails(), ElementsAre("9007199254740993"));
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 9007199254740993"));
}

TEST_F(Post, ItIsCheckedEveryThreeMinutesAndAfterAnUnlockReward) {
    pass(2 * GameController::MAIL_CHECK_INTERVAL);
    server->answer("rewardUnlock");
    // Two checks for the two intervals and a third after the unlock reward.
    EXPECT_EQ(server->calls, Lines(3, "checkGifts"));
}

TEST_F(Post, GiftsAreTakenWhenTheSendBackEndsEvenIfItIsCancelled) {
    receiveMail(R"([{"mid": 1, "from": "11", "lives": 1, "sendBack": 1},
                    {"mid": 2, "from": "12", "lives": 1, "sendBack": 1, "isRequest": true},
                    {"mid": 3, "from": "12", "boosters": "12|2", "sendBack": 1}])");
    mail().acceptAll();
    mail().acceptAll();
    // The boosters of letter 3 are credited at once although it has "sendBack" too; the two
    // letters with lives wait for the answer.
    EXPECT_EQ(std::tuple(player().lives(), boosters("12"), waiting()), std::tuple(0, 2, 2));
    // The second acceptAll() must not queue a second invitation for the same letters.
    ASSERT_EQ(network->queueLength(), 1U);
    EXPECT_EQ(network->invitation().to, "12,11");
    EXPECT_EQ(network->invitation().data.object_id, Gift::getOpenGraphObjectId(Gift::LIVE));

    network->answer({.error = "cancelled"});
    // One life for two letters: letter 2 is marked as a request and brings none. Both leave the
    // mailbox even though the send-back was cancelled.
    EXPECT_EQ(std::tuple(player().lives(), waiting()), std::tuple(1, 0));
    EXPECT_THAT(server->calls, ElementsAre("takeGiftsById 3", "takeGiftsById 2,1"));
}

TEST_F(Post, AGiftGoesToPlayersAndToOthersApart) {
    mail().sendGift(everybody(), Gift::LIVE);
    EXPECT_EQ(network->invitation().to, "11,12");
    // The answers come in the order of the invitations. Of 11 and 12 the first names 12 alone, so
    // the server hears of 12, and 11 stays among the friends without a gift.
    network->answer({.to = {"12"}, .request = "r1"});
    network->answer({.to = {"another id"}, .request = "r2"});
    pass(1000);
    // For the second group the server gets the chosen id, 21, and not the "another id" that the
    // answer names.
    EXPECT_THAT(server->calls, ElementsAre("sendGift 1 12", "sendGift 1 21", "questTrack 17:1x1,17:1x1"));
    EXPECT_THAT(network->invitesTracked, ElementsAre("1 r1 send life", "1 r2 invite send life"));
    EXPECT_THAT(player().nonGiftedFriendsIDs(), ElementsAre("11"));
}

TEST_F(Post, ACancelledRequestReachesNobodyAndAHostWithoutDialogsSendsAtOnce) {
    mail().sendGiftRequest(everybody(), Gift::UNLOCK_HELP);
    EXPECT_EQ(network->invitation().data.action_type, "askfor");
    EXPECT_EQ(network->invitation().data.asking_type, "4");
    // Each group has its own invitation, so both need to be cancelled before the server's silence
    // says anything.
    network->answer({.error = "cancelled"});
    network->answer({.error = "cancelled"});
    EXPECT_THAT(server->calls, IsEmpty());

    // With no dialog to wait for, both groups go straight to the server, one call each.
    ApplicationProperties::ENVIRONMENT_CONFIG = 0;
    mail().sendGiftRequest(everybody(), Gift::LIVE);
    EXPECT_THAT(server->calls, ElementsAre("sendRequest 1 11,12", "sendRequest 1 21"));
}

TEST_F(Post, AnInvitationCountsEverybodyWhoWasChosen) {
    game().friendsController()->sendInvites("21");
    game().friendsController()->sendInvites("21,22,23", {"invite", "direct", "mail"});
    // Cancels the invitation to 21, which was queued first and must leave no trace in the tracking
    // or the quest progress.
    network->answer({.error = "cancelled"});
    network->answer({.to = {"22"}, .request = "r"});
    pass(1000);
    // The answer names 22 alone, yet 3 are counted: the number comes from those who were chosen.
    EXPECT_THAT(network->invitesTracked, ElementsAre("3 r invite direct mail"));
    EXPECT_THAT(server->calls, ElementsAre("questTrack 19:0x3"));
}

} // namespace
} // namespace vavar
