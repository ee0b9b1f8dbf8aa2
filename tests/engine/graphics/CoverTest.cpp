/*
 * Checks how a bitmap is covered by rectangular patches that follow a tile grid, leave out clear
 * tiles and tell opaque ones from the rest. Worked cases fix the exact patches for tiles of 32
 * pixels, in whatever order they come. Random bitmaps with tiles of 8 are then checked pixel by
 * pixel against the rules that a cover must keep.
 */
#include "engine/graphics/Cover.h"

#include <gmock/gmock.h>

#include <random>

namespace engine {
namespace {

constexpr Pixel CLEAR{};
constexpr Pixel SOLID{10, 20, 30, 255};
constexpr Pixel HALF{10, 20, 30, 128};

struct Paint {
    int x, y, width, height;
    Pixel pixel;
};

// Later paints replace earlier ones without blending, so a clear one cuts a hole. Nothing is
// clipped here: each paint must lie within the bitmap.
Bitmap Painted(int width, int height, std::initializer_list<Paint> paints) {
    Bitmap bitmap(width, height);
    for (const Paint& paint : paints)
        for (int y = paint.y; y < paint.y + paint.height; ++y)
            for (int x = paint.x; x < paint.x + paint.width; ++x)
                bitmap.At(x, y) = paint.pixel;
    return bitmap;
}

struct Case {
    const char* what;
    Bitmap bitmap;
    std::vector<Patch> cover;
};

TEST(CoverTest, LeavesOutClearTilesAndJoinsAlikeOnes) {
    // The faint pixel at (33, 65) falls into tile 1 across and 2 down, hence a patch from (32,
    // 64). A width of 70 gives tiles of 32, 32 and 6, and the short one joins the others.
    const Case cases[] = {
        {"all clear", Bitmap(64, 64), {}},
        {"all opaque, with short tiles at the edges", Painted(70, 40, {{0, 0, 70, 40, SOLID}}), {{0, 0, 70, 40, true}}},
        {"one faint pixel", Painted(100, 100, {{33, 65, 1, 1, HALF}}), {{32, 64, 32, 32, false}}},
        {"a clear pixel spoils an opaque tile",
         Painted(64, 32, {{0, 0, 64, 32, SOLID}, {40, 5, 1, 1, CLEAR}}),
         {{0, 0, 32, 32, true}, {32, 0, 32, 32, false}}},
        {"a frame around a clear middle",
         Painted(96, 96,
                 {{0, 0, 96, 32, SOLID}, {0, 32, 32, 32, SOLID}, {64, 32, 32, 32, SOLID}, {0, 64, 96, 32, SOLID}}),
         {{0, 0, 96, 32, true}, {0, 32, 32, 32, true}, {64, 32, 32, 32, true}, {0, 64, 96, 32, true}}},
        {"columns of alike tiles grow down",
         Painted(64, 96, {{0, 0, 32, 96, SOLID}, {32, 0, 32, 64, HALF}}),
         {{32, 0, 32, 64, false}, {0, 0, 32, 96, true}}},
    };
    for (const Case& each : cases)
        EXPECT_THAT(CoverOf(each.bitmap, 32), testing::UnorderedElementsAreArray(each.cover)) << each.what;
}

TEST(CoverTest, HoldsEveryPixelThatShowsOnceAndCallsOpaqueOnlyWhatIs) {
    // A fixed seed gives the same bitmaps in each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const int width = 1 + static_cast<int>(random() % 90);
        const int height = 1 + static_cast<int>(random() % 90);
        // Blotches, so that some tiles come out clear, some opaque and some mixed.
        Bitmap bitmap(width, height);
        for (int blotch = 0; blotch < 4; ++blotch) {
            const int x = static_cast<int>(random() % width), y = static_cast<int>(random() % height);
            const Pixel pixel = random() % 3 == 0 ? HALF : SOLID;
            // The limits are drawn anew at each test of the loops, which makes the edges of a
            // blotch ragged.
            for (int row = y; row < std::min(height, y + 1 + static_cast<int>(random() % 40)); ++row)
                for (int column = x; column < std::min(width, x + 1 + static_cast<int>(random() % 40)); ++column)
                    bitmap.At(column, row) = pixel;
        }
        const std::vector<Patch> cover = CoverOf(bitmap, 8);
        std::vector<int> holders(bitmap.pixels.size());
        for (const Patch& patch : cover)
            for (int y = patch.y; y < patch.y + patch.height; ++y)
                for (int x = patch.x; x < patch.x + patch.width; ++x) {
                    ++holders[static_cast<std::size_t>(y) * width + x];
                    if (patch.opaque) {
                        ASSERT_EQ(bitmap.At(x, y).a, 255) << "round " << round;
                    }
                }
        for (std::size_t at = 0; at < holders.size(); ++at) {
            ASSERT_LE(holders[at], 1) << "round " << round;
            // A clear pixel may lie in a patch or in none; one that shows must lie in exactly one,
            // or it would be missing or blended twice.
            if (bitmap.pixels[at].a != 0) {
                ASSERT_EQ(holders[at], 1) << "round " << round;
            }
        }
        const Patch around = Around(cover);
        for (const Patch& patch : cover)
            ASSERT_TRUE(patch.x >= around.x && patch.y >= around.y &&
                        patch.x + patch.width <= around.x + around.width &&
                        patch.y + patch.height <= around.y + around.height);
    }
}

} // namespace
} // namespace engine
