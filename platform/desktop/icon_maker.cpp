// holiday_icon_maker BACKGROUND FIGURE OUT SIZE...
//
// Makes the program's desktop icon from the game's own pictures: the
// square middle of BACKGROUND with FIGURE standing in it, in a rounded
// square, written as OUT/<SIZE>x<SIZE>/apps/holiday.png for each SIZE (the
// layout of an icon theme such as hicolor). Built and run at build time, so
// the icon follows the pictures whenever they change.
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kChannels = 4;
constexpr int kMaster = 512;            // drawn at this size, then scaled to each
constexpr float kFigureHeight = 0.88f;  // of the icon's height
constexpr float kFigureBottom = 0.96f;  // where its feet stand, from the top
constexpr float kCornerRadius = 0.18f;  // of the icon's side

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
};

bool load(const std::string& file, Picture& picture) {
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, kChannels);
    if (pixels == nullptr) {
        std::cerr << "holiday_icon_maker: cannot read " << file << ": " << stbi_failure_reason() << '\n';
        return false;
    }
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * kChannels);
    stbi_image_free(pixels);
    return true;
}

// The part of `from` at (x, y, w, h) scaled to `width` x `height`.
Picture scaled(const Picture& from, int x, int y, int w, int h, int width, int height) {
    Picture to{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
    const std::uint8_t* start = &from.rgba[(static_cast<std::size_t>(y) * from.width + x) * kChannels];
    stbir_resize_uint8_srgb(start, w, h, from.width * kChannels, to.rgba.data(), width, height, width * kChannels,
                            kChannels, 3, 0);
    return to;
}

// `figure` drawn over `onto` with its top-left corner at (left, top).
void drawOver(Picture& onto, const Picture& figure, int left, int top) {
    for (int y = 0; y < figure.height; ++y) {
        for (int x = 0; x < figure.width; ++x) {
            const int ox = left + x, oy = top + y;
            if (ox < 0 || oy < 0 || ox >= onto.width || oy >= onto.height) continue;
            const std::uint8_t* src = &figure.rgba[(static_cast<std::size_t>(y) * figure.width + x) * kChannels];
            std::uint8_t* dst = onto.at(ox, oy);
            const float a = src[3] / 255.0f;
            for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>(std::lround(src[c] * a + dst[c] * (1 - a)));
            dst[3] = static_cast<std::uint8_t>(std::lround(src[3] + dst[3] * (1 - a)));
        }
    }
}

// Clears what lies outside a square with rounded corners, the edge smoothed
// over one pixel.
void roundCorners(Picture& picture) {
    const float side = static_cast<float>(picture.width);
    const float radius = side * kCornerRadius;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float cx = std::clamp(px, radius, side - radius), cy = std::clamp(py, radius, side - radius);
            const float outside = std::hypot(px - cx, py - cy) - radius;
            const float cover = std::clamp(0.5f - outside, 0.0f, 1.0f);
            std::uint8_t* pixel = picture.at(x, y);
            pixel[3] = static_cast<std::uint8_t>(std::lround(pixel[3] * cover));
        }
    }
}

Picture compose(const Picture& background, const Picture& figure) {
    const int square = std::min(background.width, background.height);
    Picture icon = scaled(background, (background.width - square) / 2, (background.height - square) / 2, square, square,
                          kMaster, kMaster);
    const int height = static_cast<int>(std::lround(kMaster * kFigureHeight));
    const int width = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(figure.width) * height / std::max(1, figure.height))));
    const Picture standing = scaled(figure, 0, 0, figure.width, figure.height, width, height);
    drawOver(icon, standing, (kMaster - width) / 2, static_cast<int>(std::lround(kMaster * kFigureBottom)) - height);
    roundCorners(icon);
    return icon;
}

bool write(const Picture& master, int size, const std::filesystem::path& out) {
    const Picture icon = scaled(master, 0, 0, master.width, master.height, size, size);
    const std::filesystem::path file =
        out / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "holiday.png";
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (stbi_write_png(file.c_str(), size, size, kChannels, icon.rgba.data(), size * kChannels) == 0) {
        std::cerr << "holiday_icon_maker: cannot write " << file.string() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: holiday_icon_maker BACKGROUND FIGURE OUT SIZE...\n";
        return 2;
    }
    Picture background, figure;
    if (!load(argv[1], background) || !load(argv[2], figure)) return 1;
    const Picture master = compose(background, figure);
    for (int i = 4; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc() || end != text.data() + text.size() || size < 16 || size > kMaster) {
            std::cerr << "holiday_icon_maker: a size is a number of pixels from 16 to " << kMaster << ", not " << text
                      << '\n';
            return 2;
        }
        if (!write(master, size, argv[3])) return 1;
    }
    return 0;
}
