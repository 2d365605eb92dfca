// Pictures by file name. Sizes come from the file header (no decoding), so
// the headless game knows every sprite's size without loading pixels.
// Decoded pixels are kept only when asked for with image(); a renderer takes
// them with take() and holds them in its own form.
//
// Every name is resolved once to a small number, its picture id, which
// nodes keep (through a PictureHandle) and draw with: nothing is looked up by
// name frame after frame, and a renderer keeps its copies in a table by id.
// The cache also counts the handles of each picture, so that a renderer can
// tell when no node may show it any more.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// A picture id: 0 is no picture; ids of names stay valid for the program's life.
using PictureId = std::uint32_t;
inline constexpr PictureId kNoPicture = 0;

class TextureCache {
public:
    static TextureCache& instance();

    // The id of a file name ("" has none), made on first use.
    PictureId resolve(std::string_view name);
    // The name an id was resolved from ("" for none or an unknown id).
    const std::string& nameOf(PictureId id) const;

    // The picture's pixel size; nothing when the file is missing or its header
    // cannot be read, with one warning per file name.
    std::optional<Size> pictureSize(std::string_view name) { return pictureSize(resolve(name)); }
    std::optional<Size> pictureSize(PictureId id);
    // Decoded RGBA pixels, loaded once per name and kept; null when unreadable.
    const Image* image(std::string_view name);
    // The decoded pixels handed over, not kept: what image() holds for the
    // name, else a fresh decode. For a renderer that keeps its own copy
    // (a texture), so the pixels are not held twice.
    std::optional<Image> take(std::string_view name) { return take(resolve(name)); }
    std::optional<Image> take(PictureId id);
    // How many pictures' decoded pixels are held.
    std::size_t heldImageCount() const;
    // How many handles hold the picture now.
    std::size_t holders(PictureId id) const;
    // Forgets sizes and pixels (the asset folder may have changed); ids and
    // the handles holding them stay valid.
    void clear();

private:
    friend class PictureHandle;
    struct Record {
        std::string name;
        bool sized = false;
        std::optional<Size> size;
        bool decoded = false;        // image() tried it
        std::optional<Image> image;  // decoded and kept by image()
        std::size_t holders = 0;
    };
    Record* record(PictureId id);
    const Record* record(PictureId id) const;
    void hold(PictureId id);
    void letGo(PictureId id);

    std::map<std::string, PictureId, std::less<>> ids_;
    std::deque<Record> records_;  // records_[id - 1]; a deque keeps image() pointers still as it grows
};

// A picture resolved once by name and counted as held while the handle
// lives: what a node keeps of the picture it shows.
class PictureHandle {
public:
    PictureHandle() = default;
    explicit PictureHandle(std::string_view name);
    PictureHandle(const PictureHandle& other);
    PictureHandle(PictureHandle&& other) noexcept;
    PictureHandle& operator=(PictureHandle other) noexcept;
    ~PictureHandle();

    PictureId id() const { return id_; }
    bool empty() const { return id_ == kNoPicture; }
    const std::string& name() const;
    std::optional<Size> size() const;
    bool operator==(const PictureHandle& other) const { return id_ == other.id_; }

private:
    PictureId id_ = kNoPicture;
};

}  // namespace engine
