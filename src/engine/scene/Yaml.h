#pragma once

#include "engine/core/Value.h"

namespace engine {

/// Parses a YAML document into values that know their file and line. Raises a ContentError for bad syntax and for a
/// key that stands twice in one map.
Value ParseYaml(const std::string& text, std::string fileName);

} // namespace engine
