/*
 * Exercises a tree of named data nodes, covering moves, refused misuse, events and sorting, and
 * then the lookup of classes by key and by alias. The fixture hangs L, with the children a, b and
 * c, and R below a root. Changes deeper in the tree bubble up to that root, where one listener
 * writes them into a shared list that shows both what was announced and in which order.
 */
#include "core/data/DataBase.h"
#include "core/data/DataValueObjectContainer.h"
#include "core/utils/ClassAlias.h"
#include "core/utils/FactoryRegistry.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

#include <fmt/core.h>

namespace vavar {

namespace {

using testing::ElementsAre;
using enum DataError::Code;

class Node : public DataValueObjectContainer {
public:
    explicit Node(std::string name = {}, int size = 1) : size(size) { setName(std::move(name)); }

    int size;
};

// Adds nothing but a type of its own, which lets the lookup tests tell it from its base.
class Leaf final : public Node {
    using Node::Node;
};

// Joins the names in child order, so that a whole arrangement can be compared as one word such as
// "cba".
std::string namesIn(const DataContainer& container) {
    std::string names;
    for (const auto& child : container.children()) {
        names += child->name();
    }
    return names;
}

struct DataTree : testing::Test, Owner {
    DataTree() {
        root->addChild(left);
        root->addChild(right);
        for (const char* name : {"a", "b", "c"}) {
            left->addChild(make<Node>(name));
        }
        for (const auto type : {DataBaseEvent::ADDED, DataBaseEvent::REMOVED}) {
            // Listening starts after the tree is built, so the setup is not recorded. The listener
            // reads the parent during the event, which works for removals because the node is
            // still attached when they are announced.
            root->addEventListener(
                type, {this, [this](Event& event) {
                           const auto* node = as<Data>(event.target());
                           heard.push_back(fmt::format("{} {} {}", node->name(), event.type(), node->parent()->name()));
                       }});
        }
    }

    Ref<DataBase> root = make<DataBase>();
    Ref<Node> left = make<Node>("L");
    Ref<Node> right = make<Node>("R");
    std::vector<std::string> heard;
};

TEST_F(DataTree, AnnouncesMovesBetweenContainersButNotWithinOne) {
    // The order goes from abc to bca, as adding a present child again moves it to the end.
    left->addChild(left->getChildAt(0));
    // Index 3 equals the count with b still included. Once b is taken out it means the end, which
    // gives cab.
    left->addChildAt(left->getChildByName("b"), 3);
    // The swap gives bac, and moving the last child to the front then gives cba.
    left->swapChildrenAt(0, 2);
    left->setChildIndex(left->getChildAt(2), 0);
    EXPECT_EQ(namesIn(*left), "cba");
    EXPECT_TRUE(heard.empty());

    right->addChild(left->getChildByName("b"));
    // A range that ends before it starts removes nothing. The next call, without a range, removes
    // c and then a.
    left->removeChildren(1, 0);
    left->removeChildren();
    EXPECT_THAT(heard, ElementsAre("b removed L", "b added R", "c removed L", "a removed L"));
    EXPECT_EQ(right->getChildAt(0)->toString(), R"([DataBase].[Node name="R"].[Node name="b"])");
}

TEST_F(DataTree, RefusesMisuseWithoutChangingAnything) {
    const auto otherRoot = make<DataBase>();
    // L has three children, so 3 is the last position where one can be added and 4 is the first to
    // be refused.
    const std::pair<DataError::Code, std::function<void()>> cases[] = {
        {missingArgument, [&] { left->addChild(nullptr); }},
        {indexOutOfRange, [&] { left->addChildAt(right, 4); }},
        {indexOutOfRange, [&] { left->removeChildren(4); }},
        {indexOutOfRange, [&] { left->removeChildren(0, INT_MAX); }},
        {addedToItself, [&] { left->addChild(left); }},
        {addedToOwnSubtree, [&] { as<Node>(left->getChildAt(0))->addChild(left); }},
        {notAChild, [&] { left->setChildIndex(right, 0); }},
        {rootGivenParent, [&] { left->addChild(otherRoot); }},
        {rootRenamed, [&] { root->setName(""); }},
    };
    for (const auto& [code, misuse] : cases) {
        EXPECT_THAT(misuse, testing::Throws<DataError>(testing::Property(&DataError::code, code)));
    }
    // A plain Event is refused here, although it is marked as bubbling.
    EXPECT_THROW(left->dispatchEvent(Event("change", true)), Error);
    // Shows that the refused calls left both levels of the tree as they were.
    EXPECT_EQ(namesIn(*left) + namesIn(*root), "abcLR");
    EXPECT_TRUE(heard.empty());
}

TEST_F(DataTree, AnAncestorCanCancelAndStopAnEvent) {
    left->addEventListener("asked", {this, [](DataBaseEvent& event) {
                                         EXPECT_EQ(event.eventPhase(), DataBaseEvent::Phase::bubbling);
                                         event.preventDefault();
                                         event.stopPropagation();
                                     }});
    root->addEventListener("asked", {this, [] { ADD_FAILURE() << "heard above the stop"; }});

    // The return value tells whether the default action may go on. The second event cannot be
    // cancelled, so preventDefault() has no effect on it and the result is true.
    EXPECT_FALSE(left->getChildAt(0)->dispatchEvent(DataBaseEvent("asked", true, true)));
    EXPECT_TRUE(left->getChildAt(0)->dispatchEvent(DataBaseEvent("asked", true, false)));
    // R has no listener of its own; the one at the root counts, because an event from R would
    // bubble there.
    EXPECT_TRUE(right->willTrigger("asked"));
}

TEST_F(DataTree, AListenerMayRehomeTheNodeThatIsLeaving) {
    const Ref node = left->getChildAt(0);
    // Runs while L is still in the middle of the removal. When that goes on, it must not clear the
    // parent the node has just been given.
    left->addEventListener(DataBaseEvent::REMOVED, {this, [&] { right->addChild(node); }});
    left->removeChild(node);
    EXPECT_EQ(node->parent(), right.get());

    root->removeEventListeners();
    root->removeChild(right);
    // This was the last reference to R after the root let go of it. The node lives on and must not
    // keep a pointer to its destroyed parent.
    right.reset();
    EXPECT_EQ(node->parent(), nullptr);
}

TEST_F(DataTree, SortsByFieldsAndOptions) {
    as<Node>(left->getChildByName("a"))->size = 10;
    as<Node>(left->getChildByName("b"))->size = 9;
    as<Node>(left->getChildByName("c"))->size = 9;
    const DataContainer::Field size = [](const Data& node) { return Value(static_cast<const Node&>(node).size); };

    // b and c share the size 9, so a sort that demands unique values gives up and leaves the order
    // alone.
    left->sortOn({size}, {.unique = true, .numeric = true});
    EXPECT_EQ(namesIn(*left), "abc");
    // Compared as numbers, 9 comes before 10; as text, "10" would come first. The equal b and c
    // keep their order.
    left->sortOn({size}, {.numeric = true});
    EXPECT_EQ(namesIn(*left), "bca");
    left->sort({.descending = true});
    EXPECT_EQ(namesIn(*left), "cba");
}

TEST(ClassLookup, MakesTheClassThatIsBoundWithItsOwnDefaults) {
    // The key's type fixes the constructor arguments that can be passed to create().
    constexpr FactoryKey<std::string, int> KEY{"node"};
    FactoryRegistry<Node> registry;
    EXPECT_FALSE(registry.create(KEY));

    registry.bind<Node>(KEY);
    // The size is left out, so the default from the bound class's constructor applies.
    EXPECT_EQ(registry.create(KEY, "x")->size, 1);
    // Binding the same key again replaces the class bound before.
    registry.bind<Leaf>(KEY);
    const auto made = registry.create(KEY, "y", 7);
    EXPECT_EQ(made->toString(), R"([Leaf name="y"])");
    EXPECT_EQ(made->size, 7);
    EXPECT_EQ(*registry.boundClass("node"), typeid(Leaf));
}

TEST(ClassLookup, FindsAClassByItsAliases) {
    // Registers the class under this namespace alone, so the bare name "Node" finds nothing.
    ClassAlias::registerNamespaceAlias<Node>("tree");
    EXPECT_TRUE(as<Node>(ClassAlias::getClass("tree::Node")->create()));
    EXPECT_EQ(ClassAlias::getClass("Node"), nullptr);
    EXPECT_EQ(*ClassAlias::getSuperclassFromName(*make<Leaf>())->type, typeid(Node));
    EXPECT_EQ(ClassUtils::getSuperclassName(typeid(Node)), "DataValueObjectContainer");
    EXPECT_EQ(ClassUtils::parseClassName("::Node"), "::Node");

    for (const char* name : {"vavar::Sprite", "Sprite", "null::Sprite"}) {
        EXPECT_TRUE(as<Sprite>(ClassAlias::getClass(name)->create())) << name;
    }
    EXPECT_EQ(*ClassAlias::getClass("null::TextField")->type, typeid(TextField));
    // The class is known by name but has no way to be created from it.
    EXPECT_FALSE(ClassAlias::getClass("Image")->create);
}

} // namespace

} // namespace vavar
