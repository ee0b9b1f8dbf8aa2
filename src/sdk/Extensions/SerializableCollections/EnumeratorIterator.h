#pragma once

#include <iterator>
#include <optional>

namespace com::mirvok::orvanes {

/// A standard input iterator over anything with MoveNext and Current. Its end is `std::default_sentinel`.
template <class Enumerator>
class EnumeratorIterator {
public:
    using value_type = std::remove_cvref_t<decltype(std::declval<const Enumerator&>().Current())>;
    using difference_type = std::ptrdiff_t;

    explicit EnumeratorIterator(Enumerator source) : enumerator(std::move(source)), more(enumerator.MoveNext()) {}

    decltype(auto) operator*() const { return enumerator.Current(); }
    EnumeratorIterator& operator++() {
        more = enumerator.MoveNext();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !more; }

private:
    Enumerator enumerator;
    bool more;
};

/// Makes a class with GetEnumerator a range.
template <class Collection>
struct Enumerable {
    auto begin() const { return EnumeratorIterator(static_cast<const Collection&>(*this).GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }
};

} // namespace com::mirvok::orvanes
