#pragma once

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"

namespace app {

/// The two sets of scenes that can be played.
enum class Program { Game, Samples };

engine::Scenes ScenesOf(Program program);

/// What answers the publisher's Java classes on the desktop.
std::unique_ptr<engine::JavaBridge> CreateJavaBridge();

/// Plays a program in a window until the player quits. The result is the process's exit status.
int PlayInWindow(Program program);

} // namespace app
