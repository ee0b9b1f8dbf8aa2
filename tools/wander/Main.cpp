/*
 * Runs one fresh Wanderer for each seed in an inclusive range and stops at the first that fails.
 * The exit code is 0 for success, 1 for a failed run and 2 for bad arguments.
 */
#include "Commons/Scripts/Utility/Strings.h"
#include "wander/Wanderer.h"

#include <iostream>

int main(int count, char** arguments) {
    std::vector<int> numbers;
    for (int i = 1; i < count; ++i)
        numbers.push_back(ParseInt(arguments[i]).value_or(-1));
    if (numbers.size() != 3 || std::ranges::min(numbers) < 0) {
        std::cerr << "usage: wander STAGE FIRST_SEED LAST_SEED\n"
                     "Plays the stage at random once for each seed. The first failure prints a script for playtest.\n";
        return 2;
    }

    const int stage = numbers[0];
    for (int seed = numbers[1]; seed <= numbers[2]; ++seed) {
        wander::Wanderer wanderer(stage, static_cast<unsigned>(seed));
        try {
            wanderer.Play();
        } catch (const std::exception& error) {
            // Only the script goes to standard output, so it can be redirected into a file without
            // the error message.
            std::cout << fmt::format("# playtest --scene Stage{:02}\n", stage) << wanderer.Script();
            std::cerr << fmt::format("stage {}, seed {}: {}\n", stage, seed, error.what());
            return 1;
        }
    }
    std::cerr << fmt::format("stage {}: cleared from seeds {} to {}\n", stage, numbers[1], numbers[2]);
    return 0;
}
