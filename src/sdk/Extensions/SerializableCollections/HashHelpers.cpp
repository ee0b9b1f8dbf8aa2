/*
 * Builds the ascending table of sizes once, on first use, and answers from it which size a hash
 * table should take. ExpandPrime doubles a size and leaves the rounding up to GetPrime.
 */
#include "sdk/Extensions/SerializableCollections/HashHelpers.h"

#include "sdk/Extensions/Errors.h"
#include "sdk/Extensions/SerializableCollections/SR.h"

#include <algorithm>
#include <cstdint>

namespace com::mirvok::orvanes {
namespace {

std::int64_t FirstPrimeAbove(std::int64_t number) {
    const auto isPrime = [](std::int64_t candidate) {
        for (std::int64_t divisor = 2; divisor * divisor <= candidate; ++divisor)
            if (candidate % divisor == 0)
                return false;
        return true;
    };
    // The increment comes first, so the result is strictly greater: after 7 comes 7 * 6 / 5 = 8,
    // hence 11, and then 13, hence 17.
    while (!isPrime(++number)) {
    }
    return number;
}

} // namespace

const std::vector<int>& HashHelpers::Primes() {
    static const std::vector<int> primes = [] {
        std::vector<int> table{3};
        for (std::int64_t prime = 7; prime < MaxPrimeArrayLength; prime = FirstPrimeAbove(prime * 6 / 5))
            table.push_back(static_cast<int>(prime));
        table.push_back(MaxPrimeArrayLength);
        return table;
    }();
    return primes;
}

int HashHelpers::GetPrime(int min) {
    if (min < 0)
        throw ArgumentError(SR::Arg_HTCapacityOverflow);
    const auto found = std::ranges::lower_bound(Primes(), min);
    return found == Primes().end() ? min : *found;
}

int HashHelpers::ExpandPrime(int oldSize) {
    // Unsigned, because doubling a large int would overflow. A table already at
    // MaxPrimeArrayLength turns negative in the cast below, and GetPrime raises.
    const std::uint32_t newSize = 2 * static_cast<std::uint32_t>(oldSize);
    if (oldSize < MaxPrimeArrayLength && newSize > MaxPrimeArrayLength)
        return MaxPrimeArrayLength;
    return GetPrime(static_cast<int>(newSize));
}

} // namespace com::mirvok::orvanes
