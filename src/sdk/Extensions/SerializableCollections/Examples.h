#pragma once

#include "sdk/Extensions/SerializableCollections/SerializableDictionary.h"
#include "sdk/Extensions/SerializableCollections/SerializableLookup.h"

namespace com::mirvok::orvanes {

// A collection with a name of its own is stored just like the one that it derives from.

class TestDictionary : public SerializableDictionary<std::string, int> {};

class TestLookup : public SerializableLookup<std::string, int> {};

} // namespace com::mirvok::orvanes
