#pragma once

#include "engine/text/Font.h"

#include <filesystem>
#include <memory>

namespace desktop {

/// The engine's font on SDL2_ttf. The file is opened when the first text needs it; that raises if it cannot be read.
class SdlFont : public engine::Font {
public:
    explicit SdlFont(std::filesystem::path file);
    ~SdlFont() override;

    std::optional<float> Advance(char32_t character) override;
    engine::GlyphImage Rasterize(char32_t character, float pixelSize, bool bold) override;

private:
    class Face;

    Face& Open();

    std::filesystem::path file;
    std::unique_ptr<Face> face;
};

} // namespace desktop
