#pragma once

#include <vector>

namespace com::mirvok::orvanes {

/// The sizes that hash tables take.
struct HashHelpers {
    static constexpr int MaxPrimeArrayLength = 0x7FEFFFFD;

    /// 3, 7, and from there each the first prime above 1.2 times the one before; last, MaxPrimeArrayLength.
    static const std::vector<int>& Primes();

    /// The first of them that is at least `min`; above the last, `min` itself.
    static int GetPrime(int min);
    static int GetMinPrime() { return Primes().front(); }
    /// The size to which a full table grows: about twice the old one.
    static int ExpandPrime(int oldSize);
};

} // namespace com::mirvok::orvanes
