/*
 * Builds one SVG document per call in a Draft: it copies the chosen elements of a picture, then
 * pulls in each definition they refer to until no reference is left open. CopyShell is the one
 * place where references are noted, in `wanted`; AddDefinitions empties that list, looking first
 * in the picture and then in the library, so it has to run last. A placed picture is a Draft of
 * its own, whose finished tree is prefixed and copied into the outer one.
 */
#include "bake/Composer.h"

#include "bake/Marks.h"

#include <fmt/format.h>
#include <set>
#include <sstream>

namespace bake {
namespace {

using namespace std::string_view_literals;

// The outer document has depth 0 and a placement may start from depths 0 to 7, so eight levels
// work and the ninth raises. This is what ends the recursion when a picture places itself.
constexpr int deepestPlacement = 8;

bool IsLink(pugi::xml_attribute attribute) {
    return attribute.name() == "href"sv || attribute.name() == "xlink:href"sv;
}

/// Where in an attribute's value the ids that it refers to begin.
std::vector<size_t> ReferenceOffsets(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (IsLink(attribute) && value.starts_with('#'))
        return {1};
    std::vector<size_t> offsets;
    constexpr auto opening = "url(#"sv;
    for (size_t at = value.find(opening); at != value.npos; at = value.find(opening, at + 1))
        offsets.push_back(at + opening.size());
    return offsets;
}

void Set(pugi::xml_node element, const char* name, const char* value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value;
}

void PrefixIds(pugi::xml_node root, const std::string& prefix) {
    ForEachElement(root, [&](pugi::xml_node element) {
        for (auto attribute : element.attributes()) {
            auto offsets = attribute.name() == "id"sv ? std::vector<size_t>{0} : ReferenceOffsets(attribute);
            std::string value = attribute.value();
            // Works from the last offset to the first, because an insertion moves all that follows
            // it: in "url(#a) url(#b)" the offsets are 5 and 13, and writing at 13 first leaves 5
            // correct.
            for (; !offsets.empty(); offsets.pop_back())
                value.insert(offsets.back(), prefix);
            attribute = value.c_str();
        }
    });
}

} // namespace

/// One document while it is being put together.
class Composer::Draft {
public:
    Draft(const Composer& composer, const SvgFile& picture, int depth = 0)
        : composer(composer), picture(picture), depth(depth) {
        root = CopyShell(picture, picture.Root(), document);
        Set(root, "xmlns", "http://www.w3.org/2000/svg");
        Set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
        root.remove_attribute("width");
        root.remove_attribute("height");
        shells[picture.Root()] = root;
    }

    void AddParts(std::span<const pugi::xml_node> parts) {
        // A style sheet counts for the whole document wherever it stands, so each is copied, even
        // from groups that are otherwise left out.
        ForEachElement(picture.Root(), [&](pugi::xml_node element) {
            if (element.name() == "style"sv)
                Copy(picture, element, root);
        });
        for (const auto part : parts)
            Copy(picture, part, ShellOf(part.parent()));
        AddDefinitions();
    }

    void AddWhole() {
        asItStarts = true;
        for (const auto child : picture.Root().children())
            Copy(picture, child, root);
        // Reset before the definitions: what a shown element refers to is copied even if it is
        // marked to start hidden.
        asItStarts = false;
        AddDefinitions();
    }

    std::string Text() const {
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

private:
    struct Reference {
        std::string id;
        Definition from;
    };

    /// An ancestor, with none of its own drawing. It has no id, since whoever refers to that means the whole group.
    pugi::xml_node ShellOf(pugi::xml_node ancestor) {
        // Parts with the same ancestor share one shell, so a group's opacity or clip is applied
        // once to them together. The climb ends only at the picture's root, which the constructor
        // entered here, so a part must lie below it.
        if (!shells.contains(ancestor)) {
            const auto shell = CopyShell(picture, ancestor, ShellOf(ancestor.parent()));
            shells[ancestor] = shell;
        }
        return shells[ancestor];
    }

    /// Copies an element without its id, its marks and its children, and notes what it refers to.
    pugi::xml_node CopyShell(const SvgFile& file, pugi::xml_node source, pugi::xml_node parent) {
        auto copy = parent.append_child(source.name());
        for (const auto attribute : source.attributes()) {
            const std::string_view name = attribute.name(), value = attribute.value();
            if (name == "id" || name.starts_with("data-"))
                continue;
            copy.append_copy(attribute);
            // An id ends at the ')' of its url(), or at the end of the value for a link: there
            // find gives npos, and substr cuts the far too large count to what is left.
            for (const size_t at : ReferenceOffsets(attribute))
                wanted.push_back({std::string(value.substr(at, value.find(')', at) - at)), {&file, source}});
        }
        return copy;
    }

    void Copy(const SvgFile& file, pugi::xml_node source, pugi::xml_node parent) {
        if (source.type() != pugi::node_element) {
            parent.append_copy(source);
            return;
        }
        if (asItStarts && Marks::On(source) && !Marks::Read(file, source).StartsSeen())
            return;
        auto copy = CopyShell(file, source, parent);
        // A motif's inner ids give way to the picture's own.
        if (const auto id = source.attribute("id"); id && (&file == &picture || !picture.Ids().contains(id.value())))
            if (present.insert(id.value()).second)
                copy.append_copy(id);
        if (source.name() == "image"sv)
            PlacePicture(file, source, copy);
        else
            for (const auto child : source.children())
                Copy(file, child, copy);
    }

    /// Turns an <image> into a group around the other picture's own shapes, which stay sharp at any scale.
    void PlacePicture(const SvgFile& file, pugi::xml_node source, pugi::xml_node image) {
        const std::string address = source.find_attribute(IsLink).value();
        if (!address.ends_with(".svg") || !fs::exists(composer.artFolder / address))
            throw file.ProblemAt(source, fmt::format("unknown picture \"{}\"", address));
        if (depth == deepestPlacement)
            throw file.ProblemAt(source, fmt::format("\"{}\" is placed inside itself", address));

        // Must outlive `placed`, which holds a reference to it and nodes inside it.
        const SvgFile other(composer.artFolder / address);
        Draft placed(composer, other, depth + 1);
        placed.AddWhole();
        // Comes after AddWhole, so that definitions and the references to them get the same
        // prefix. The number sets apart two placements of one picture, and nesting stacks the
        // prefixes: placed1-placed2-leaf.
        PrefixIds(placed.root, fmt::format("placed{}-", ++placements));

        image.set_name("g");
        image.remove_attribute(image.find_attribute(IsLink));
        // An <image> shuts out the styles around it but a <g> passes them on, so this group sets
        // fill and stroke back to their initial values.
        auto uninherited = image.append_child("g");
        Set(uninherited, "style", "fill:#000;stroke:none;stroke-width:1;fill-opacity:1;stroke-opacity:1");
        auto frame = uninherited.append_copy(placed.root);
        // The Draft's constructor took these two away, so nothing is doubled here. The page size
        // holds only where the <image> gives no size of its own.
        frame.append_attribute("width") = page.width;
        frame.append_attribute("height") = page.height;
        for (const char* name : {"x", "y", "width", "height", "preserveAspectRatio"})
            if (const auto attribute = image.attribute(name)) {
                Set(frame, name, attribute.value());
                image.remove_attribute(attribute);
            }
    }

    void AddDefinitions() {
        const auto definitions = root.append_child("defs");
        while (!wanted.empty()) {
            // Copied out of the list, since Copy below may add to `wanted` and move its elements.
            const auto [id, from] = wanted.back();
            wanted.pop_back();
            // Each definition copied puts its id into `present`, so a motif used ten times comes
            // once and motifs that refer to each other do not loop.
            if (present.contains(id))
                continue;
            if (const auto own = picture.Ids().find(id); own != picture.Ids().end())
                Copy(picture, own->second, definitions);
            else if (const auto shared = composer.library.find(id); shared != composer.library.end())
                Copy(*shared->second.file, shared->second.element, definitions);
            else
                throw from.file->ProblemAt(from.element, fmt::format("unknown id \"#{}\"", id));
        }
    }

    const Composer& composer;
    const SvgFile& picture;
    int depth;
    int placements = 0;
    bool asItStarts = false;
    pugi::xml_document document;
    pugi::xml_node root;
    std::map<pugi::xml_node, pugi::xml_node> shells;
    std::set<std::string> present;
    std::vector<Reference> wanted;
};

void Composer::AddLibrary(const fs::path& path) {
    // Held by pointer because `library` keeps the file's address, which must stay the same while
    // the vector grows.
    const SvgFile& file = *libraryFiles.emplace_back(std::make_unique<SvgFile>(path));
    std::optional<Problem> clash; // Raised last: one clash should not make the file's other ids unknown.
    for (const auto& [id, element] : file.Ids())
        if (const auto [first, isNew] = library.emplace(id, Definition{&file, element}); !isNew && !clash)
            clash = file.ProblemAt(element, fmt::format("duplicate id \"{}\", also in {}", id,
                                                        first->second.file->Path().filename().string()));
    if (clash)
        throw *clash;
}

std::string Composer::Compose(const SvgFile& picture, std::span<const pugi::xml_node> parts) const {
    Draft draft(*this, picture);
    draft.AddParts(parts);
    return draft.Text();
}

std::string Composer::ComposeWhole(const SvgFile& picture) const {
    Draft draft(*this, picture);
    draft.AddWhole();
    return draft.Text();
}

} // namespace bake
