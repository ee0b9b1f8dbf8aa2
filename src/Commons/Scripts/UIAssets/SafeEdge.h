#pragma once

#include "Commons/Scripts/EngineNames.h"

#include <array>

/// Keeps a piece of the UI clear of a notch or a system bar. When it first appears it moves away from the edge that it
/// is anchored to, by that edge's inset.
class SafeEdge : public Component {
public:
    enum class Edge { Top, Bottom };
    friend constexpr auto EnumNames(Edge) { return std::array{"Top", "Bottom"}; }

    Edge edge = Edge::Top;

    void Load(Fields& fields) override;

protected:
    void OnCreate() override;
};
