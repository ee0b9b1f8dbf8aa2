#pragma once

#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace com::mirvok::orvanes {

/// Whatever SingletonCreator makes.
class ISingleton {
public:
    virtual ~ISingleton() = default;

    /// Called once, on an instance that has just been made.
    virtual void OnSingletonInit() = 0;
};

/// Makes the instances of Singleton and SingletonMono.
class SingletonCreator {
public:
    /// T needs a constructor without parameters that only this class, as its friend, can call.
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        if constexpr (!std::is_default_constructible_v<T> && CanConstruct<T>(0)) {
            std::unique_ptr<T> made(new T());
            made->OnSingletonInit();
            return made;
        } else {
            throw std::logic_error("Non-public ctor() not found! in " + engine::FullTypeName(typeid(T)));
        }
    }

    /// A T that is already active in the world is taken as it is. A new one outlives scene loads.
    template <class T>
    static T& CreateSingletonMono() {
        engine::World& world = engine::World::Get();
        if (T* placed = world.FindComponent<T>())
            return *placed;
        engine::SceneObject& object = world.Create("[Singleton]" + engine::ShortTypeName(typeid(T)));
        object.KeepAcrossScenes();
        T& made = object.Add<T>();
        made.OnSingletonInit();
        return made;
    }

private:
    template <class T, class = decltype(new T())>
    static constexpr bool CanConstruct(int /*preferred*/) {
        return true;
    }
    template <class T>
    static constexpr bool CanConstruct(long /*otherwise*/) {
        return false;
    }
};

} // namespace com::mirvok::orvanes
