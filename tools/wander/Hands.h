#pragma once

#include "playtest/Interpreter.h"

#include <sstream>

namespace wander {

/// Works the game through playtest's commands and nothing else, and keeps them, so that any run can be played again.
class Hands {
public:
    explicit Hands(playtest::Player& player) : interpreter(player, nowhere) {}

    /// Raises if the command fails.
    void Do(const std::string& command) {
        script += command + '\n';
        interpreter.RunLine(command);
    }

    void Tap(engine::Vec2 pixel) { Do(fmt::format("tap {} {}", pixel.x, pixel.y)); }
    void Drag(engine::Vec2 from, engine::Vec2 to) { Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y)); }

    const std::string& Script() const { return script; }

private:
    std::ostream nowhere{nullptr};
    playtest::Interpreter interpreter;
    std::string script;
};

} // namespace wander
