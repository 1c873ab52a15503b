/*
 * Drives a small tree of models, a Bed with plain fields, a list and a store of Seeds, and
 * compares the signals it sends with the ones each update should cause, in their exact order. The
 * fixture owns the listeners, which write a line each to `heard`. take() empties that log, so an
 * expectation covers only what happened since the previous take(). The last test checks a Hash
 * alone, through the same log.
 */
#include "models/Cache.h"
#include "models/Hash.h"
#include "models/List.h"

#include <gmock/gmock.h>

namespace vavar::match3 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Seed final : Unit {
    [[nodiscard]] const FieldTable& fields() const override {
        static const FieldTable TABLE{field<&Seed::depth>("depth")};
        return TABLE;
    }

    int depth = 0;
};

struct Bed final : Unit {
    [[nodiscard]] const FieldTable& fields() const override {
        static const FieldTable TABLE{field<&Bed::width>("width"), field<&Bed::name>("Name"), field<&Bed::rows>("rows"),
                                      field<&Bed::seeds>("seeds"), field<&Bed::notes>("notes")};
        return TABLE;
    }

    int width = 5;
    std::string name;
    std::vector<int> rows;
    Store<Seed> seeds{"seeds"};
    List notes;
};

struct Models : testing::Test, Owner {
    Models() {
        const auto note = [this](std::string what) { heard.push_back(std::move(what)); };
        bed.signal.add({this, [=](const FieldNames& names) { note(fmt::format("signal {}", names.size())); }});
        bed.changeSignal.add({this, [=] { note("change"); }});
        // Only the last change is logged. After an update of Name and width it is width, although
        // the field table lists width first.
        bed.diffSignal.add(
            {this, [=](Unit&, const FieldChanges& changes) {
                 const FieldChange& last = changes.back();
                 note(fmt::format("{} {}>{}", last.name, last.oldValue.toString(), last.value.toString()));
             }});
        bed.seeds.addSignal.add({this, [=](Seed& seed) { note("add " + seed.prefix()); }});
        bed.seeds.removeSignal.add({this, [=](Seed& seed) { note("remove " + seed.prefix()); }});
        bed.seeds.changeSignal.add({this, [=](IModel& seed, const FieldNames&) { note("seed " + seed.prefix()); }});
    }

    std::vector<std::string> take() { return std::exchange(heard, {}); }

    Bed bed;
    std::vector<std::string> heard;
};

TEST_F(Models, NestedModelsSignalFirstAndTheRecordOnce) {
    // Values are converted to the type of the field: 7 becomes "7" and 8.9 is cut to 8. The null
    // still creates the seed "a", since the store has no such key yet.
    bed.updateData(Value::object({{"Name", 7}, {"width", 8.9}, {"seeds", Value::object({{"a", nullptr}})}}));
    EXPECT_THAT(take(), ElementsAre("add a", "signal 2", "change", "width 5>8"));
    EXPECT_EQ(bed.name, "7");

    bed.updateData(Value::object({{"seeds", Value::object({{"a", Value::object({{"depth", 2}})}})}}));
    // The bed's own signals stay silent when only a nested model has changed.
    EXPECT_THAT(take(), ElementsAre("seed a"));
    bed.updateField("width", 9);
    // A single field set by updateField() gives no diff, hence two lines and not three.
    EXPECT_THAT(take(), ElementsAre("signal 1", "change"));
}

TEST_F(Models, EqualValuesAreSilentButAListAlwaysCountsAsNew) {
    // "5" is compared after its conversion, so it equals the default width of 5. A name that is
    // not in the field table is passed over.
    bed.updateData(Value::object({{"width", "5"}, {"Name", ""}, {"unknown", 1}}));
    bed.updateField("width", 5);
    EXPECT_THAT(take(), IsEmpty());
    bed.updateData(Value::object({{"rows", Value::array()}}));
    // The three are signal, change and diff, though an empty list replaced an empty one.
    EXPECT_EQ(take().size(), 3U);
}

TEST_F(Models, AStoreCountsPastTakenKeysAndKeepsItsOrder) {
    for (const StoreKey& key : {StoreKey(3), StoreKey("0"), StoreKey(1), StoreKey("01"), StoreKey(-4)}) {
        bed.seeds.add(key);
    }
    take();
    // The text "3" and the number 3 are one key, while "01" and "1" are two. A taken key gives
    // null and no signal.
    EXPECT_EQ(bed.seeds.add("3"), nullptr);
    // 0 and 1 are taken, so the first call gets 2. The second passes over 3, gets 4 and leaves
    // nextId at 5.
    bed.seeds.add();
    bed.seeds.add();
    // For a key that exists, null removes the seed.
    bed.seeds.updateData(Value::object({{"3", nullptr}}));
    EXPECT_THAT(take(), ElementsAre("add 2", "add 4", "remove 3"));
    EXPECT_THAT(bed.seeds.keys(), ElementsAre("0", "1", "01", "-4", "2", "4"));
    EXPECT_EQ(bed.seeds.nextId, 5);
    EXPECT_EQ(bed.seeds.get(3), nullptr);
    EXPECT_EQ(bed.seeds.get(-4), bed.seeds.get("-4"));
}

TEST_F(Models, DataSurviveARoundTripAndDisposal) {
    bed.rows = {1, 2};
    bed.notes.push_back("weed");
    bed.seeds.add()->depth = 4;
    bed.dispose();
    take();
    // After dispose() the store still takes updates and new seeds, but nobody hears of them.
    bed.seeds.get(0)->updateField("depth", 6);
    bed.seeds.add();
    EXPECT_THAT(take(), IsEmpty());

    Bed copy;
    copy.updateData(bed.data());
    EXPECT_EQ(copy.seeds.get(0)->depth, 6);
    EXPECT_EQ(copy.data(), bed.data());
    // The names come sorted, capitals first, and not in the order of the table.
    EXPECT_THAT(Cache::getUnitFields(bed), ElementsAre("Name", "notes", "rows", "seeds", "width"));
    EXPECT_EQ(bed.toString(), "[object Bed]");
    EXPECT_EQ(bed.seeds.toString(), "[object SeedStore]");
}

TEST_F(Models, AHashFallsBackOnItsDefaultAndSignalsOnlyUpdates) {
    Hash hash(10);
    hash.setSignal.add({this, [this](const std::string& key) { heard.push_back(key); }});
    EXPECT_EQ(hash.incr(1, 2), 12);
    hash.updateData(Value::object({{"b", 3}, {"c", 4}}));
    hash.del("c");
    EXPECT_EQ(hash.get("c"), Value(10));
    // 12 for key 1 and 3 for "b". The default that get("c") gives for the deleted key is not
    // counted.
    EXPECT_EQ(hash.sum(), 15);
    EXPECT_THAT(heard, ElementsAre("b", "c"));
}

} // namespace

} // namespace vavar::match3
