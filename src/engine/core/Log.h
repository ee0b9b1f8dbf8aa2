#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view text);

/// A warning about the machine that the player should see, so it is written even while the log is disabled.
void LogNotice(std::string_view text);

/// A disabled log drops everything below errors, which are never hidden.
void SetLogEnabled(bool enabled);

/// Sends the log to `sink` in place of the terminal; an empty function restores the terminal.
void RedirectLog(std::function<void(LogLevel, std::string_view)> sink);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a piece of script. An exception ends only that piece, and is logged as an error under the name `where`.
template <class Handler>
void RunGuarded(std::string_view where, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        LogError("{}: {}", where, error.what());
    }
}

} // namespace engine
