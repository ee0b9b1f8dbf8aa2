#pragma once

#include "engine/text/TextLayout.h"

namespace engine {

/// The characters of a rich text, each in the style that its tags give it. They have no place yet.
std::vector<TextLayout::Glyph> ReadRichText(std::string_view text, const TextStyle& style);

} // namespace engine
