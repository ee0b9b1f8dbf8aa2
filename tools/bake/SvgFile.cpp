/*
 * Loads an SVG file, rejects what would make it ambiguous and indexes its elements by id. The
 * source text is kept beside the parsed document, because line numbers are found by counting its
 * newlines up to a node's offset.
 */
#include "bake/SvgFile.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace bake {

// `path` is declared before `text`, so it is already set when the file is read through it.
SvgFile::SvgFile(fs::path file) : path(std::move(file)), text(ReadFile(path)) {
    // White space is kept because it counts between the spans of a text.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
        throw Problem(path, LineAt(parsed.offset), parsed.description());
    if (Root().name() != std::string_view("svg"))
        throw ProblemAt(Root(), "the outermost element must be <svg>");

    ForEachElement(Root(), [&](pugi::xml_node element) {
        // Holds views of names that the document owns, so nothing is copied. The set is new for
        // each element, whereas ids must be unique in the whole file.
        std::set<std::string_view> attributes;
        for (const auto attribute : element.attributes())
            if (!attributes.insert(attribute.name()).second)
                throw ProblemAt(element, fmt::format("the attribute {} is given twice", attribute.name()));
        if (const auto id = element.attribute("id"))
            if (const auto [first, isNew] = ids.emplace(id.value(), element); !isNew)
                throw ProblemAt(element, fmt::format("duplicate id \"{}\", first used on line {}", id.value(),
                                                     LineAt(first->second.offset_debug())));
    });
}

Problem SvgFile::ProblemAt(pugi::xml_node node, const std::string& reason) const {
    return {path, LineAt(node.offset_debug()), reason};
}

int SvgFile::LineAt(std::ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

void ForEachElement(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit) {
    // Text, comments and other nodes that are not elements end the recursion here.
    if (root.type() != pugi::node_element)
        return;
    visit(root);
    for (const auto child : root.children())
        ForEachElement(child, visit);
}

} // namespace bake
