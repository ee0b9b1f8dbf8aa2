#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Keeps the log off the terminal for as long as it lives, to be looked at instead.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// The lines of that level since it was last taken.
    std::vector<std::string> Take(LogLevel level);

private:
    std::mutex mutex;
    std::vector<std::string> lines[3];
};

} // namespace engine
