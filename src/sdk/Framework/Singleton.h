#pragma once

#include "sdk/Framework/SingletonCreator.h"

#include <mutex>

namespace com::mirvok::orvanes {

/// Base of the SDK's managers that need no scene object. T is the deriving class.
template <class T>
class Singleton : public ISingleton {
public:
    /// Made on first use. It lasts for the run.
    static T& Instance() {
        static const engine::WhenRunEnds forget([] { mInstance.reset(); });
        const std::scoped_lock lock(mLock);
        if (!mInstance)
            mInstance = SingletonCreator::CreateSingleton<T>();
        return *mInstance;
    }

    void OnSingletonInit() override {}

    /// Destroys the instance, so that the next use makes a new one.
    void Dispose() { mInstance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> mInstance;
    static inline std::mutex mLock;
};

} // namespace com::mirvok::orvanes
