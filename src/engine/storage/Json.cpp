#include "engine/storage/Json.h"

namespace engine {

nlohmann::json ParseJson(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    bool tooDeep = false;
    // Turning down an array or an object as it starts skips all that it holds, so nothing deep is ever built.
    auto parsed = nlohmann::json::parse(
        text,
        [&](int depth, Event event, const nlohmann::json&) {
            tooDeep |= depth >= DEEPEST_JSON && (event == Event::object_start || event == Event::array_start);
            return !tooDeep;
        },
        false);
    return tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded) : parsed;
}

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = text[at];
        if (quoted) {
            at += next == '\\';
            quoted = next != '"';
        } else if (next == '"') {
            quoted = true;
        } else if (next == '[' || next == '{') {
            if (++depth > DEEPEST_JSON)
                return true;
        } else if (next == ']' || next == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace engine
