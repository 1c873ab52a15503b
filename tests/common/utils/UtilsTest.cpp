/*
 * Checks small helpers one at a time: reading values by path with fallbacks, merging parsed
 * objects, broadcasting to callbacks and delaying calls. The broadcasting and delay tests add up
 * amounts in a Hearer, chosen so that the total tells which calls got through. Both also remove an
 * owner and check that its calls stop.
 */
#include "common/utils/BroadcasterWeak.h"
#include "common/utils/SafeReadData.h"
#include "common/utils/SmartDelay.h"
#include "common/utils/curry.h"
#include "common/utils/mergeObjects.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/VirtualTime.h"

namespace vavar {

namespace {

TEST(SafeReadData, FollowsPathsAndFallsBack) {
    const SafeReadData data(*parseJson(R"({"a": {"b": [10, 20]}, "none": null, "tint": "0xa9350a", "alpha": "0.9",
                                           "yes": "true", "one": 1})"));
    EXPECT_EQ(data.readNumber("a/b/1"), 20);
    // Each of these gives the fallback: a missing key, a step into a number, an index with a
    // leading zero, an index past the end, an empty path and a step through null.
    for (const char* path : {"a/c", "a/b/1/x", "a/b/01", "a/b/2", "", "none/b"}) {
        EXPECT_EQ(data.readNumber(path, -1), -1) << path;
    }
    EXPECT_EQ(data.readNumber("tint"), 0xa9350a);
    EXPECT_EQ(data.readNumber("alpha"), 0.9);
    // A null that is present is converted, to 0 or "null", and does not give way to the fallback,
    // even though hasProperty() denies it.
    EXPECT_EQ(data.readNumber("none", -1), 0);
    EXPECT_EQ(data.readString("none"), "null");
    EXPECT_FALSE(data.hasProperty("none"));
    EXPECT_TRUE(data.readBoolean("yes"));
    // The number 1 does not count as true, and the fallback is not used because the value exists.
    EXPECT_FALSE(data.readBoolean("one", true));
    // An object is no array, and the result is empty instead of the fallback.
    EXPECT_FALSE(data.readArray("a", ValueArray{1}));
    EXPECT_THAT(
        [] {
            // The last argument turns a missing property into an error instead of a fallback.
            return SafeReadData(Value::object({{"a", 1}})).safeRead("b", {}, true);
        },
        testing::ThrowsMessage<Error>(R"(SafeReadData: can't find property 'b' in input object {"a":1})"));
}

TEST(MergeObjects, MergesObjectsAndReplacesAllElse) {
    const std::array<const char*, 3> cases[] = {
        {R"({"p": {"x": 1, "y": 2}, "l": [1, 2]})", R"({"p": {"y": 3}, "l": [5]})",
         R"({"p": {"x": 1, "y": 3}, "l": [5]})"},
        {R"({"p": {"x": 1}})", R"({"p": 7})", R"({"p": {"x": 1}})"},
        {R"({"p": 7})", R"({"p": {"x": 1}})", R"({"p": {"x": 1}})"},
        {R"({"p": {"x": 1}})", R"({"p": [8]})", R"({"p": {"x": 1, "0": 8}})"},
        {"null", R"({"p": null})", R"({"p": null})"},
    };
    // Lists are replaced whole. A plain 7 leaves an object as it was, while an object does replace
    // a 7. An array merged into an object adds its items under their indices, so [8] becomes "0":
    // 8.
    for (const auto& [source, appendant, merged] : cases) {
        EXPECT_EQ(mergeObjects(*parseJson(source), *parseJson(appendant)), *parseJson(merged));
    }
}

struct Hearer : Owner {
    void add(int amount) { sum += amount; }

    int sum = 0;
};

TEST(BroadcasterWeak, CallsEachRegistrationOnceUntilItsOwnerIsRemoved) {
    const LogCapture log;
    Owner owner;
    Hearer hearer;
    const auto broadcaster = BroadcasterWeak<int>::add(&owner);
    broadcaster->add({&hearer, &Hearer::add});
    // The repeated registration is logged and ignored; if it counted, the sum at the end would be
    // 106.
    broadcaster->add({&hearer, &Hearer::add});
    // The amount 100 is bound in advance, so this callback adds it whatever is broadcast.
    broadcaster->addOnce({&hearer, curry(&Hearer::add, &hearer, 100)});
    EXPECT_THAT(log.lines(), testing::ElementsAre("ERROR! Callback already registered!"));

    broadcaster->broadcast(1);
    broadcaster->broadcast(2);
    BroadcasterWeak<int>::remove(&owner);
    broadcaster->broadcast(4);
    // The first broadcast gives 1 + 100 and the second 2, as the bound callback is used up. The 4
    // comes after the removal and is not heard.
    EXPECT_EQ(hearer.sum, 103);
}

TEST(SmartDelay, FiresLaterUnlessItsOwnerIsRemoved) {
    VirtualTime time;
    Hearer kept;
    Hearer removed;
    for (Hearer* hearer : {&kept, &removed}) {
        ChainDelay(Callback<Hearer&>::unowned([](Hearer& owner) { owner.add(1); }), hearer);
        SmartDelay({hearer, [hearer] { hearer->add(10); }}, 50, hearer);
    }
    // Cancels both the chained call and the delayed one of this hearer, and leaves the other
    // hearer's calls waiting.
    SmartDelay::remove(&removed);
    EXPECT_EQ(kept.sum, 0);

    time.pass(49);
    // The chained call has run by 49 ms and added 1. The delay of 50 ms is reached with the next
    // millisecond and adds 10.
    EXPECT_EQ(kept.sum, 1);
    time.pass(1);
    EXPECT_EQ(kept.sum, 11);
    EXPECT_EQ(removed.sum, 0);
}

} // namespace

} // namespace vavar
