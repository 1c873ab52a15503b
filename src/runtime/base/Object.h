#pragma once

#include "runtime/base/Owner.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace vavar {

template <class T>
class Ref;

template <class T, class... Args>
Ref<T> make(Args&&... args);

/// Base of everything that is shared: display objects, data nodes, controllers, assets.
/// The count lives in the object, so a plain pointer turns into a `Ref` wherever one is wanted.
/// An object belongs to the thread that made it.
class Object : public Owner {
public:
    Object();
    ~Object() override;

    void retain() const { ++_references; }
    void release() const;

    [[nodiscard]] const Object* asObject() const final { return this; }

    /// Expires when the last reference goes, whatever `cancelCallbacks` did. Use `Weak`.
    [[nodiscard]] Token existence() const;

    /// How many objects this thread has alive; a figure that keeps growing is a leak.
    [[nodiscard]] static std::size_t liveCount();

protected:
    /// The second phase of construction, run by `make` once virtual calls reach the subclass.
    virtual void onCreate() {}

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    // Starts as the creator's reference. `make` hands that one to the Ref it returns; an object
    // on the stack or in a member keeps it, and so is never deleted through a Ref.
    mutable int _references = 1;
    mutable Owner _existence;
};

/// A counted reference to an `Object`. Hold one to keep the object; pass and return plain
/// pointers and references otherwise. `T` may be incomplete wherever a Ref is only held or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other._object, other._counted) {}
    Ref(Ref&& other) noexcept { swap(other); }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other._object, other._counted) {}

    ~Ref() {
        if (_counted) {
            _counted->release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    void reset() { *this = nullptr; }

    [[nodiscard]] T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    template <class U>
    friend class Ref;

    Ref(T* object, const Object* counted) : _object(object), _counted(counted) {
        if (_counted) {
            _counted->retain();
        }
    }

    void swap(Ref& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
    }

    T* _object = nullptr;
    const Object* _counted = nullptr;
};

/// A pointer that does not keep its object and reads as null once the object has gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _object(object), _existence(object ? object->existence() : Owner::Token{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

    [[nodiscard]] T* get() const { return _existence.expired() ? nullptr : _object; }
    [[nodiscard]] Ref<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _object = nullptr;
    Owner::Token _existence;
};

/// Constructs an object and then runs its `onCreate`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    Object& base = *object;
    --base._references;
    base.onCreate();
    return object;
}

/// The object as a `T`, or null if it is none.
template <class T, class U>
[[nodiscard]] T* as(U* object) {
    return dynamic_cast<T*>(object);
}

template <class T, class U>
[[nodiscard]] T* as(const Ref<U>& object) {
    return dynamic_cast<T*>(object.get());
}

} // namespace vavar
