/*
 * Cuts a picture in three steps that must follow in order: the constructor walks the tree and
 * sorts its drawing into `pieces`, Render gives each piece its sprite, and Write turns the sprites
 * and the tree of `children` into files and a manifest. `pieces` holds objects, scenery and loose
 * sprites alike, while `top` and `children` form the tree without the loose ones. Render changes
 * only the piece it is given, so different pieces can be rendered at once.
 */
#include "bake/CutPicture.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using nlohmann::json;

/// A fingertip, in page pixels.
constexpr int smallestTap = 120;

bool Draws(pugi::xml_node node) {
    static const std::set<std::string_view> silent{"title",  "desc",           "metadata",       "style",   "defs",
                                                   "symbol", "linearGradient", "radialGradient", "pattern", "clipPath",
                                                   "mask",   "filter",         "marker"};
    return node.type() == pugi::node_element && !silent.contains(node.name());
}

json Describe(const Box& box) {
    return {box.x, box.y, box.width, box.height};
}

} // namespace

CutPicture::CutPicture(const fs::path& source) : file(source) {
    if (file.Root().attribute("viewBox").value() != std::string_view("0 0 1280 1920"))
        throw file.ProblemAt(file.Root(), "a picture's viewBox is \"0 0 1280 1920\"");
    Piece* open = nullptr;
    Cut(file.Root(), top, open);
}

// `open` is the piece that takes unmarked drawing: the owner itself until its first child object, then scenery.
void CutPicture::Cut(pugi::xml_node group, Piece& owner, Piece*& open) {
    for (const auto child : group.children()) {
        const auto markInside = child.find_node(Marks::On);
        if (!Draws(child)) {
            if (markInside)
                throw file.ProblemAt(markInside, std::string("a mark has no effect inside <") + child.name() + ">");
        } else if (Marks::On(child)) {
            CutMarked(child, owner, open);
        } else if (markInside) {
            // The group's own children become parts one by one here, and Compose puts the group's
            // shell back around them. `open` carries on through the group, so scenery can run
            // across its edges.
            Cut(child, owner, open);
        } else {
            AddPart(child, owner, open);
        }
    }
}

void CutPicture::CutMarked(pugi::xml_node element, Piece& owner, Piece*& open) {
    // A deque does not move its elements when it grows at the end, so the pointers in `open` and
    // `children` stay good.
    Piece& piece = pieces.emplace_back(Piece{Marks::Read(file, element), element});
    if (!piece.marks.loose) {
        if (owner.marks.loose)
            throw file.ProblemAt(element, "a loose sprite cannot hold an object");
        owner.children.push_back(&piece);
        // Drawing after this object must lie above it, so it starts a new piece: tree, object,
        // bush gives Scenery1, the object and Scenery2. A loose sprite is not in the tree and
        // leaves `open` as it was.
        open = nullptr;
    }
    // Without marks inside, the element is one part as a whole. An empty <g> gets none, and Render
    // then draws nothing for it unless it has a data-box.
    if (Piece* inner = &piece; element.find_node(Marks::On))
        Cut(element, piece, inner);
    else if (element.name() != std::string_view("g") || element.find_child(Draws))
        piece.parts.push_back(element);
}

void CutPicture::AddPart(pugi::xml_node element, Piece& owner, Piece*& open) {
    if (!open) {
        std::string name;
        // If the picture uses the id Scenery2, the names run Scenery1, Scenery3.
        do
            name = "Scenery" + std::to_string(++sceneryCount);
        while (file.Ids().contains(name));
        open = &pieces.emplace_back(Piece{.marks = {.name = name}, .element = element, .scenery = true});
        owner.children.push_back(open);
    }
    open->parts.push_back(element);
}

void CutPicture::Render(size_t index, const Composer& composer, Cache& cache) {
    Piece& piece = pieces[index];
    if (piece.parts.empty() && !piece.marks.box) {
        // A present but empty sprite counts as rendered; without it Write would take this piece
        // for a failed one and write nothing.
        piece.sprite.emplace();
        return;
    }
    const std::string svg = composer.Compose(file, piece.parts);
    try {
        piece.sprite = Sprite::Render(svg, piece.marks, cache);
    } catch (const std::exception& error) {
        throw file.ProblemAt(piece.element, error.what());
    }
}

void CutPicture::Write(const fs::path& name, Output& output) const {
    if (!std::ranges::all_of(pieces, [](const Piece& piece) { return piece.sprite.has_value(); }))
        return;
    json sprites = json::array();
    for (const Piece& piece : pieces) {
        if (!piece.sprite->box.Empty()) {
            sprites.push_back(DescribeSprite(piece));
            output.Write(name / (piece.marks.name + ".webp"), piece.sprite->webp);
            if (!piece.sprite->halfWebp.empty())
                output.Write(name / (piece.marks.name + ".half.webp"), piece.sprite->halfWebp);
        } else if (piece.marks.loose) {
            throw file.ProblemAt(piece.element, "this sprite draws nothing on the page");
        }
    }
    output.Write(name.string() + ".json", json{{"sprites", sprites}, {"objects", DescribeChildren(top)}}.dump());
}

json CutPicture::DescribeSprite(const Piece& piece) const {
    const Box& box = piece.sprite->box;
    json sprite{{"name", piece.marks.name},
                {"box", Describe(box)},
                {"pivot", piece.marks.pivot},
                {"opaque", piece.sprite->opaque}};
    if (const auto& slice = piece.marks.slice; !slice.empty()) {
        // Checked only now because the box is known only after rendering. Left and right borders
        // of 40 need a width of at least 80.
        if (slice[0] + slice[2] > box.width || slice[1] + slice[3] > box.height)
            throw file.ProblemAt(piece.element, "the borders of data-slice are larger than the sprite");
        sprite["slice"] = slice;
    }
    if (!piece.sprite->halfWebp.empty())
        sprite["half"] = true;
    return sprite;
}

json CutPicture::DescribeChildren(const Piece& parent) const {
    json objects = json::array();
    for (const Piece* piece : parent.children) {
        if (piece->scenery && piece->sprite->box.Empty())
            continue;
        json object{{"name", piece->marks.name}, {"pivot", piece->marks.pivot}};
        if (piece->marks.tappable)
            object["tap"] = Describe(TapArea(*piece));
        for (const auto& flag : piece->marks.start)
            object[flag] = true;
        if (!piece->children.empty())
            object["objects"] = DescribeChildren(*piece);
        objects.push_back(std::move(object));
    }
    return objects;
}

Box CutPicture::TapArea(const Piece& piece) const {
    if (piece.marks.tap)
        return *piece.marks.tap;
    // Measures the piece with its scenery first, and takes in child objects only if that comes out
    // empty.
    Box box = SolidBox(piece, false);
    if (box.Empty())
        box = SolidBox(piece, true);
    if (box.Empty())
        throw file.ProblemAt(piece.element, "this group draws nothing, so data-tap needs \"x y w h\"");
    // Grows a small box evenly about its middle: 100 by 40 at (300, 500) becomes 120 by 120 at
    // (290, 460).
    const int width = std::max(box.width, smallestTap), height = std::max(box.height, smallestTap);
    return {box.x - (width - box.width) / 2, box.y - (height - box.height) / 2, width, height};
}

Box CutPicture::SolidBox(const Piece& piece, bool withObjects) {
    Box box = piece.sprite->solid;
    for (const Piece* child : piece.children)
        if (withObjects || child->scenery)
            box = box.Joined(SolidBox(*child, withObjects));
    return box;
}

} // namespace bake
