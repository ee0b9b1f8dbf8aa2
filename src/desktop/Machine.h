#pragma once

#include "engine/platform/Host.h"

namespace desktop {

/// The baked content: ../share/yorun from the running program, so that a build and an installation both find theirs.
std::filesystem::path ContentFolder();

/// The player's folder for this game under $XDG_DATA_HOME or ~/.local/share.
std::filesystem::path UserDataFolder();

/// This machine, with the player's files in `dataPath`.
engine::HostInfo DescribeMachine(std::filesystem::path dataPath, std::filesystem::path contentPath = ContentFolder());

} // namespace desktop
