/*
 * Wraps a dictionary or one of its key or value views and copies its content into a vector on
 * request. The aliases at the end name the three uses, for dictionaries with the default comparer.
 */
#pragma once

#include "sdk/Extensions/SerializableCollections/SerializableDictionary.h"

namespace com::mirvok::orvanes {

/// Lays a collection out as a plain array, which any debugger can show.
template <class Collection>
class CollectionDebugView {
public:
    explicit CollectionDebugView(const Collection* collection) : collection(collection) {
        if (!collection)
            throw ArgumentNullError(requires { typename Collection::KeyCollection; } ? "dictionary" : "collection");
    }

    // Each call takes a new snapshot. The vector gets its full size first, since CopyTo raises if
    // the array is too small.
    auto Items() const {
        std::vector<typename Collection::value_type> items(collection->Count());
        collection->CopyTo(items, 0);
        return items;
    }

private:
    // Not owned, so the collection must outlive the view.
    const Collection* collection;
};

template <class K, class V>
using IDictionaryDebugView = CollectionDebugView<SerializableDictionary<K, V>>;
template <class K, class V>
using DictionaryKeyCollectionDebugView = CollectionDebugView<typename SerializableDictionary<K, V>::KeyCollection>;
template <class K, class V>
using DictionaryValueCollectionDebugView = CollectionDebugView<typename SerializableDictionary<K, V>::ValueCollection>;

} // namespace com::mirvok::orvanes
