// Runs a fuzz target without libFuzzer: each file named on the command line goes through it whole, cut short at
// sixteen points, and with sixteen of its bytes changed in turn. This keeps the targets building with the rest of the
// tree and lets the tests run them, under the sanitizers too, over real files. tools/fuzz/run does the searching.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

namespace {

void Feed(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int count, char** arguments) {
    if (count < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", arguments[0]);
        return 2;
    }
    constexpr std::size_t STEPS = 16;
    for (int index = 1; index < count; ++index) {
        std::ifstream file(arguments[index], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "%s: cannot read %s\n", arguments[0], arguments[index]);
            return 2;
        }
        const std::string input{std::istreambuf_iterator<char>(file), {}};
        Feed(input);
        for (std::size_t step = 0; step < STEPS; ++step)
            Feed(input.substr(0, input.size() * step / STEPS));
        for (std::size_t step = 0; step < STEPS && !input.empty(); ++step) {
            std::string changed = input;
            const std::size_t at = (changed.size() - 1) * step / (STEPS - 1);
            changed[at] = static_cast<char>(changed[at] ^ (step % 2 ? 0xFF : 0x01));
            Feed(changed);
        }
    }
    return 0;
}
