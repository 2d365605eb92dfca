#include "engine/resources/texture_cache.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <utility>

#include <stb_image.h>

#include "engine/base/log.h"
#include "engine/resources/file_utils.h"

namespace engine {
namespace {

// Pictures come from data files; a small file can claim a huge picture
// (a 1 MB PNG of 16000 x 16000 decodes to 1 GB), so sizes are checked in the
// header before anything is decoded.
constexpr int kMaxPictureSide = 4096;
constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} * 1024 * 1024;

struct PictureFile {
    std::string bytes;
    int width = 0;
    int height = 0;
    std::string problem;  // why it cannot be drawn; empty when it can
};

PictureFile refused(std::string problem) {
    PictureFile file;
    file.problem = std::move(problem);
    return file;
}

std::string stbReason(const char* fallback) {
    const char* reason = stbi_failure_reason();
    return reason != nullptr ? reason : fallback;
}

// What a PNG header claims, read from its first chunk (which must be IHDR);
// nothing when the bytes do not start like a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngClaimedSize(std::string_view head) {
    constexpr std::string_view kSignatureAndHeader("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (head.size() < 24 || head.substr(0, kSignatureAndHeader.size()) != kSignatureAndHeader) return std::nullopt;
    const auto be32 = [head](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(head[at + i]);
        return value;
    };
    return std::pair{be32(16), be32(20)};
}

std::string sizeProblem(std::uint64_t width, std::uint64_t height) {
    return "it is " + std::to_string(width) + " x " + std::to_string(height) + ", larger than " +
           std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide);
}

// stb refuses a header claiming more pixels than it would ever decode, then
// tries the other formats and names the last one's complaint: a PNG that
// merely claims to be huge is reported by the size it claims.
PictureFile checkedSize(PictureFile file, int found, std::string_view head) {
    if (found == 0) {
        constexpr auto kSide = static_cast<std::uint32_t>(kMaxPictureSide);
        if (const auto claimed = pngClaimedSize(head); claimed && (claimed->first > kSide || claimed->second > kSide))
            return refused(sizeProblem(claimed->first, claimed->second));
        return refused("its header cannot be read (" + stbReason("unknown format") + ")");
    }
    if (file.width <= 0 || file.height <= 0) return refused("it has no pixels");
    if (file.width > kMaxPictureSide || file.height > kMaxPictureSide)
        return refused(sizeProblem(file.width, file.height));
    return file;
}

// The first bytes of a file, where a picture's header is.
std::string headOf(const std::filesystem::path& path) {
    std::string head(24, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

// The header alone: what the headless game needs of every sprite.
PictureFile readPictureHeader(std::string_view name) {
    const FileUtils::Lookup found = FileUtils::instance().lookUp(name);
    if (!found.path) return refused(found.problem);
    PictureFile file;
    int channels = 0;
    const int read = stbi_info(found.path->c_str(), &file.width, &file.height, &channels);
    return checkedSize(std::move(file), read, read == 0 ? headOf(*found.path) : std::string());
}

// The whole file, its header checked before the pixels are decoded.
PictureFile readPictureFile(std::string_view name) {
    const FileUtils::Lookup found = FileUtils::instance().lookUp(name);
    if (!found.path) return refused(found.problem);
    auto bytes = readWholeFile(*found.path, kMaxPictureFileBytes);
    if (!bytes) return refused("unreadable or over " + std::to_string(kMaxPictureFileBytes >> 20) + " MB");
    PictureFile file;
    file.bytes = std::move(*bytes);
    int channels = 0;
    const int read = stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file.bytes.data()),
                                           static_cast<int>(file.bytes.size()), &file.width, &file.height, &channels);
    const std::string head = read == 0 ? file.bytes.substr(0, 24) : std::string();
    return checkedSize(std::move(file), read, head);
}

// Its size is a node's hit area too: a picture that cannot be drawn also
// leaves the node sized by it untouchable, which the warning says.
void warnUnusable(std::string_view name, const std::string& problem) {
    warnOnce(std::string("picture:") + std::string(name),
             "picture \"" + std::string(name) + "\" cannot be used: " + problem +
                 "; drawing nothing, and a node sized by it cannot be touched");
}

std::optional<Size> readPictureSize(std::string_view name) {
    const PictureFile file = readPictureHeader(name);
    if (!file.problem.empty()) {
        warnUnusable(name, file.problem);
        return std::nullopt;
    }
    return Size{static_cast<float>(file.width), static_cast<float>(file.height)};
}

std::optional<Image> decode(std::string_view name) {
    const PictureFile file = readPictureFile(name);
    if (!file.problem.empty()) {
        warnUnusable(name, file.problem);
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.bytes.data()),
                                            static_cast<int>(file.bytes.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        warnOnce(
            std::string("decode:") + std::string(name),
            "picture \"" + std::string(name) + "\" cannot be decoded (" + stbReason("unknown") + "); drawing nothing");
        return std::nullopt;
    }
    Image image{w, h, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(w) * h * 4)};
    stbi_image_free(pixels);
    return image;
}

}  // namespace

TextureCache& TextureCache::instance() {
    // Never destroyed: handles released during static destruction still reach it.
    static TextureCache* cache = new TextureCache;
    return *cache;
}

PictureId TextureCache::resolve(std::string_view name) {
    if (name.empty()) return kNoPicture;
    if (const auto it = ids_.find(name); it != ids_.end()) return it->second;
    records_.emplace_back().name = name;
    const auto id = static_cast<PictureId>(records_.size());
    ids_.emplace(std::string(name), id);
    return id;
}

TextureCache::Record* TextureCache::record(PictureId id) {
    return id != kNoPicture && id <= records_.size() ? &records_[id - 1] : nullptr;
}

const TextureCache::Record* TextureCache::record(PictureId id) const {
    return id != kNoPicture && id <= records_.size() ? &records_[id - 1] : nullptr;
}

const std::string& TextureCache::nameOf(PictureId id) const {
    static const std::string none;
    const Record* r = record(id);
    return r != nullptr ? r->name : none;
}

std::optional<Size> TextureCache::pictureSize(PictureId id) {
    Record* r = record(id);
    if (r == nullptr) return std::nullopt;
    if (!r->sized) {
        r->size = readPictureSize(r->name);
        r->sized = true;
    }
    return r->size;
}

const Image* TextureCache::image(std::string_view name) {
    Record* r = record(resolve(name));
    if (r == nullptr) return nullptr;
    if (!r->decoded) {
        r->image = decode(r->name);
        r->decoded = true;
    }
    return r->image ? &*r->image : nullptr;
}

std::optional<Image> TextureCache::take(PictureId id) {
    Record* r = record(id);
    if (r == nullptr) return std::nullopt;
    if (!r->image) return decode(r->name);
    std::optional<Image> taken = std::move(r->image);
    r->image.reset();
    r->decoded = false;
    return taken;
}

std::size_t TextureCache::heldImageCount() const {
    std::size_t held = 0;
    for (const Record& r : records_) held += r.image ? 1 : 0;
    return held;
}

std::size_t TextureCache::holders(PictureId id) const {
    const Record* r = record(id);
    return r != nullptr ? r->holders : 0;
}

void TextureCache::hold(PictureId id) {
    if (Record* r = record(id)) ++r->holders;
}

void TextureCache::letGo(PictureId id) {
    if (Record* r = record(id); r != nullptr && r->holders > 0) --r->holders;
}

void TextureCache::clear() {
    for (Record& r : records_) {
        r.sized = false;
        r.size.reset();
        r.image.reset();
        r.decoded = false;
    }
}

PictureHandle::PictureHandle(std::string_view name) : id_(TextureCache::instance().resolve(name)) {
    TextureCache::instance().hold(id_);
}

PictureHandle::PictureHandle(const PictureHandle& other) : id_(other.id_) { TextureCache::instance().hold(id_); }

PictureHandle::PictureHandle(PictureHandle&& other) noexcept : id_(other.id_) { other.id_ = kNoPicture; }

PictureHandle& PictureHandle::operator=(PictureHandle other) noexcept {
    std::swap(id_, other.id_);
    return *this;
}

PictureHandle::~PictureHandle() {
    if (id_ != kNoPicture) TextureCache::instance().letGo(id_);
}

const std::string& PictureHandle::name() const { return TextureCache::instance().nameOf(id_); }

std::optional<Size> PictureHandle::size() const { return TextureCache::instance().pictureSize(id_); }

}  // namespace engine
