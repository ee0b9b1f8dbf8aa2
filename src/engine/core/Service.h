#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Base of the things of which a running application has exactly one. Whoever owns the service decides how long it
/// lives; for that long, everyone else reaches it as `T::Get()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Get() {
        if (!current)
            throw std::logic_error(std::string("no such service is running: ") + typeid(T).name());
        return static_cast<T&>(*current);
    }

protected:
    Service() { current = this; }
    ~Service() {
        if (current == this)
            current = nullptr;
    }

private:
    static inline Service* current = nullptr;
};

} // namespace engine
