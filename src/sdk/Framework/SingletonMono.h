#pragma once

#include "sdk/Framework/SingletonCreator.h"

namespace com::mirvok::orvanes {

/// Base of the SDK's managers that live on a scene object. T is the deriving class.
template <class T>
class SingletonMono : public engine::Component, public ISingleton {
public:
    /// Found or made on first use, and again once its object has been destroyed.
    static T& Instance() {
        if (!mInstance)
            mInstance = SingletonCreator::CreateSingletonMono<T>();
        return *mInstance;
    }

    void OnSingletonInit() override {}

protected:
    void OnDestroy() override { mInstance = nullptr; }

private:
    static inline engine::Ref<T> mInstance;
};

} // namespace com::mirvok::orvanes
