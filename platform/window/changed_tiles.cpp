/*
 * Compares a frame's recording with the previous one on a grid of tiles and returns the pixel
 * rectangles that may differ. compare() swaps the old fingerprints aside, has fingerprintTiles()
 * fold the draws into the tiles they reach, and lets mergeChanged() turn differing tiles into
 * rectangles. The result lives in rects_, so the returned reference shows that frame's answer
 * until the next compare() overwrites it.
 */
#include "platform/window/changed_tiles.h"

#include <algorithm>

namespace holiday {
namespace {

constexpr std::uint64_t kEmptyTile = 0x84222325CBF29CE4ULL;

// Multiplying after the xor makes order count: the same two draws swapped give another value, as
// they may give other pixels where they overlap.
std::uint64_t combine(std::uint64_t tile, std::uint64_t draw) {
    tile = (tile ^ draw) * 0xFF51AFD7ED558CCDULL;
    return tile ^ (tile >> 31);
}

bool sameMapping(const PixelMapping& a, const PixelMapping& b) {
    return a.design.width == b.design.width && a.design.height == b.design.height && a.output.width == b.output.width &&
           a.output.height == b.output.height;
}

SDL_Rect boxAround(const std::vector<SDL_Rect>& rects) {
    SDL_Rect box = rects.front();
    for (const SDL_Rect& r : rects) SDL_UnionRect(&box, &r, &box);
    return box;
}

}  // namespace

void ChangedTiles::fingerprintTiles(const FrameRecording& frame) {
    tiles_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), kEmptyTile);
    for (const FrameRecording::Draw& draw : frame.draws()) {
        const SDL_Rect& r = draw.reach;
        if (r.w <= 0 || r.h <= 0) continue;
        // Both ends are inclusive: x = 10 with w = 30 covers pixels 10 to 39, so columns 0 to 2.
        // The clamps keep the indexes inside tiles_.
        const int c0 = std::max(0, r.x / kTileSize), c1 = std::min(columns_ - 1, (r.x + r.w - 1) / kTileSize);
        const int r0 = std::max(0, r.y / kTileSize), r1 = std::min(rows_ - 1, (r.y + r.h - 1) / kTileSize);
        for (int row = r0; row <= r1; ++row) {
            std::uint64_t* line = tiles_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
            for (int column = c0; column <= c1; ++column) line[column] = combine(line[column], draw.fingerprint);
        }
    }
}

const std::vector<SDL_Rect>& ChangedTiles::compare(const FrameRecording& frame) {
    const PixelMapping& mapping = frame.mapping();
    const int width = static_cast<int>(mapping.output.width), height = static_cast<int>(mapping.output.height);
    rects_.clear();
    if (width <= 0 || height <= 0) {
        known_ = false;
        return rects_;
    }
    // Worked out before mapping_ and known_ are overwritten. Equal mappings also mean equal grids,
    // which mergeChanged() needs to index tiles_ and previous_ alike.
    const bool comparable = known_ && sameMapping(mapping, mapping_);
    mapping_ = mapping;
    columns_ = (width + kTileSize - 1) / kTileSize;
    rows_ = (height + kTileSize - 1) / kTileSize;
    std::swap(tiles_, previous_);
    fingerprintTiles(frame);
    known_ = true;
    if (!comparable) {
        rects_.push_back(SDL_Rect{0, 0, width, height});
        return rects_;
    }
    mergeChanged();
    if (rects_.size() > kMostRects) {
        const SDL_Rect box = boxAround(rects_);
        rects_.assign(1, box);
    }
    return rects_;
}

// Each row's runs of changed tiles, a run joined to the rectangle of the
// same columns ending just above it.
void ChangedTiles::mergeChanged() {
    const int width = static_cast<int>(mapping_.output.width), height = static_cast<int>(mapping_.output.height);
    for (int row = 0; row < rows_; ++row) {
        const std::size_t line = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
        const int top = row * kTileSize, bottom = std::min(height, top + kTileSize);
        for (int column = 0; column < columns_;) {
            if (tiles_[line + column] == previous_[line + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && tiles_[line + column] != previous_[line + column]) ++column;
            // The last column may be narrower than a tile: an output 100 pixels wide has 7
            // columns, the last from 96 to 100.
            const int left = first * kTileSize, right = std::min(width, column * kTileSize);
            // Columns 2 to 4 changed in rows 0 and 1 first give {32, 0, 48, 16}; the second row
            // finds it here and stretches it to a height of 32.
            const auto above = std::find_if(rects_.begin(), rects_.end(), [&](const SDL_Rect& r) {
                return r.x == left && r.w == right - left && r.y + r.h == top;
            });
            if (above != rects_.end())
                above->h = bottom - above->y;
            else
                rects_.push_back(SDL_Rect{left, top, right - left, bottom - top});
        }
    }
}

}  // namespace holiday
