#include "sandbox/server/Account.h"
#include "runtime/io/Digests.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vavar {
namespace {

using Ledger = CreditJournal::Ledger;

Value digests(int first, int count) {
    Value keys = Value::array();
    for (int number = first; number < first + count; ++number) {
        keys.push(md5Hex(std::to_string(number)));
    }
    return keys;
}

bool holds(const Value& list, const Value& key) {
    return std::ranges::count(list.items(), key) > 0;
}

// Two devices of one account: A holds as many old digests as the account keeps, and uploads them
// all at every synchronisation; B has just uploaded the credit of a purchase that the store still
// holds. A's next synchronisation must hear of it, and the account must still hold it after.
TEST(Account, AnUploadOfOldDigestsPushesOutNoneThatAnotherDeviceHasJustUploaded) {
    const TemporaryFolder folder;
    const Neighbours neighbours;
    Account account(folder.path() / "server.json", neighbours);
    const Value old = digests(0, static_cast<int>(CreditJournal::MOST_KEPT));
    account.keepCredited(Ledger::purchases, old);
    const Value fresh = md5Hex("a purchase of device B");
    account.keepCredited(Ledger::purchases, Value::array({fresh}));

    for (int upload = 0; upload < 3; ++upload) {
        const Value answer = account.keepCredited(Ledger::purchases, old);
        EXPECT_TRUE(holds(answer, fresh)) << "upload " << upload;
        EXPECT_EQ(answer.size(), CreditJournal::MOST_KEPT);
    }
    // Beyond the bound, what the account learnt longest ago goes first.
    const Value answer = account.keepCredited(Ledger::purchases, digests(5000, 10));
    EXPECT_TRUE(holds(answer, fresh));
    EXPECT_FALSE(holds(answer, old[10]));
    EXPECT_TRUE(holds(answer, old[CreditJournal::MOST_KEPT - 1]));
    EXPECT_EQ(answer.size(), CreditJournal::MOST_KEPT);
}

// Letters' ids are counted on 64 bits and never stick, whatever an older account file noted.
TEST(Account, EachLetterGetsAnIdOfItsOwnPastThirtyTwoAndFiftyThreeBits) {
    for (const auto& [noted, first] : {
             std::pair<std::string, std::string>{"2147483647", "2147483648"},
             {R"("9007199254740993")", "9007199254740994"},
             {R"("18446744073709551613")", "18446744073709551614"},
         }) {
        const TemporaryFolder folder;
        const Neighbours neighbours;
        std::ofstream(folder.path() / "server.json") << R"({"lastMailId": )" << noted << "}";
        Account account(folder.path() / "server.json", neighbours);
        account.post(Value::object({{"cash", 1}}));
        account.post(Value::object({{"cash", 2}}));
        const Value mail = account.mail();
        ASSERT_EQ(mail.size(), 2U) << noted;
        EXPECT_EQ(mail[0]["mid"], Value(first)) << noted;
        EXPECT_NE(mail[1]["mid"], mail[0]["mid"]) << noted;
    }
}

} // namespace
} // namespace vavar
