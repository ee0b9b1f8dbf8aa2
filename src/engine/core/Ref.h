#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Base of whatever a Ref can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference to a scene object or component that does not keep it alive and never dangles: once the target is
/// destroyed the reference tests as empty, and using it raises.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? static_cast<const Tracked*>(target)->alive : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    /// The target, or null.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get())
            ThrowEmptyRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace engine
