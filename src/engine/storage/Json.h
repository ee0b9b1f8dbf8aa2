#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

/// Deeper than anything that the game writes, and shallow enough for the recursive copying, writing and comparing of
/// the JSON library to stay well within the stack.
constexpr int DEEPEST_JSON = 64;

/// Reads JSON that came from outside the program. Text that is no JSON, or that nests arrays and objects deeper than
/// DEEPEST_JSON, gives a discarded value; the parse itself never recurses, so no nesting can exhaust the stack.
nlohmann::json ParseJson(std::string_view text);

/// Whether the arrays and objects of JSON text nest deeper than DEEPEST_JSON, by a scan that builds nothing.
bool NestsTooDeep(std::string_view text);

} // namespace engine
