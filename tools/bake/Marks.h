#pragma once

#include "bake/Box.h"
#include "bake/SvgFile.h"

#include <optional>

namespace bake {

/// What the `data-` attributes of a group ask for. docs/content.md describes each.
struct Marks {
    std::string name;
    bool loose = false; ///< a sprite and no object
    bool tappable = false;
    std::optional<Box> tap; ///< none on a tappable object: measure the drawing
    std::optional<Box> box;
    std::vector<float> pivot{page.width / 2.f, page.height / 2.f};
    std::vector<int> slice; ///< left, top, right, bottom; or empty
    std::vector<std::string> start;

    /// Whether the element carries any mark.
    static bool On(pugi::xml_node element);

    /// Raises a Problem for a mark that is unknown, malformed or out of place.
    static Marks Read(const SvgFile& file, pugi::xml_node element);

    /// Whether the group is to be seen in the picture as it starts.
    bool StartsSeen() const;
};

} // namespace bake
