/*
 * The first call of Get loads the library and looks up its functions; both statics then stay, so
 * later calls return the same pointers without another lookup.
 */
#include "desktop/ImageFiles.h"

#include "engine/platform/LaterLibrary.h"

namespace desktop {

const ImageFiles& ImageFiles::Get() {
    static const engine::LaterLibrary library("libSDL2_image-2.0.so.0");
    static const ImageFiles functions{.load = library.Find<decltype(&IMG_Load)>("IMG_Load"),
                                      .savePng = library.Find<decltype(&IMG_SavePNG_RW)>("IMG_SavePNG_RW"),
                                      .saveJpg = library.Find<decltype(&IMG_SaveJPG_RW)>("IMG_SaveJPG_RW")};
    return functions;
}

} // namespace desktop
