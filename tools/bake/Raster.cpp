/*
 * Parses an SVG document with librsvg, draws one area of it into a cairo image and measures or
 * encodes the pixels. A Drawing owns the parsed document, and a Raster borrows it only during
 * construction. From then on the Raster owns the surface, and `pixels` points into that surface's
 * memory. Boxes handed to the measuring and WebP methods count from the corner of the scaled
 * drawing, not of the rendered area, and must lie inside that area, because the pixel lookup
 * checks no bounds. Failures of the libraries come out as std::runtime_error.
 */
#include "bake/Raster.h"

#include <array>
#include <librsvg/rsvg.h>
#include <stdexcept>
#include <vector>
#include <webp/encode.h>

namespace bake {
namespace {

[[noreturn]] void Raise(GError* error) {
    // The text belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Divides each colour by alpha, rounding to nearest, because WebP wants straight colours where
// cairo stores multiplied ones. A stored 64 under alpha 128 becomes (64 * 255 + 64) / 128 = 128.
// The cap at 255 keeps a channel from spilling into the bits of its neighbour.
uint32_t Unpremultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and at 255 both forms are the same.
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [&](int shift) {
        return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Drawing::Drawing(const std::string& svg) : handle(nullptr, g_object_unref) {
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle)
        Raise(error);
}

Box Drawing::Bounds() const {
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox)
        throw std::runtime_error("the <svg> has no viewBox");
    // The origin is 0, 0 wherever the viewBox starts, and fractions are cut off: a width of 100.5
    // becomes 100.
    return {0, 0, static_cast<int>(viewBox.width), static_cast<int>(viewBox.height)};
}

Raster::Raster(const Drawing& drawing, Box area, double scale)
    : area(area),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height), cairo_surface_destroy) {
    const Box bounds = drawing.Bounds();
    // Places the whole scaled drawing so that the corner of `area` falls on the surface's first
    // pixel. For an area at x 30, a drawing 1000 wide at scale 0.25 is drawn 250 wide, starting at
    // -30.
    const RsvgRectangle viewport{-1. * area.x, -1. * area.y, bounds.width * scale, bounds.height * scale};
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(drawing.handle.get(), context.get(), &viewport, &error))
        Raise(error);
    // Cairo must finish pending drawing before its memory is read directly. ARGB32 rows have no
    // padding, so the lookup can use the width as its stride.
    cairo_surface_flush(surface.get());
    pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
}

Box Raster::BoxOfAlpha(Box within, int least) const {
    // The edges start inside out, so that the first pixel found sets all four.
    int left = within.Right(), top = within.Bottom(), right = within.x, bottom = within.y;
    for (int y = within.y; y < within.Bottom(); ++y)
        for (int x = within.x; x < within.Right(); ++x)
            if (AlphaAt(x, y) >= least) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                // Rows come in rising order, so the latest hit is the lowest. Right and bottom lie
                // one past the last pixel.
                bottom = y + 1;
            }
    return Box::Between(left, top, right, bottom);
}

Raster::AlphaRange Raster::Alphas(Box within) const {
    // An empty box leaves the range at its start, least 255 and most 0.
    AlphaRange range;
    for (int y = within.y; y < within.Bottom(); ++y)
        for (int x = within.x; x < within.Right(); ++x)
            range = {std::min(range.least, AlphaAt(x, y)), std::max(range.most, AlphaAt(x, y))};
    return range;
}

std::string Raster::ToWebp(Box within, bool lossless, int shrink) const {
    // Rounds up to match the steps of the loops below: a width of 5 with shrink 2 gives 3 columns,
    // the last made from a single column of pixels.
    const int width = (within.width + shrink - 1) / shrink;
    const int height = (within.height + shrink - 1) / shrink;
    std::vector<uint32_t> straight;
    straight.reserve(static_cast<size_t>(width) * height);
    // Premultiplied pixels can be averaged as they are.
    for (int y = within.y; y < within.Bottom(); y += shrink) {
        for (int x = within.x; x < within.Right(); x += shrink) {
            std::array<uint32_t, 4> sums{};
            uint32_t count = 0;
            // Blocks at the right and bottom edges may be cut short, so the mean divides by the
            // pixels counted, not by shrink squared.
            for (int v = y; v < std::min(y + shrink, within.Bottom()); ++v)
                for (int u = x; u < std::min(x + shrink, within.Right()); ++u, ++count)
                    for (int channel = 0; channel < 4; ++channel)
                        sums[channel] += At(u, v) >> (8 * channel) & 255;
            uint32_t mean = 0;
            for (int channel = 0; channel < 4; ++channel)
                mean |= (sums[channel] + count / 2) / count << (8 * channel);
            straight.push_back(Unpremultiplied(mean));
        }
    }

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw std::runtime_error("libwebp does not match its headers");
    config.lossless = lossless;
    config.quality = lossless ? 25 : 94; // When lossless, this is the effort.
    config.method = 2;
    // Keeps red edges crisp, but takes no notice of alpha and would draw dark fringes around a cut-out.
    config.use_sharp_yuv = Alphas(within).least == 255;

    std::string bytes;
    picture.use_argb = true;
    picture.width = picture.argb_stride = width;
    picture.height = height;
    picture.argb = straight.data();
    picture.custom_ptr = &bytes;
    // A C callback cannot capture, so the string travels through custom_ptr. The encoder may
    // deliver its output in several pieces, and a result of 1 tells it to go on.
    picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* target) {
        static_cast<std::string*>(target->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture);
    // Comes before the check, so that the throw does not leak what the encoder allocated. The
    // pixels stay with `straight`.
    WebPPictureFree(&picture);
    if (!encoded)
        throw std::runtime_error("WebP encoding failed with code " + std::to_string(picture.error_code));
    return bytes;
}

std::string Raster::ToPng() const {
    std::string bytes;
    // Works like the WebP writer. Cairo itself turns the pixels into straight colours for PNG.
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("PNG encoding failed");
    return bytes;
}

} // namespace bake
