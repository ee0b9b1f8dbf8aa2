#pragma once

#include "Commons/Scripts/EngineNames.h"

/// Small tools for texts, the screen and the scene tree.
struct BaseExtention {
    /// The last `length` characters. Raises if the text is shorter.
    static std::string SubstringRight(const std::string& text, int length);

    /// Whether the screen's diagonal is seven inches or more.
    static bool IsTabletA();
    /// Whether the screen is no taller than 1.61 times its width.
    static bool IsTabletB();
    /// How far a notch or a system bar reaches into the screen, in the UI's units.
    static float TopInset();
    static float BottomInset();

    static ObjectList GetChildren(const SceneObject& parent);
    /// Everything below `parent`, sorted by name.
    static ObjectList GetAllChildren(SceneObject& parent, bool includeInactive);
};
