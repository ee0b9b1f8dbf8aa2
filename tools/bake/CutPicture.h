#pragma once

#include "bake/Composer.h"
#include "bake/Output.h"
#include "bake/Sprite.h"

#include <deque>
#include <nlohmann/json_fwd.hpp>

namespace bake {

/// A picture cut along its marks into pieces: objects, scenery and loose sprites. The pieces are rendered one by one,
/// on any threads, and then written out with the manifest that engine/assets/Picture.h reads.
class CutPicture {
public:
    /// Raises a Problem for a bad mark.
    explicit CutPicture(const fs::path& source);

    size_t PieceCount() const { return pieces.size(); }
    void Render(size_t piece, const Composer& composer, Cache& cache);

    /// Writes `name`.json, and the sprites into the folder `name`. Writes nothing if a piece failed to render.
    void Write(const fs::path& name, Output& output) const;

private:
    struct Piece {
        Marks marks;
        pugi::xml_node element; ///< where problems are reported
        bool scenery = false;
        std::vector<pugi::xml_node> parts; ///< the unmarked elements that it draws
        std::vector<const Piece*> children;
        std::optional<Sprite> sprite;
    };

    void Cut(pugi::xml_node group, Piece& owner, Piece*& open);
    void CutMarked(pugi::xml_node element, Piece& owner, Piece*& open);
    void AddPart(pugi::xml_node element, Piece& owner, Piece*& open);
    Box TapArea(const Piece& piece) const;
    static Box SolidBox(const Piece& piece, bool withObjects);
    nlohmann::json DescribeSprite(const Piece& piece) const;
    nlohmann::json DescribeChildren(const Piece& parent) const;

    SvgFile file;
    Piece top;
    std::deque<Piece> pieces;
    int sceneryCount = 0;
};

} // namespace bake
