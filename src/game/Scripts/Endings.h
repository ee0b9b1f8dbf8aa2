#pragma once

#include "engine/storage/Preferences.h"

#include <string>

/// Which of the endings, 1 and 2, the player has reached.
struct Endings {
    /// 0 before the first.
    static int Last() { return engine::Preferences::Get().GetInt("Ending"); }
    static bool IsReached(int ending) { return engine::Preferences::Get().GetInt(Key(ending)) == 1; }

    static void Reach(int ending) {
        engine::Preferences::Get().SetInt("Ending", ending);
        engine::Preferences::Get().SetInt(Key(ending), 1);
    }

private:
    static std::string Key(int ending) { return "Ending" + std::to_string(ending); }
};
