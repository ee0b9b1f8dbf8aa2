#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

/// Base of the library's managers, of which a run has one each.
template <class T>
class Singleton : public Component {
public:
    /// The live one, else the first in the scene, else a new one that outlives scene loads.
    static T& Instance() {
        if (!instance)
            instance = World::Get().FindComponent<T>();
        if (!instance) {
            SceneObject& object = World::Get().Create("__" + engine::FullTypeName(typeid(T)));
            object.KeepAcrossScenes();
            instance = object.Add<T>();
        }
        return *instance;
    }

    /// Takes the place of the instance if it is free. A second copy destroys its object and answers false.
    bool CheckInstance() {
        if (!instance)
            instance = static_cast<T*>(this);
        if (instance.Get() == this)
            return true;
        Object().Destroy();
        return false;
    }

protected:
    /// The instance keeps its object across scene loads; a second copy destroys its own and answers false.
    bool KeepIfInstance() {
        Instance();
        if (!CheckInstance())
            return false;
        Object().KeepAcrossScenes();
        return true;
    }

private:
    static inline Ref<T> instance;
};
