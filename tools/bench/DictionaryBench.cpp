// SerializableDictionary beside std::unordered_map, with the same random keys.

#include "sdk/Extensions/SerializableCollections/SerializableDictionary.h"

#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>

namespace {

using Dictionary = com::mirvok::orvanes::SerializableDictionary<int, int>;
using UnorderedMap = std::unordered_map<int, int>;

void Put(Dictionary& table, int key) {
    table.Set(key, key);
}

void Put(UnorderedMap& table, int key) {
    table.insert_or_assign(key, key);
}

int Fetch(const Dictionary& table, int key) {
    return table[key];
}

int Fetch(const UnorderedMap& table, int key) {
    return table.at(key);
}

// A default-constructed std::mt19937 has a fixed seed, so each call with the same argument gives
// the same keys and both tables are filled alike. Keys may be negative or repeat, which leaves a
// table with fewer entries than there are keys.
std::vector<int> RandomKeys(const benchmark::State& state) {
    std::vector<int> keys(static_cast<std::size_t>(state.range()));
    std::ranges::generate(keys, std::mt19937());
    return keys;
}

// Nothing is reserved beforehand, so the cost of growing is part of what Insert measures.
template <class Table>
Table Filled(const std::vector<int>& keys) {
    Table table;
    for (const int key : keys)
        Put(table, key);
    return table;
}

template <class Table>
void Insert(benchmark::State& state) {
    // Drawn before the loop and so not timed. The table, though, is built and destroyed within
    // each round.
    const std::vector<int> keys = RandomKeys(state);
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(Filled<Table>(keys));
    state.SetItemsProcessed(state.iterations() * state.range());
}

template <class Table>
void Lookup(benchmark::State& state) {
    std::vector<int> keys = RandomKeys(state);
    const auto table = Filled<Table>(keys);
    // Looks keys up in another order than they were put in, so that walking memory in insertion
    // order gains nothing.
    std::ranges::shuffle(keys, std::mt19937());
    for ([[maybe_unused]] auto round : state)
        for (const int key : keys)
            benchmark::DoNotOptimize(Fetch(table, key));
    state.SetItemsProcessed(state.iterations() * state.range());
}

BENCHMARK(Insert<Dictionary>)->Arg(1000)->Arg(1000000);
BENCHMARK(Insert<UnorderedMap>)->Arg(1000)->Arg(1000000);
BENCHMARK(Lookup<Dictionary>)->Arg(1000)->Arg(1000000);
BENCHMARK(Lookup<UnorderedMap>)->Arg(1000)->Arg(1000000);

} // namespace
