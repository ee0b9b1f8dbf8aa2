#pragma once

#include <cstddef>

struct TextConstant {
    /// Seconds per character, until the scene's setting replaces it.
    static constexpr float DEF_SPEED = 0.1F;
    static constexpr std::size_t MAX_LOG = 100;
    /// The speaker of the row that closes a dialogue.
    static constexpr const char* END_NAME = "End";
    /// The speakers whom the backlog does not name.
    static constexpr const char* SYSTEM_NAME = "System";
    static constexpr const char* EVENT_NAME = "Event";
};
