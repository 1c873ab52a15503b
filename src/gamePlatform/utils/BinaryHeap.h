#pragma once

#include "runtime/base/Errors.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace vavar {

/// A priority queue. Slot i has the children 2i and 2i + 1, so the top has only one; that layout
/// decides which of several equal elements comes out first.
template <class T>
class BinaryHeap {
public:
    /// Negative if the first element comes first.
    using Comparison = std::function<int(const T&, const T&)>;

    explicit BinaryHeap(Comparison compare) : _compare(std::move(compare)) {
        if (!_compare) {
            throw Error("Parameter compare must be non null");
        }
    }

    void addElement(T element) {
        _elements.push_back(std::move(element));
        for (std::size_t at = _elements.size() - 1; at != 0 && !isAfter(at, at / 2); at /= 2) {
            std::swap(_elements[at], _elements[at / 2]);
        }
    }

    /// Takes the first element out.
    std::optional<T> shift() {
        std::optional<T> first = peek();
        if (first) {
            _elements.front() = _elements.back();
            _elements.pop_back();
            sink(0);
        }
        return first;
    }

    [[nodiscard]] std::optional<T> peek() const {
        return _elements.empty() ? std::nullopt : std::optional(_elements.front());
    }

    [[nodiscard]] bool hasElement(const T& element) const {
        return std::find(_elements.rbegin(), _elements.rend(), element) != _elements.rend();
    }

    [[nodiscard]] std::size_t length() const { return _elements.size(); }
    void clear() { _elements.clear(); }

private:
    [[nodiscard]] bool isAfter(std::size_t a, std::size_t b) const { return _compare(_elements[a], _elements[b]) > 0; }

    void sink(std::size_t at) {
        std::size_t best = at;
        for (const std::size_t child : {2 * at, 2 * at + 1}) {
            if (child < _elements.size() && isAfter(best, child)) {
                best = child;
            }
        }
        if (best != at) {
            std::swap(_elements[at], _elements[best]);
            sink(best);
        }
    }

    Comparison _compare;
    std::vector<T> _elements;
};

} // namespace vavar
