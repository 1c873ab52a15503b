// Changing random bytes seldom gets past the JSON parser, so most mutations change the parsed tree.

#include "runtime/base/Json.h"
#include "runtime/base/Random.h"

#include <algorithm>

// Provided by libFuzzer: mutates the bytes in place and returns their new size, at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace vavar {

namespace {

constexpr int MOST_CHANGES = 12;
constexpr double SHARE_OF_BYTE_MUTATIONS = 0.1;
// A walk goes on with a chance of 0.97 at each step, so in a tree five levels deep about 86 of 100
// walks reach the bottom.
constexpr double CHANCE_TO_STOP = 0.03;
constexpr std::size_t TEXT_GROWTH = 16;

constexpr double EDGE_NUMBERS[] = {-1, 0.5, 1e-300, 255, 65536, 1e9, 0x1p31 - 1, -0x1p31, 0x1p32, 9e18, -9e18, 1e308};
constexpr const char* EDGE_TEXTS[] = {"", "0", "-1", "NaN", "Infinity", "-Infinity", "1e999", "2147483647", ":", ","};

// Points into the tree it was picked from. The key is that of the last object member passed on the
// way down, and stays empty if there was none.
struct Node {
    std::string key;
    Value* value;
};

/// Walks down from the root, so that a level's few settings are picked as often as its many cells.
Node anyNode(Value& root, Random& random) {
    Node node{"", &root};
    // At a leaf or an empty container neither branch applies, and the loop merely draws until it
    // stops.
    while (random.next() > CHANCE_TO_STOP) {
        if (!node.value->items().empty()) {
            node.value = &random.pick(node.value->editItems());
        } else if (!node.value->members().empty()) {
            node.key = node.value->members().begin()[random.below(static_cast<int>(node.value->size()))].key;
            node.value = &node.value->at(node.key);
        }
    }
    return node;
}

std::string mutatedText(std::string text) {
    const std::size_t size = text.size();
    // Makes room to grow before the call: "abc" gets a buffer of 19 bytes, and the result is cut
    // to the size returned.
    text.resize(size + TEXT_GROWTH);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

Value anyValue(Random& random) {
    const Value others[] = {{}, nullptr, Value::array(), Value::object()};
    const Value kinds[] = {random.pick(EDGE_NUMBERS), random.pick(EDGE_TEXTS), random.pick(others)};
    // The kind is picked first, so the four plain values come up as often together as the twelve
    // numbers do.
    return random.pick(kinds);
}

/// A value of the same type, or the same list or object with one more part.
Value variationOf(Value value, const Node& donor, Random& random) {
    if (value.isBool()) {
        return !value.toBool();
    }
    if (value.isNumber()) {
        // Two times in three a small number from 0 to 15, otherwise an edge number.
        return random.below(3) == 0 ? random.pick(EDGE_NUMBERS) : random.below(16);
    }
    if (value.isArray()) {
        // Repeating one of the list's own items keeps the shape its reader expects; an empty list
        // has none and takes the donor's value.
        return value.push(value.items().empty() ? *donor.value : random.pick(value.items()));
    }
    // Whatever is left, null and absent values included, becomes text here.
    return value.isObject() ? value.set(donor.key, *donor.value) : mutatedText(value.toString());
}

void changeOneNode(Value& root, Random& random) {
    Value& target = *anyNode(root, random).value;
    const Node donor = anyNode(root, random);
    // One change in four puts in an edge value, one copies the donor, and the other two vary the
    // target.
    switch (random.below(4)) {
    case 0:
        target = anyValue(random);
        break;
    case 1:
        target = *donor.value;
        break;
    default:
        target = variationOf(target, donor, random);
    }
}

/// Empty if the bytes are to be mutated instead.
std::string mutatedJson(std::string_view text, Random random) {
    Result<Value> root = parseJson(text);
    if (!root || random.next() < SHARE_OF_BYTE_MUTATIONS) {
        return {};
    }
    // Counts down to zero inclusive, so a draw of 0 makes one change and a draw of 11 makes
    // twelve.
    for (int left = random.below(MOST_CHANGES); left >= 0; --left) {
        changeOneNode(*root, random);
    }
    return toJson(*root);
}

} // namespace

} // namespace vavar

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const std::string text = vavar::mutatedJson({reinterpret_cast<const char*>(data), size}, vavar::Random(seed));
    // The input is still untouched here, so a tree that outgrew maxSize falls back to mutating the
    // original bytes. The check must precede the copy, which writes into that buffer.
    if (text.empty() || text.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(text, data);
    return text.size();
}
