#pragma once

#include <deque>
#include <string>

/// The backlog: the latest rows of dialogue as rich text, kept across scenes.
struct TextLog {
    static inline std::deque<std::string> textLog;

    static void SetTextLog(const std::string& chara, const std::string& text);
    static std::string GetTextLog();
    /// Drops the oldest entry if there are more than TextConstant::MAX_LOG.
    static void CheckTextLog();
};
