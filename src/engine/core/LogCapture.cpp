/*
 * Collects redirected log lines by level, under a mutex because they may come from several
 * threads.
 */
#include "engine/core/LogCapture.h"

#include <utility>

namespace engine {

LogCapture::LogCapture() {
    RedirectLog([this](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        lines[static_cast<int>(level)].emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    RedirectLog({});
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    const std::scoped_lock lock(mutex);
    // Moves the lines out and leaves an empty list behind.
    return std::exchange(lines[static_cast<int>(level)], {});
}

} // namespace engine
