#pragma once

#include "bake/Files.h"

namespace bake {

/// Joins dialogue files into the table that the game reads. Raises a Problem for the first row that is malformed.
std::string JoinDialogue(const std::vector<fs::path>& files);

/// The bytes of a file, after a check of their syntax if it is YAML or JSON.
std::string ReadChecked(const fs::path& file);

} // namespace bake
