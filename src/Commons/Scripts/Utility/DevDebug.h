/*
 * Forwards each text unchanged to engine::WriteLog, with the method chosen deciding the level;
 * nothing is formatted or kept here.
 */
#pragma once

#include "engine/core/Log.h"

/// Writes ready-made texts to the log.
struct DevDebug {
    static void Log(std::string_view message) { engine::WriteLog(engine::LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { engine::WriteLog(engine::LogLevel::Warning, message); }
    static void LogError(std::string_view message) { engine::WriteLog(engine::LogLevel::Error, message); }
};
