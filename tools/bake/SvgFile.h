#pragma once

#include "bake/Files.h"
#include "bake/Problem.h"

#include <functional>
#include <map>
#include <pugixml.hpp>

namespace bake {

/// A parsed SVG source that can find its elements by id and say on which line they stand.
class SvgFile {
public:
    /// Raises a Problem if the file is not well-formed or uses an id twice.
    explicit SvgFile(fs::path path);

    pugi::xml_node Root() const { return document.document_element(); }
    const fs::path& Path() const { return path; }
    const std::map<std::string, pugi::xml_node>& Ids() const { return ids; }

    Problem ProblemAt(pugi::xml_node node, const std::string& reason) const;

private:
    int LineAt(std::ptrdiff_t offset) const;

    fs::path path;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> ids;
};

/// Visits an element and all elements below it, in the order written.
void ForEachElement(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit);

} // namespace bake
