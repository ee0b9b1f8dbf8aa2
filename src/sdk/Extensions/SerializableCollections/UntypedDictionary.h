#pragma once

#include "sdk/Extensions/SerializableCollections/SerializableDictionary.h"

#include <any>
#include <memory>

// A dictionary for code that does not know its types. Keys and values travel as `std::any`, and an array as an `any`
// that holds a `std::span`.

namespace com::mirvok::orvanes {

struct DictionaryEntry {
    std::any key;
    std::any value;
};

class IEnumerator {
public:
    virtual ~IEnumerator() = default;

    virtual bool MoveNext() = 0;
    /// Raises before the first step and after the last.
    virtual std::any Current() const = 0;
    virtual void Reset() = 0;
};

class ICollection {
public:
    virtual ~ICollection() = default;

    virtual int Count() const = 0;
    /// Into a span of the collection's own items or of `std::any`; a dictionary also into one of DictionaryEntry.
    virtual void CopyTo(const std::any& array, int index) const = 0;
    virtual std::unique_ptr<IEnumerator> GetEnumerator() const = 0;
    virtual std::recursive_mutex& SyncRoot() const = 0;
    static bool IsSynchronized() { return false; }
};

class IDictionary {
public:
    virtual ~IDictionary() = default;

    /// Empty if the key is absent, or of another type.
    virtual std::any operator[](const std::any& key) const = 0;
    virtual bool Contains(const std::any& key) const = 0;
    virtual void Set(const std::any& key, const std::any& value) = 0;
    virtual void Add(const std::any& key, const std::any& value) = 0;
    virtual void Remove(const std::any& key) = 0;
    virtual void Clear() = 0;

    virtual const ICollection& Pairs() const = 0;
    virtual const ICollection& Keys() const = 0;
    virtual const ICollection& Values() const = 0;
    /// Its items are of the type DictionaryEntry.
    virtual std::unique_ptr<IEnumerator> GetEnumerator() const = 0;

    static bool IsFixedSize() { return false; }
    static bool IsReadOnly() { return false; }
};

/// The untyped face of a dictionary, which must outlive it.
template <class Dictionary>
class UntypedDictionary : public IDictionary {
    using TKey = typename Dictionary::Key;
    using TValue = typename Dictionary::Value;

public:
    explicit UntypedDictionary(Dictionary& dictionary) : dictionary(dictionary) {}

    static bool IsCompatibleKey(const std::any& key) {
        if (!key.has_value())
            throw ArgumentNullError("key");
        return key.type() == typeid(TKey);
    }

    std::any operator[](const std::any& key) const override {
        return Contains(key) ? std::any(dictionary[std::any_cast<const TKey&>(key)]) : std::any();
    }
    bool Contains(const std::any& key) const override {
        return IsCompatibleKey(key) && dictionary.ContainsKey(std::any_cast<const TKey&>(key));
    }
    void Set(const std::any& key, const std::any& value) override {
        auto [typedKey, typedValue] = Typed(key, value);
        dictionary.Set(std::move(typedKey), std::move(typedValue));
    }
    void Add(const std::any& key, const std::any& value) override { dictionary.Add(Typed(key, value)); }
    void Remove(const std::any& key) override {
        if (IsCompatibleKey(key))
            dictionary.Remove(std::any_cast<const TKey&>(key));
    }
    void Clear() override { dictionary.Clear(); }

    const ICollection& Pairs() const override { return pairs; }
    const ICollection& Keys() const override { return keys; }
    const ICollection& Values() const override { return values; }
    std::unique_ptr<IEnumerator> GetEnumerator() const override { return Erase(dictionary.GetEnumerator(), ToEntry); }

private:
    static constexpr auto ToEntry = [](const auto& pair) { return DictionaryEntry{pair.first, pair.second}; };

    static std::pair<TKey, TValue> Typed(const std::any& key, const std::any& value) {
        const bool keyFits = IsCompatibleKey(key);
        if (!value.has_value() && !Nullable<TValue>)
            throw ArgumentNullError("value");
        if (!keyFits)
            throw ArgumentError(SR::Arg_WrongType, "key");
        if (value.has_value() && value.type() != typeid(TValue))
            throw ArgumentError(SR::Arg_WrongType, "value");
        return {std::any_cast<TKey>(key), value.has_value() ? std::any_cast<TValue>(value) : TValue()};
    }

    template <class Enumerator, class Convert>
    static std::unique_ptr<IEnumerator> Erase(Enumerator typed, Convert convert) {
        struct Erased : IEnumerator {
            Erased(Enumerator inner, Convert convert) : inner(inner), convert(convert) {}

            bool MoveNext() override { return inner.MoveNext(); }
            void Reset() override { inner.Reset(); }
            std::any Current() const override {
                if (!inner.IsOnItem())
                    throw InvalidOperationError(SR::InvalidOperation_EnumOpCantHappen);
                return convert(inner.Current());
            }

            Enumerator inner;
            Convert convert;
        };
        return std::make_unique<Erased>(typed, convert);
    }

    /// `Source` is a reference to the dictionary, or one of its views.
    template <class Source>
    class Collection : public ICollection {
        using Item = typename std::remove_cvref_t<Source>::value_type;
        static constexpr auto ToItem = [](const Item& item) { return item; };

    public:
        explicit Collection(Source source) : source(source) {}

        int Count() const override { return source.Count(); }
        std::unique_ptr<IEnumerator> GetEnumerator() const override { return Erase(source.GetEnumerator(), ToItem); }
        std::recursive_mutex& SyncRoot() const override { return source.SyncRoot(); }

        void CopyTo(const std::any& array, int index) const override {
            if (!array.has_value())
                throw ArgumentNullError("array");
            if (const auto* items = std::any_cast<std::span<Item>>(&array))
                return source.CopyTo(*items, index);
            if (const auto* objects = std::any_cast<std::span<std::any>>(&array))
                return Dictionary::Copy(source, *objects, index, ToItem);
            if constexpr (std::is_reference_v<Source>)
                if (const auto* entries = std::any_cast<std::span<DictionaryEntry>>(&array))
                    return Dictionary::Copy(source, *entries, index, ToEntry);
            throw ArgumentError(SR::Argument_InvalidArrayType, "array");
        }

    private:
        Source source;
    };

    Dictionary& dictionary;
    Collection<const Dictionary&> pairs{dictionary};
    Collection<typename Dictionary::KeyCollection> keys{dictionary.Keys()};
    Collection<typename Dictionary::ValueCollection> values{dictionary.Values()};
};

} // namespace com::mirvok::orvanes
