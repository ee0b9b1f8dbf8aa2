#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A rectangle on the page, in pixels from its top left corner, y down. It may reach beyond the page.
struct PageRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PageRect&) const = default;
};

/// A point on the page, in pixels from its top left corner, y down.
struct PagePoint {
    float x = 0, y = 0;
    bool operator==(const PagePoint&) const = default;
};

/// Nine-slice borders in pixels; all zero for a sprite that stretches as a whole.
struct SliceBorders {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SliceBorders&) const = default;
};

/// One baked image: a piece cut from a picture.
struct PictureSprite {
    std::string address;        ///< "town/sc00#Sc00_Board"
    std::filesystem::path file; ///< absolute; WebP with straight alpha, one texel per page pixel
    PageRect box;               ///< where it was drawn
    PagePoint pivot;            ///< the place on the page that lies at its object's origin
    SliceBorders slice;
    bool opaque = false; ///< every pixel of the box has full alpha
    /// Of a copy at half the size, rounded up, for a large sprite that is not sliced; else empty. Decoding that copy
    /// takes a quarter of the time and memory.
    std::filesystem::path half;
};

/// A scene object as a picture describes it. Scenery is named "Scenery1", "Scenery2" and so on.
struct PictureObject {
    std::string name;
    PagePoint pivot;
    int sprite = -1; ///< index into the picture's sprites; -1 if it draws nothing
    std::optional<PageRect> tap;
    bool inactive = false, transparent = false, unseen = false, untappable = false;
    std::vector<PictureObject> children; ///< back to front, all in front of this object
};

/// The manifest of a baked picture: its sprites, and the tree of objects that its marks describe.
/// Manifests are read once and kept, so references to them and to their sprites stay valid for good.
struct Picture {
    std::vector<PictureSprite> sprites;
    std::vector<PictureObject> objects; ///< back to front

    /// The picture at an address such as "town/sc00", or null. Raises if its manifest is damaged.
    static const Picture* Find(std::string_view address);

    /// The sprite at an address such as "town/sc00#Sc00_Board", or null.
    static const PictureSprite* FindSprite(std::string_view address);
};

} // namespace engine
