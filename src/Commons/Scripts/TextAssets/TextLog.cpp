/*
 * Keeps the finished dialogue rows as coloured rich text in one static deque, which is joined on
 * request and cleared when the run ends. Adding a row for any speaker but "End" needs a
 * GameManager, whose settings give the colour.
 */
#include "Commons/Scripts/TextAssets/TextLog.h"

#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/TextAssets/TextConstant.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/core/World.h"

#include <cmath>

namespace {

const engine::WhenRunEnds forget([] { TextLog::textLog.clear(); });

std::string Colored(const std::string& text, Color color) {
    // Channels must lie in 0 to 1 to give two hex digits each: 0.5 * 255 = 127.5 rounds to 128,
    // written 80.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

} // namespace

void TextLog::SetTextLog(const std::string& chara, const std::string& text) {
    // Trims before the append and by one entry at most, so the deque levels off at MAX_LOG + 1 =
    // 101 entries.
    CheckTextLog();
    if (chara == TextConstant::END_NAME)
        return;
    const Color color = GameManager::instance->settings->TextColorOf(chara);
    const bool named = chara != TextConstant::SYSTEM_NAME && chara != TextConstant::EVENT_NAME;
    textLog.push_back((named ? Colored(chara, color) + '\n' : "") + Colored(ReplaceAll(text, "#n", "\n"), color) +
                      "\n\n");
}

std::string TextLog::GetTextLog() {
    std::string joined;
    for (const std::string& entry : textLog)
        joined += entry;
    return joined;
}

void TextLog::CheckTextLog() {
    if (textLog.size() > TextConstant::MAX_LOG)
        textLog.pop_front();
}
