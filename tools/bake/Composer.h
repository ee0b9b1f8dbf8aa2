#pragma once

#include "bake/SvgFile.h"

#include <memory>
#include <span>

namespace bake {

/// Makes self-contained SVG documents out of parts of pictures. It holds the shared library of motifs and puts into
/// each document only what that refers to, so a change to one motif is a change only to the sprites that show it.
class Composer {
public:
    explicit Composer(fs::path artFolder) : artFolder(std::move(artFolder)) {}

    /// Makes a file's ids known to every picture. Raises a Problem if another library file has one of them.
    void AddLibrary(const fs::path& file);

    /// A document that draws only `parts` (in the order written), each under its ancestors' transforms, clips and
    /// styles. Raises a Problem for an unknown id or picture.
    std::string Compose(const SvgFile& picture, std::span<const pugi::xml_node> parts) const;

    /// A document that draws the whole picture as it starts.
    std::string ComposeWhole(const SvgFile& picture) const;

private:
    class Draft;
    struct Definition {
        const SvgFile* file;
        pugi::xml_node element;
    };

    fs::path artFolder;
    std::vector<std::unique_ptr<SvgFile>> libraryFiles;
    std::map<std::string, Definition> library;
};

} // namespace bake
