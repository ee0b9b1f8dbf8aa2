/*
 * Turns the command line into a Setup, starts the player and runs either the named script or the
 * commands from standard input. A failed script command ends the program with a failure code,
 * whereas in interactive use failed commands are only answered and the exit code is still success.
 */
#include "playtest/Interpreter.h"

#include <iostream>
#include <sstream>

namespace {

constexpr const char* USAGE =
    "usage: playtest [--data DIR] [--size WxH] [--insets TOP,BOTTOM] [--scene NAME] [--samples] [SCRIPT]";

struct Arguments {
    playtest::Setup setup;
    std::string script;
};

void ParseSize(const std::string& text, headless::Options& options) {
    constexpr int LARGEST = 8192;
    std::istringstream size(text);
    char by = 0;
    size >> options.width >> by >> options.height;
    // The number must end the text: "720x1280" passes, "720x1280px" leaves characters over and is
    // refused. Both sides must lie between 1 and 8192.
    if (!size || !size.eof() || by != 'x' || std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > LARGEST)
        throw std::runtime_error("not a screen size: " + text);
}

void ParseInsets(const std::string& text, headless::Options& options) {
    std::istringstream insets(text);
    char comma = 0;
    insets >> options.topInset >> comma >> options.bottomInset;
    // Some of the height must remain between the strips: with a height of 1280, "700,579" passes
    // and "700,580" is refused.
    if (!insets || !insets.eof() || comma != ',' || std::min(options.topInset, options.bottomInset) < 0 ||
        options.topInset + options.bottomInset >= static_cast<float>(options.height))
        throw std::runtime_error("not two insets within the screen: " + text);
}

Arguments Parse(const std::vector<std::string>& words) {
    Arguments arguments;
    std::string insets = "0,0";
    for (auto word = words.begin(); word != words.end(); ++word) {
        // An option that lacks its value matches no branch and ends in the usage message, as does
        // a second script name. A value is taken as it stands, even if it starts with a dash.
        const bool hasValue = std::next(word) != words.end();
        if (*word == "--data" && hasValue)
            arguments.setup.options.data = *++word;
        else if (*word == "--size" && hasValue)
            ParseSize(*++word, arguments.setup.options);
        else if (*word == "--insets" && hasValue)
            insets = *++word;
        else if (*word == "--scene" && hasValue)
            arguments.setup.scene = *++word;
        else if (*word == "--samples")
            arguments.setup.program = app::Program::Samples;
        else if (!word->starts_with('-') && arguments.script.empty())
            arguments.script = *word;
        else
            throw std::runtime_error(USAGE);
    }
    // After the loop, so that they are held against the size whichever comes first.
    ParseInsets(insets, arguments.setup.options);
    return arguments;
}

} // namespace

int main(int count, char** words) try {
    const Arguments arguments = Parse({words + 1, words + count});
    playtest::Player player(arguments.setup);
    playtest::Interpreter interpreter(player, std::cout);
    if (arguments.script.empty())
        interpreter.RunInteractively(std::cin);
    else
        interpreter.RunScript(arguments.script);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
