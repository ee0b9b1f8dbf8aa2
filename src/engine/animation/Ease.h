#pragma once

#include <array>
#include <string_view>

namespace engine {

/// The pace of a change: `In` starts slowly, `Out` ends slowly, and `Hold` jumps at the very end.
enum class Ease { Linear, In, Out, InOut, Hold };

constexpr std::array<std::string_view, 5> EnumNames(Ease) {
    return {"Linear", "In", "Out", "InOut", "Hold"};
}

/// How far a change has come when this share of its time has passed; both run from 0 to 1.
constexpr float Eased(Ease ease, float time) {
    switch (ease) {
    case Ease::In:
        return time * time;
    case Ease::Out:
        return time * (2 - time);
    case Ease::InOut:
        return time * time * (3 - 2 * time);
    case Ease::Hold:
        return time < 1 ? 0 : 1;
    case Ease::Linear:
        break;
    }
    return time;
}

} // namespace engine
