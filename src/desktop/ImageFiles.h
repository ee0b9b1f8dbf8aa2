#pragma once

#include <SDL_image.h>

namespace desktop {

/// The functions of SDL_image that the game calls, for its icon and for pictures that it saves. The library brings
/// those of five picture formats along, which would cost every launch two milliseconds: it is loaded by the first call.
struct ImageFiles {
    decltype(&IMG_Load) load;
    decltype(&IMG_SavePNG_RW) savePng;
    decltype(&IMG_SaveJPG_RW) saveJpg;

    /// Raises std::runtime_error if the library is not installed.
    static const ImageFiles& Get();
};

} // namespace desktop
