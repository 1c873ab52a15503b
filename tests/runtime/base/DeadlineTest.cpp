/*
 * Checks that a Deadline lets through either its answer or its end, whichever comes first, and
 * never both. Each callback adds a character to `heard`, so the string shows what ran and in what
 * order, while virtual time is moved to just before or past the 100 of the deadline.
 */
#include "runtime/base/Deadline.h"
#include "runtime/base/VirtualTime.h"

#include <gtest/gtest.h>

namespace vavar {
namespace {

class Waiting : public testing::Test, public Owner {
protected:
    Callback<> note(char letter) {
        return {this, [this, letter] { heard += letter; }};
    }

    VirtualTime time;
    Deadline deadline{100};
    std::string heard;
};

TEST_F(Waiting, WhicheverComesFirstIsTheOnlyOneHeard) {
    deadline.start(note('e'));
    // The wrapper passes its argument on only while its wait is open, and the first call closes
    // the wait. So 8 is dropped, and no 'e' follows at 109.
    const Callback<int> answer = deadline.answer(Callback<int>{this, [this](int n) { heard += std::to_string(n); }});
    time.pass(99);
    answer(7);
    answer(8);
    time.pass(10);
    EXPECT_EQ(heard, "7");
    EXPECT_FALSE(deadline.isOpen());

    deadline.start(note('e'));
    const Callback<> late = deadline.answer(note('a'));
    time.pass(100);
    late();
    EXPECT_EQ(heard, "7e");
}

TEST_F(Waiting, ANewWaitOrACloseSilencesTheOldOne) {
    deadline.start(note('x'));
    const Callback<> first = deadline.answer(note('x'));
    time.pass(50);
    deadline.start(note('e'));
    // This answer belongs to the wait that was replaced, so it is ignored although another is
    // open.
    first();
    // That makes 110 since the first start but only 60 since the second, which ends after 40 more.
    time.pass(60);
    EXPECT_EQ(heard, "");
    time.pass(40);
    EXPECT_EQ(heard, "e");

    deadline.start(note('x'));
    const Callback<> answer = deadline.answer(note('x'));
    deadline.close();
    answer();
    time.pass(200);
    EXPECT_EQ(heard, "e");
}

TEST_F(Waiting, AHeldWaitHasNoEndAndResumesWithItsWholeLength) {
    deadline.start(note('e'));
    const Callback<> answer = deadline.answer(note('a'));
    time.pass(90);
    deadline.hold();
    time.pass(1000);
    EXPECT_TRUE(deadline.isOpen());
    // The wait starts over with 100, not with the 10 that were left when it was held.
    deadline.resume();
    time.pass(99);
    EXPECT_EQ(heard, "");
    time.pass(1);
    EXPECT_EQ(heard, "e");
    answer();
    EXPECT_EQ(heard, "e");

    // A closed wait is not opened again.
    deadline.resume();
    time.pass(200);
    EXPECT_FALSE(deadline.isOpen());
    EXPECT_EQ(heard, "e");
}

} // namespace
} // namespace vavar
