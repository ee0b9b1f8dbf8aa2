/*
 * Filters log lines by level and sends them to the redirection if one is set, or else to stderr.
 * Errors and notices pass even while the log is disabled. The switch is applied before the
 * redirection, so a sink does not get the dropped lines either.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

bool logEnabled = true;
std::function<void(LogLevel, std::string_view)> redirection;

spdlog::logger& Terminal() {
    static spdlog::logger logger = [] {
        spdlog::logger made("log", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return logger;
}

void Emit(LogLevel level, std::string_view text) {
    if (redirection) {
        redirection(level, text);
        return;
    }
    // Indexed by LogLevel, so the order must match that enum: Warning is 1 and picks warn.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Terminal().log(LEVELS[static_cast<int>(level)], text);
}

} // namespace

void WriteLog(LogLevel level, std::string_view text) {
    if (logEnabled || level == LogLevel::Error)
        Emit(level, text);
}

void LogNotice(std::string_view text) {
    Emit(LogLevel::Warning, text);
}

void SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}

void RedirectLog(std::function<void(LogLevel, std::string_view)> sink) {
    redirection = std::move(sink);
}

} // namespace engine
