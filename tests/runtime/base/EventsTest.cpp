/*
 * Sends events through small trees of nodes and checks who hears them, in what order, and what
 * survives when listeners change or free things during a dispatch. An event starts at its target
 * and, if it bubbles, climbs through eventParent() to the root. Listeners are tied to an owner,
 * here the fixture or a Counter, and most leave a letter in `heard`. The last test asks the same
 * of a plain Signal.
 */
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Signal.h"

#include <gtest/gtest.h>

namespace vavar {
namespace {

struct Node : EventDispatcher {
    [[nodiscard]] EventDispatcher* eventParent() const override { return parent.get(); }

    Node* addChild() {
        child = make<Node>();
        child->parent = this;
        return child;
    }

    // Weak, because the parent holds its child strongly. A strong link back would keep both alive
    // for good.
    Weak<Node> parent;
    Ref<Node> child;
};

struct ScoreEvent : Event {
    explicit ScoreEvent(int points) : Event("score"), points(points) {}
    int points;
};

struct Counter : Object {
    void count() { ++total; }
    // Adds the points where count() adds 1, so the total tells which of the two ran.
    void add(ScoreEvent& event) { total += event.points; }
    int total = 0;
};

class Events : public testing::Test, public Owner {
protected:
    Listener note(char letter) {
        return {this, [this, letter] { heard += letter; }};
    }

    std::string heard;
};

TEST_F(Events, BubbleByPriorityThenOrderUntilStopped) {
    const auto root = make<Node>();
    Node* middle = root->addChild();
    Node* leaf = middle->addChild();
    root->addEventListener("e", note('r'));
    middle->addEventListener("e", note('a'));
    middle->addEventListener("e", note('b'));
    middle->addEventListener("e", note('!'), 5);
    EXPECT_TRUE(leaf->willTrigger("e"));

    // This one does not bubble, and the leaf has no listener, so it leaves no letter.
    leaf->dispatchEventWith("e");
    leaf->dispatchEventWith("e", true);
    // '!' has priority 5 and goes first, 'a' and 'b' follow in the order they were added, and the
    // parent's 'r' comes last.
    EXPECT_EQ(std::exchange(heard, ""), "!abr");

    // Priority 1 places it after '!' and before 'a' and 'b'. Those two still run, as they are on
    // the same node, but the root is not reached.
    middle->addEventListener("e", {this, [](Event& event) { event.stopPropagation(); }}, 1);
    leaf->dispatchEventWith("e", true);
    EXPECT_EQ(std::exchange(heard, ""), "!ab");

    // This silences the later listeners of the same node too. Only '!' has run by then.
    middle->addEventListener("e", {this, [](Event& event) { event.stopImmediatePropagation(); }}, 1);
    leaf->dispatchEventWith("e", true);
    EXPECT_EQ(heard, "!");
}

TEST_F(Events, SameOwnerAndMemberIsOneSubscriptionThatDiesWithTheOwner) {
    const auto node = make<Node>();
    auto counter = make<Counter>();
    node->addEventListener("score", {counter, &Counter::add});
    // The same owner and member again is no second subscription: the total is 10 + 1, not 21.
    node->addEventListener("score", {counter, &Counter::add});
    node->addEventListener("score", {counter, &Counter::count});
    node->dispatchEvent(ScoreEvent(10));
    EXPECT_EQ(counter->total, 11);

    // A newly built listener matches the old one by owner and member. Only count() is left, which
    // takes 11 to 12.
    node->removeEventListener("score", {counter, &Counter::add});
    node->dispatchEvent(ScoreEvent(10));
    EXPECT_EQ(counter->total, 12);

    counter.reset();
    EXPECT_FALSE(node->hasEventListener("score"));
    node->dispatchEvent(ScoreEvent(10));
}

TEST_F(Events, ChangesDuringADispatchSkipRemovedAndAddedListeners) {
    const auto node = make<Node>();
    const auto removed = make<Counter>();
    node->addEventListener("e", {this, [&] {
                                     // The removed listener was still due in this dispatch and is
                                     // skipped. The added one would be heard only from the next
                                     // dispatch on.
                                     node->removeEventListener("e", {removed, &Counter::count});
                                     node->addEventListener("e", note('n'));
                                 }});
    node->addEventListener("e", {removed, &Counter::count});
    node->dispatchEventWith("e");
    EXPECT_EQ(removed->total, 0);
    EXPECT_EQ(heard, "");
}

TEST_F(Events, AListenerMayFreeItsDispatcherAndAllAncestors) {
    const std::size_t before = Object::liveCount();
    auto root = make<Node>();
    Node* leaf = root->addChild()->addChild();
    root->addEventListener("e", note('r'));
    leaf->addEventListener("e", {this, [&] {
                                     leaf->removeEventListeners();
                                     // From the leaf upwards, since each step reaches its node
                                     // through `root`.
                                     root->child->child.reset();
                                     root->child.reset();
                                     root.reset();
                                     heard += 'l';
                                 }});
    leaf->dispatchEventWith("e", true);
    // The root's listener still runs, so the dispatch keeps the whole path alive until it is over.
    // The live count then shows that it lets go of it.
    EXPECT_EQ(heard, "lr");
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(Events, AForwardedEventKeepsItsTargetAndItsPrevention) {
    const auto first = make<Node>();
    const auto second = make<Node>();
    second->addEventListener("e", {this, [](Event& event) { event.preventDefault(); }});
    first->addEventListener("e", {this, [&](Event& event) {
                                      // Prevention by a listener of `second` makes the outer
                                      // dispatch return false, but only if the event is
                                      // cancelable, which the third argument below decides.
                                      second->dispatchEvent(event);
                                      EXPECT_EQ(event.target(), first);
                                  }});
    EXPECT_FALSE(first->dispatchEvent(Event("e", false, true)));
    EXPECT_TRUE(first->dispatchEvent(Event("e")));
}

TEST_F(Events, ASignalCallsOnceListenersOnceAndSurvivesItsOwnEnd) {
    auto signal = std::make_unique<Signal<char>>();
    signal->addOnce({this, [&](char letter) { heard += letter; }});
    signal->dispatch('a');
    signal->dispatch('b');
    // The signal dies in its own dispatch, and the listener after this one is no longer called, so
    // 'c' is not heard.
    signal->add({this, [&] { signal.reset(); }});
    signal->add({this, [&](char letter) { heard += letter; }});
    signal->dispatch('c');
    EXPECT_EQ(heard, "a");
}

} // namespace
} // namespace vavar
