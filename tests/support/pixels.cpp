/*
 * Checks and saves captured screens, translating design points into image pixels by the engine's
 * content scale.
 */
#include "support/pixels.h"

#include "engine/engine.h"
#include "support/folders.h"

namespace morvask::test {

Color designPixel(const Image& image, Vec2 point) {
    const Vec2 scale = Engine::get().contentScale();
    // Design points count upwards from the bottom, image rows downwards from the top: at scale 2
    // in an image 960 high, y = 10 falls in row 960 - 1 - 20 = 939.
    return image.at(static_cast<int>(point.x * scale.x), image.size().height - 1 - static_cast<int>(point.y * scale.y));
}

void saveScreenshot(const Image& image, const std::string& name) {
    const auto file = buildFolder().parent_path() / "screens" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(image.savePng(file.string())) << file;
}

void expectPixels(const std::vector<std::pair<Vec2, Color>>& expected) {
    constexpr int kRounding = 3;
    // One capture serves all the points, so they are compared within the same frame.
    const Image image = Engine::get().capture();
    for (const auto& [point, color] : expected) {
        const Color seen = designPixel(image, point);
        // The channel that is furthest off decides; alpha is not compared.
        const int error =
            std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
        EXPECT_LE(error, kRounding) << fmt::format("at {}, {}: {} {} {} instead of {} {} {}", point.x, point.y, seen.r,
                                                   seen.g, seen.b, color.r, color.g, color.b);
    }
}

}  // namespace morvask::test
