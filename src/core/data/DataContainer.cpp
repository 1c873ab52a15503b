/*
 * Keeps the ordered child list and the children's parent links in step while listeners and
 * subclass hooks may change the tree in the middle of an operation. Every add of a new child goes
 * through `insert`, which first takes the node out of its old container, and every removal ends in
 * `announceRemoval`. Arguments are checked before the list is touched. Sorting works on a copy and
 * announces nothing.
 */
#include "core/data/DataContainer.h"

#include "core/data/DataError.h"
#include "runtime/base/Strings.h"

#include <algorithm>
#include <compare>
#include <cstdint>

namespace vavar {

namespace {

using enum DataError::Code;

void requireNode(const Data* node, std::string_view argument = "child") {
    if (!node) {
        throw DataError(missingArgument, argument);
    }
}

void requireIndexBelow(int index, int limit) {
    if (index < 0 || index >= limit) {
        throw DataError(indexOutOfRange);
    }
}

int compareValues(const Value& a, const Value& b, SortOptions options) {
    if (options.numeric) {
        // Unlike a plain `<`, this order also gives NaN a fixed place, which the sort needs for a
        // consistent comparison. `numeric` takes precedence over `caseInsensitive`.
        const auto order = std::weak_order(a.toNumber(), b.toNumber());
        return static_cast<int>(std::is_gt(order)) - static_cast<int>(std::is_lt(order));
    }
    if (options.caseInsensitive) {
        return toLower(a.toString()).compare(toLower(b.toString()));
    }
    return a.toString().compare(b.toString());
}

} // namespace

DataContainer::~DataContainer() {
    // Children that are still referenced elsewhere outlive the container, so their links must not
    // dangle. No "removed" is announced here.
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

Data* DataContainer::addChild(Data* child) {
    return addChildAt(child, numChildren());
}

Data* DataContainer::addChildAt(Data* child, int index) {
    requireNode(child);
    requireIndexBelow(index, numChildren() + 1);
    if (child == this) {
        throw DataError(addedToItself);
    }
    if (holds(*child)) {
        // For a node that is already here, `addChild` passes the child count as the index, one
        // past the last valid place, so it is cut back and the node moves to the end.
        setChildIndex(child, std::min(index, numChildren() - 1));
        return child;
    }
    // Such an add would close the parent links into a ring, and walks up them, as in `contains`
    // and `toString`, would never end.
    if (const auto* container = as<DataContainer>(child); container && container->contains(this)) {
        throw DataError(addedToOwnSubtree);
    }
    if (!child->acceptsParent()) {
        throw DataError(rootGivenParent);
    }
    insert(child, index);
    return child;
}

Ref<Data> DataContainer::removeChild(Data* child) {
    return removeChildAt(getChildIndex(child));
}

Ref<Data> DataContainer::removeChildAt(int index) {
    // This reference keeps the child alive once the list has let go of it.
    Ref<Data> child = getChildAt(index);
    _children.erase(_children.begin() + index);
    announceRemoval(*child);
    return child;
}

void DataContainer::removeChildren(int begin, std::optional<int> end) {
    // The inclusive end becomes an exclusive one, so 1 to 2 gives a stop of 3. The wider type
    // keeps the largest int from overflowing.
    const std::int64_t stop = end ? std::int64_t{*end} + 1 : numChildren();
    if (begin < 0 || stop < begin || stop > numChildren()) {
        throw DataError(indexOutOfRange);
    }
    const Ref self(this);
    const std::vector removed(_children.begin() + begin, _children.begin() + stop);
    _children.erase(_children.begin() + begin, _children.begin() + stop);

    // A listener's exception must not leave the later ones pointing at a container without them.
    for (const auto& child : removed) {
        child->_parent = nullptr;
    }
    for (const auto& child : removed) {
        // A listener of an earlier removal may have given this node a new parent, in which case it
        // is left alone. Otherwise the link is restored for a moment so that "removed" can bubble
        // through this container.
        if (!child->_parent) {
            child->_parent = this;
            announceRemoval(*child);
        }
    }
}

bool DataContainer::contains(const Data* node) const {
    requireNode(node);
    while (node && node != this) {
        node = node->_parent;
    }
    return node == this;
}

Data* DataContainer::getChildAt(int index) const {
    requireIndexBelow(index, numChildren());
    return _children[index];
}

Data* DataContainer::getChildByName(std::string_view name) const {
    // With duplicate names the first child in list order is found.
    const auto found = std::ranges::find(_children, name, [](const Data* child) { return child->name(); });
    return found == _children.end() ? nullptr : found->get();
}

int DataContainer::getChildIndex(const Data* child) const {
    requireNode(child);
    const auto found = std::ranges::find(_children, child, &Ref<Data>::get);
    if (found == _children.end()) {
        throw DataError(notAChild);
    }
    return static_cast<int>(found - _children.begin());
}

void DataContainer::setChildIndex(Data* child, int index) {
    requireNode(child);
    requireIndexBelow(index, numChildren());
    const Ref moved(child);
    // The index is the final position: in A, B, C, moving A to 2 leaves B, C and then gives B, C,
    // A. The lookup throws for a stranger before anything is erased.
    _children.erase(_children.begin() + getChildIndex(child));
    _children.insert(_children.begin() + index, moved);
}

void DataContainer::swapChildren(Data* child1, Data* child2) {
    requireNode(child1, "child1");
    requireNode(child2, "child2");
    swapChildrenAt(getChildIndex(child1), getChildIndex(child2));
}

void DataContainer::swapChildrenAt(int index1, int index2) {
    requireIndexBelow(index1, numChildren());
    requireIndexBelow(index2, numChildren());
    std::swap(_children[index1], _children[index2]);
}

void DataContainer::sort(SortOptions options) {
    sortOn({[](const Data& child) { return Value(child.toString()); }}, options);
}

void DataContainer::sort(const Comparison& compare, SortOptions options) {
    // If the comparison throws, the children keep their old order.
    auto sorted = _children;
    std::ranges::stable_sort(sorted, [&](const Data* a, const Data* b) {
        // Descending order flips the test instead of reversing the result, so equal children keep
        // their relative order both ways.
        return options.descending ? compare(*a, *b) > 0 : compare(*a, *b) < 0;
    });
    const auto equal = [&](const Data* a, const Data* b) { return compare(*a, *b) == 0; };
    // Equal children are neighbours once sorted, so comparing adjacent pairs finds any duplicate.
    if (!options.unique || std::ranges::adjacent_find(sorted, equal) == sorted.end()) {
        _children = std::move(sorted);
    }
}

void DataContainer::sortOn(const std::vector<Field>& fields, SortOptions options) {
    const auto compare = [&](const Data& a, const Data& b) {
        for (const Field& field : fields) {
            if (const int order = compareValues(field(a), field(b), options)) {
                return order;
            }
        }
        return 0;
    };
    sort(compare, options);
}

// While a node announces "removed", its parent link still names the container that it has left.
bool DataContainer::holds(const Data& node) const {
    return node._parent == this && std::ranges::find(_children, &node, &Ref<Data>::get) != _children.end();
}

void DataContainer::insert(const Ref<Data>& child, int index) {
    const Ref self(this);
    // Listeners of the removal may put the node into yet another container, so this repeats until
    // no list holds it.
    while (child->_parent && child->_parent->holds(*child)) {
        child->_parent->removeChild(child);
    }
    // The listeners of that removal may have shortened this list.
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    try {
        // The hook sees the child in the list but not yet linked to this parent. If it throws, the
        // child is taken out again.
        addChild_before(*child);
    } catch (...) {
        std::erase(_children, child);
        throw;
    }
    // The link must be set before the event, which bubbles along it.
    child->_parent = this;
    child->dispatchEvent(DataBaseEvent(DataBaseEvent::ADDED, true));
}

void DataContainer::announceRemoval(Data& child) {
    const Ref self(this);
    const auto unlink = [&] {
        // A listener may have put the child back here or into another container, and that newer
        // link must survive.
        if (child._parent == this && !holds(child)) {
            child._parent = nullptr;
        }
    };
    try {
        removeChild_before(child);
        child.dispatchEvent(DataBaseEvent(DataBaseEvent::REMOVED, true));
    } catch (...) {
        unlink();
        throw;
    }
    unlink();
}

} // namespace vavar
