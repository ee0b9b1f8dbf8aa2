// Sources: src/Commons/Scripts/TextAssets/TextMarkup.cpp src/Commons/Scripts/Utility/Strings.cpp
// Sources: src/engine/text/Utf8.cpp

#include "Commons/Scripts/TextAssets/TextMarkup.h"

#include <cstdint>
#include <cstdlib>

/// Types out any row. The finished text is never longer than the row with each broken byte made a replacement
/// character, which takes three.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    for (const TextToken& token : Tokenize(text)) {
        if (token.kind == TextToken::Kind::Speed && token.Delay() < 0)
            std::abort();
        if (token.kind == TextToken::Kind::Gimmic)
            static_cast<void>(token.GimmicName());
    }
    if (FinishedText(text).size() > 3 * size)
        std::abort();
    return 0;
}
