#pragma once

#include "playtest/Player.h"

#include <iosfwd>

namespace playtest {

/// Carries out the commands of docs/playtest.md, and answers each with one line of JSON.
class Interpreter {
public:
    Interpreter(Player& player, std::ostream& answers) : player(player), answers(answers) {}

    /// Multiplies the pixels that commands name, for a script that was written for a screen of another size.
    float pixelScale = 1;

    /// Stops at the first command that fails, and raises "file:line: why".
    void RunScript(const std::filesystem::path& file);

    /// Goes on after a failure.
    void RunInteractively(std::istream& commands);

    /// Raises if the command fails. An `include` answers once for all the commands that it runs.
    void RunLine(const std::string& line);

private:
    void Execute(const std::string& command, const std::string& rest);
    void Include(const std::filesystem::path& name);

    Player& player;
    std::ostream& answers;
    /// The scripts being played, outermost first.
    std::vector<std::filesystem::path> scripts;
    int includeDepth = 0;
};

} // namespace playtest
