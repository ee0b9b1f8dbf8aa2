/*
 * Reads the settings of a sound line by line, from every line of a recipe or only the prefixed
 * lines of a score. Each line becomes a key and its words, which are stored in the Recipe; a
 * complaint about them is rethrown as a Problem with file and line.
 */
#include "bake/Recipe.h"

#include "bake/Problem.h"

#include <iterator>
#include <sstream>

namespace bake {
namespace {

// Any count of words but one is read as empty text, which fails like a malformed number. The test
// for the end of the text rejects "5dB".
double Number(const std::vector<std::string>& words, int least, int most) {
    double number = 0;
    std::istringstream text(words.size() == 1 ? words[0] : "");
    if (!(text >> number) || !text.eof() || number < least || number > most)
        throw std::invalid_argument("expected one number from " + std::to_string(least) + " to " +
                                    std::to_string(most));
    return number;
}

void ReadSetting(Recipe& recipe, const std::string& key, const Recipe::Chain& chain) {
    if (key == "layer" && !recipe.isScore) {
        recipe.layers.push_back(chain);
    } else if (key == "effects") {
        recipe.effects = chain;
    } else if (key == "loudness") {
        recipe.loudness = Number(chain.words, -60, 0);
    } else if (key == "loop") {
        recipe.loops = true;
        // Only a score may leave out the length; `loopSeconds` then stays empty and the renderer
        // takes the length from the MIDI file.
        if (!recipe.isScore || !chain.words.empty())
            recipe.loopSeconds = Number(chain.words, 1, 3600);
    } else {
        throw std::invalid_argument("unknown setting \"" + key + "\"");
    }
}

} // namespace

Recipe Recipe::Read(const fs::path& source) {
    constexpr std::string_view scorePrefix = "%%bake ";
    Recipe recipe{.isScore = source.extension() == ".abc"};
    // A default that an `effects` line replaces as a whole; one without words turns effects off.
    if (recipe.isScore)
        recipe.effects.words = {"reverb", "50", "50", "90"};

    int line = 0;
    for (const std::string& text : ReadLines(source)) {
        // Counted before anything is skipped, so that reported numbers match the file.
        ++line;
        if (recipe.isScore && !text.starts_with(scorePrefix))
            continue;
        std::istringstream words(text.substr(recipe.isScore ? scorePrefix.size() : 0));
        std::string key;
        if (!(words >> key) || key.starts_with('#'))
            continue;
        try {
            ReadSetting(recipe, key, {line, {std::istream_iterator<std::string>(words), {}}});
        } catch (const std::invalid_argument& error) {
            throw Problem(source, line, error.what());
        }
    }
    if (!recipe.isScore && recipe.layers.empty())
        throw Problem(source, 1, "a recipe needs at least one layer");
    return recipe;
}

} // namespace bake
