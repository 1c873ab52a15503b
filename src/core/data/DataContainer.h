#pragma once

#include "core/data/Data.h"
#include "runtime/base/Value.h"

#include <optional>
#include <vector>

namespace vavar {

struct SortOptions {
    bool caseInsensitive = false;
    bool descending = false;
    /// Leaves the order as it was if two children compare equal.
    bool unique = false;
    bool numeric = false;
};

/// A node that owns an ordered list of nodes. A child announces "added" when it arrives and
/// "removed" when it leaves; moving within the list announces nothing. Misuse throws `DataError`.
class DataContainer : public Data {
public:
    /// Negative if the first child comes first, zero if they are equal.
    using Comparison = std::function<int(const Data&, const Data&)>;
    using Field = std::function<Value(const Data&)>;

    ~DataContainer() override;

    [[nodiscard]] int numChildren() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] const std::vector<Ref<Data>>& children() const { return _children; }

    /// The children of one class, as a list of its own that the tree's changes do not touch.
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> childrenOf() const {
        std::vector<Ref<T>> found;
        for (const auto& child : _children) {
            if (T* typed = as<T>(child)) {
                found.emplace_back(typed);
            }
        }
        return found;
    }

    Data* addChild(Data* child);
    Data* addChildAt(Data* child, int index);
    Ref<Data> removeChild(Data* child);
    Ref<Data> removeChildAt(int index);
    /// The end is inclusive; without one the range runs to the last child.
    void removeChildren(int begin = 0, std::optional<int> end = std::nullopt);

    /// True for this container and for everything below it.
    [[nodiscard]] bool contains(const Data* node) const;
    [[nodiscard]] Data* getChildAt(int index) const;
    [[nodiscard]] Data* getChildByName(std::string_view name) const;
    [[nodiscard]] int getChildIndex(const Data* child) const;

    void setChildIndex(Data* child, int index);
    void swapChildren(Data* child1, Data* child2);
    void swapChildrenAt(int index1, int index2);

    /// Sorts by each child's `toString`.
    void sort(SortOptions options = {});
    void sort(const Comparison& compare, SortOptions options = {});
    /// Compares the fields in turn.
    void sortOn(const std::vector<Field>& fields, SortOptions options = {});

protected:
    /// These run once the list has changed, before the child announces it.
    virtual void addChild_before(Data& /*child*/) {}
    virtual void removeChild_before(Data& /*child*/) {}

private:
    [[nodiscard]] bool holds(const Data& node) const;
    void insert(const Ref<Data>& child, int index);
    void announceRemoval(Data& child);

    std::vector<Ref<Data>> _children;
};

} // namespace vavar
