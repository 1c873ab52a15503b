#pragma once

#include "runtime/base/Errors.h"

namespace vavar {

/// Base of a class that has one instance, made by the first call of `current`.
template <class T>
class Singleton {
public:
    [[nodiscard]] static T& current() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (std::exchange(_exists, true)) {
            throw Error("Use static getter!");
        }
    }
    ~Singleton() { _exists = false; }

private:
    static inline bool _exists = false;
};

} // namespace vavar
