#pragma once

#include "engine/core/Math.h"
#include "sdk/Framework/IgnoringCase.h"

#include <map>
#include <string>

namespace com::mirvok::orvanes {

/// A stored value, with its key as it was first spelt.
template <class T>
struct SaveRecord {
    std::string Key;
    T Value{};
};

using UString = SaveRecord<std::string>;
using UFloat = SaveRecord<float>;
using UInteger = SaveRecord<std::int32_t>;
using UBoolean = SaveRecord<bool>;
using UVector2 = SaveRecord<engine::Vec2>;
using UVector3 = SaveRecord<engine::Vec3>;

template <class Record>
using SavePool = std::map<std::string, Record, IgnoringCase>;

/// What a save holds: a pool for each type of value. The same key may be in several.
struct SavePools {
    SavePool<UString> strPool;
    SavePool<UFloat> floatPool;
    SavePool<UInteger> intPool;
    SavePool<UBoolean> boolPool;
    SavePool<UVector2> vector2Pool;
    SavePool<UVector3> vector3Pool;

    /// Calls `visit` with the name and the content of each pool, in the order of the file.
    static void ForEach(auto& pools, auto visit) {
        visit("strPool", pools.strPool);
        visit("floatPool", pools.floatPool);
        visit("intPool", pools.intPool);
        visit("boolPool", pools.boolPool);
        visit("vector2Pool", pools.vector2Pool);
        visit("vector3Pool", pools.vector3Pool);
    }
};

/// One line of JSON: each pool as an object of records by key, and then "IsLoaded".
std::string WritePayload(const SavePools& pools, bool isLoaded);
/// Ignores the members that it does not know. Raises if the text is no such object.
SavePools ReadPayload(std::string_view payload);

} // namespace com::mirvok::orvanes
