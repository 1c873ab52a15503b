#include "runtime/base/Object.h"

#include <limits>

namespace vavar {
namespace {

thread_local std::size_t liveObjects = 0;

// A destructor may pass its object to code that takes a Ref for a moment. Parking the count
// here keeps that from deleting the object a second time.
constexpr int DYING = std::numeric_limits<int>::max() / 2;

} // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

void Object::release() const {
    if (--_references > 0) {
        return;
    }
    _references = DYING;
    _existence.cancelCallbacks();
    const_cast<Object*>(this)->cancelCallbacks();
    delete this;
}

Owner::Token Object::existence() const {
    return _existence.token();
}

std::size_t Object::liveCount() {
    return liveObjects;
}

} // namespace vavar
