/*
 * Draws pictures into the 32-bit surface last bound, either through an affine map from output
 * pixels to texels or as straight and stretched copies. Mapped triangles and polygons become rows
 * of pixels between two edges. Each row turns its ends into 16.16 texel positions, decides whether
 * it needs holding to the source, and then blends four pixels at a time. Upright rectangles share
 * one table of texel columns between their rows, while copies and stretches work on whole rows or
 * runs. The drawing calls do nothing until a surface has been bound successfully, and they share
 * scratch buffers, so one object serves one call at a time.
 */
#include "platform/window/affine_rasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/window/affine_picture.h"
#include "platform/window/pixel_blend.h"

namespace holiday {
namespace {

// A position of 2.5 texels is held as 163840, and shifting right by 16 gives texel 2 back.
constexpr double kFixedOne = 65536.0;  // texel coordinates in 16.16 fixed point

// The factors (0..255) a tint scales premultiplied channels by: colour by
// colour times opacity, alpha by opacity. As 0xAARRGGBB.
std::uint32_t tintFactors(const Tint& tint) {
    // With an opacity of 255 the colours stay as they are, so a plain white tint gives 0xFFFFFFFF.
    const std::uint32_t a = tint.a;
    // Adding 127 rounds to the nearest: colour 200 at opacity 128 gives (25600 + 127) / 255 = 100.
    // The largest case, 255 by 255, still gives 255, so no channel spills into its neighbour.
    const auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | times(tint.r) << 16 | times(tint.g) << 8 | times(tint.b);
}

// An edge from `p` to `q` (p above q), followed downwards row by row; the
// slope is worked out once, not per row.
struct Edge {
    // A level edge divides by zero and has no usable slope. Such edges do get built, for triangles
    // and polygons with a flat top or bottom, and the row loops must not ask them for a crossing.
    Edge(const PixelVertex& p, const PixelVertex& q)
        : x(p.x), y(p.y), slope((static_cast<double>(q.x) - p.x) / (static_cast<double>(q.y) - p.y)) {}
    // Where it crosses the row whose centre is at `centre`.
    double at(double centre) const { return x + (centre - y) * slope; }
    // Any row can be asked for directly from these, so starting at a clipped first row needs no
    // stepping through the rows above it, and no error builds up on the way down.
    double x, y, slope;
};

// The first pixel whose centre is at or after `x` (far places held within int).
int firstCentreFrom(double x) { return static_cast<int>(std::ceil(std::clamp(x - 0.5, -1e9, 1e9))); }

}  // namespace

// Solves the two linear equations per texture axis that the triangle's sides give, then fixes the
// offset so that `p` lands on its own texel. With p (0,0), q (10,0) and r (0,10) spanning 20
// texels each way, det is 100 and a and e are both 200 / 100 = 2, so each pixel steps two texels.
std::optional<TexelMap> texelMapOf(const PixelVertex& p, const PixelVertex& q, const PixelVertex& r, SDL_FPoint texels,
                                   SDL_Point origin) {
    const double x1 = q.x - p.x, y1 = q.y - p.y, x2 = r.x - p.x, y2 = r.y - p.y;
    const double det = x1 * y2 - x2 * y1;
    // The determinant is twice the signed area, so either winding is accepted and only a near-zero
    // size is refused. The finite test comes as well because a NaN would pass the comparison.
    if (!std::isfinite(det) || std::abs(det) < 1e-9) return std::nullopt;
    const double pu = p.u * texels.x - origin.x, pv = p.v * texels.y - origin.y;
    const double u1 = (q.u - p.u) * texels.x, v1 = (q.v - p.v) * texels.y;
    const double u2 = (r.u - p.u) * texels.x, v2 = (r.v - p.v) * texels.y;
    TexelMap map;
    map.a = (u1 * y2 - u2 * y1) / det;
    map.b = (u2 * x1 - u1 * x2) / det;
    map.d = (v1 * y2 - v2 * y1) / det;
    map.e = (v2 * x1 - v1 * x2) / det;
    map.c = pu - map.a * p.x - map.b * p.y;
    map.f = pv - map.d * p.x - map.e * p.y;
    // The positions are known to be good by now, but a texture coordinate that is not finite would
    // only show up here, and the fixed-point conversions later cannot take one.
    const bool finite = std::isfinite(map.a) && std::isfinite(map.b) && std::isfinite(map.c) && std::isfinite(map.d) &&
                        std::isfinite(map.e) && std::isfinite(map.f);
    return finite ? std::optional<TexelMap>(map) : std::nullopt;
}

// Recognises six vertices as one rectangle cut along a diagonal. It first gathers the texel box
// while checking each vertex against the map, then sorts the vertices onto the box's corners, and
// last checks that the two triangles fill it exactly once.
std::optional<TexelQuad> texelQuadOf(std::span<const PixelVertex, 6> quad, const TexelMap& map, SDL_FPoint texels,
                                     SDL_Point origin) {
    // In texels. It absorbs the rounding of texture coordinates without letting a real difference
    // through.
    constexpr double kTolerance = 0.01;
    std::array<SDL_FPoint, 6> at{};
    double left = 1e30, right = -1e30, top = 1e30, bottom = -1e30;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const PixelVertex& v = quad[i];
        at[i] =
            SDL_FPoint{v.u * texels.x - static_cast<float>(origin.x), v.v * texels.y - static_cast<float>(origin.y)};
        // A map worked out from one triangle fits that triangle's vertices by itself, so this is
        // what shows that the other triangle follows the same map. A bent picture fails here.
        if (std::abs(map.texelX(v.x, v.y) - at[i].x) > kTolerance ||
            std::abs(map.texelY(v.x, v.y) - at[i].y) > kTolerance) {
            return std::nullopt;
        }
        left = std::min(left, static_cast<double>(at[i].x)), right = std::max(right, static_cast<double>(at[i].x));
        top = std::min(top, static_cast<double>(at[i].y)), bottom = std::max(bottom, static_cast<double>(at[i].y));
    }
    const auto whole = [](double t) { return std::abs(t - std::round(t)) <= kTolerance; };
    // The box has to be at least one texel each way, which also keeps its opposite edges far
    // enough apart for the corner test below to tell them from each other.
    if (!whole(left) || !whole(right) || !whole(top) || !whole(bottom) || right - left < 1 || bottom - top < 1) {
        return std::nullopt;
    }
    // Corners as bits (1 right, 2 bottom); each triangle takes three, and the two share a diagonal.
    std::array<unsigned, 2> used{0, 0};
    std::array<std::size_t, 4> vertexAt{};
    // The two corners on the diagonal turn up twice and the later index is kept. Either would do,
    // since both stand for the same texel corner.
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const bool l = std::abs(at[i].x - left) <= kTolerance, t = std::abs(at[i].y - top) <= kTolerance;
        const bool r = std::abs(at[i].x - right) <= kTolerance, b = std::abs(at[i].y - bottom) <= kTolerance;
        // A vertex must lie on exactly one of the left and right edges and on exactly one of the
        // top and bottom ones. Equal flags mean that it lies on neither, somewhere inside the box
        // or along a side.
        if (l == r || t == b) return std::nullopt;
        const unsigned corner = (r ? 1u : 0u) | (b ? 2u : 0u);
        used[i / 3] |= 1u << corner;
        vertexAt[corner] = i;
    }
    const unsigned shared = used[0] & used[1];
    // Three different corners each and all four between them leave two shared, which must be
    // opposite: 0b1001 is top left with bottom right, 0b0110 is top right with bottom left.
    // Triangles on corners 0, 1, 2 and 1, 2, 3 give 0b0111 and 0b1110, sharing 0b0110. Two
    // triangles sharing a side would overlap and are refused.
    if (std::popcount(used[0]) != 3 || std::popcount(used[1]) != 3 || (used[0] | used[1]) != 0xF ||
        (shared != 0b1001 && shared != 0b0110)) {
        return std::nullopt;
    }
    const int x = static_cast<int>(std::lround(left)), y = static_cast<int>(std::lround(top));
    // Rounding takes the tolerance out again. The vertices are listed as corners 0, 1, 3, 2
    // because the bit numbering runs row by row, while the result goes clockwise.
    return TexelQuad{
        SDL_Rect{x, y, static_cast<int>(std::lround(right)) - x, static_cast<int>(std::lround(bottom)) - y},
        {vertexAt[0], vertexAt[1], vertexAt[3], vertexAt[2]}};
}

// What stays the same for a whole draw call. It refers to the picture without owning it and is
// built on the stack, so it must not outlive the call. `source` and `clip` are already cut to the
// picture and the output, which is what lets the row code index both without further checks.
struct AffineRasterizer::Span {
    const AffinePicture& picture;
    SDL_Rect source;
    TexelMap map;
    SDL_Rect clip;
    // A pixel's step along a row in fixed point, and the tint's factors: the same for every row.
    std::int32_t du, dv;
    std::uint32_t factors;
};

namespace {

// A step in fixed point; one too long for it only ever spans a single pixel, whose row never steps.
std::int32_t fixedStep(double t) {
    // The limit times 65536 stays just under 2^31, so the cast fits. A row of two pixels or more
    // has both ends within 16384 of zero, or fillRow() drops it, so its step is under 32768 and
    // the limit hardly touches it.
    return static_cast<std::int32_t>(std::floor(std::clamp(t, -32767.99, 32767.99) * kFixedOne));
}

}  // namespace

// Keeps the surface's pixel pointer, not a copy, so the surface must stay alive and keep its
// pixels for as long as drawing goes on. Bind again when either changes.
bool AffineRasterizer::begin(SDL_Surface* target) {
    // Cleared first, so each failed return below leaves the object inactive instead of still bound
    // to the previous frame's pixels.
    pixels_ = nullptr;
    // A surface that must be locked has valid pixels only while it is locked, and nothing here
    // locks it.
    if (target == nullptr || SDL_MUSTLOCK(target) || target->pixels == nullptr) return false;
    const Uint32 format = target->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    pixels_ = static_cast<std::uint32_t*>(target->pixels);
    width_ = target->w;
    height_ = target->h;
    // The pitch counts bytes and may include padding, so rows are stepped by this and not by the
    // width.
    stride_ = target->pitch / 4;
    return true;
}

std::optional<AffineRasterizer::Bounds> AffineRasterizer::boundsOf(const AffinePicture& picture, const SDL_Rect& source,
                                                                   const SDL_Rect& clip) const {
    if (pixels_ == nullptr) return std::nullopt;
    const SDL_Rect inside{0, 0, picture.width(), picture.height()}, output{0, 0, width_, height_};
    Bounds bounds{};
    // Cutting the source to the picture is what makes a texel held to `bounds.texels` a valid
    // index. An empty overlap on either side ends the draw.
    if (SDL_IntersectRect(&inside, &source, &bounds.texels) == SDL_FALSE ||
        SDL_IntersectRect(&output, &clip, &bounds.drawable) == SDL_FALSE) {
        return std::nullopt;
    }
    return bounds;
}

void AffineRasterizer::draw(const AffinePicture& picture, const SDL_Rect& source, const TexelMap& map,
                            std::span<const PixelVertex> triangles, Tint tint, engine::BlendMode blend,
                            const SDL_Rect& clip) {
    const auto bounds = boundsOf(picture, source, clip);
    // With no opacity all the tint's factors are zero, so there is nothing to add or lay over.
    if (!bounds || tint.a == 0) return;
    const Span span{picture,          bounds->texels,   map, bounds->drawable, fixedStep(map.a),
                    fixedStep(map.d), tintFactors(tint)};
    const bool plain = tint.plain();
    // Any mode other than Additive is drawn as source-over.
    if (blend == engine::BlendMode::Additive) {
        if (plain)
            this->triangles<true, true>(triangles, span);
        else
            this->triangles<true, false>(triangles, span);
    } else {
        if (plain)
            this->triangles<false, true>(triangles, span);
        else
            this->triangles<false, false>(triangles, span);
    }
}

void AffineRasterizer::drawPolygon(const AffinePicture& picture, const SDL_Rect& source, const TexelMap& map,
                                   std::span<const PixelVertex> corners, Tint tint, engine::BlendMode blend,
                                   const SDL_Rect& clip) {
    const auto bounds = boundsOf(picture, source, clip);
    // Fewer than three corners enclose nothing.
    if (!bounds || tint.a == 0 || corners.size() < 3) return;
    const Span span{picture,          bounds->texels,   map, bounds->drawable, fixedStep(map.a),
                    fixedStep(map.d), tintFactors(tint)};
    const bool plain = tint.plain();
    if (blend == engine::BlendMode::Additive) {
        if (plain)
            polygon<true, true>(corners, span);
        else
            polygon<true, false>(corners, span);
    } else {
        if (plain)
            polygon<false, true>(corners, span);
        else
            polygon<false, false>(corners, span);
    }
}

template <bool kAdditive, bool kPlain>
void AffineRasterizer::triangles(std::span<const PixelVertex> vertices, const Span& span) {
    // Leftover vertices that do not make up a triangle are ignored. Adding to `i`, not subtracting
    // from the unsigned size, keeps an empty list from wrapping round to a huge count.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
        triangle<kAdditive, kPlain>(vertices[i], vertices[i + 1], vertices[i + 2], span);
}

// The texels a triangle samples asked for from memory all at once, before
// its rows wait on them one by one: between frames the machine's other work
// takes the caches, and a picture's rows are far apart.
void AffineRasterizer::prefetchTexels(std::span<const PixelVertex* const> corners, const Span& span) {
    // An affine map takes the extremes of a polygon to its corners, so the box round the mapped
    // corners holds every texel in between. For a turned shape it also takes in some that are not
    // sampled.
    double left = 1e30, right = -1e30, top = 1e30, bottom = -1e30;
    for (const PixelVertex* v : corners) {
        const double x = span.map.texelX(v->x, v->y), y = span.map.texelY(v->x, v->y);
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    const SDL_Rect& s = span.source;
    // Held to the source while still a double, because a corner far outside could be too large for
    // the cast to int.
    const int x0 =
        static_cast<int>(std::clamp(std::floor(left), static_cast<double>(s.x), static_cast<double>(s.x + s.w - 1)));
    const int x1 =
        static_cast<int>(std::clamp(std::floor(right), static_cast<double>(s.x), static_cast<double>(s.x + s.w - 1)));
    const int y0 =
        static_cast<int>(std::clamp(std::floor(top), static_cast<double>(s.y), static_cast<double>(s.y + s.h - 1)));
    const int y1 =
        static_cast<int>(std::clamp(std::floor(bottom), static_cast<double>(s.y), static_cast<double>(s.y + s.h - 1)));
    for (int y = y0; y <= y1; ++y) {
        const std::uint32_t* row = span.picture.row(y);
        // Sixteen pixels are 64 bytes, a common cache line size.
        for (int x = x0; x <= x1; x += 16) __builtin_prefetch(row + x);
        // The loop's strides need not reach the line that holds the last texel: from 10 to 20 it
        // asks only for 10.
        __builtin_prefetch(row + x1);
    }
}

// Rows from the top vertex down: each row's pixels lie between the long edge
// and whichever short edge the row crosses. Edges are always followed
// downwards, so two triangles sharing one compute the same crossings.
template <bool kAdditive, bool kPlain>
void AffineRasterizer::triangle(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, const Span& span) {
    std::array<const PixelVertex*, 3> v{&a, &b, &c};
    // Sorts pointers, so the vertices themselves are neither copied nor moved.
    std::sort(v.begin(), v.end(), [](const PixelVertex* p, const PixelVertex* q) { return p->y < q->y; });
    const PixelVertex &top = *v[0], &middle = *v[1], &bottom = *v[2];
    // Written as a negation so that a NaN height is turned away along with a flat triangle.
    if (!(bottom.y > top.y)) return;
    // Both limits use the same rounding, which makes the range half open: a top at 2.5 and a
    // bottom at 5.5 give rows 2, 3 and 4. A triangle that starts at 5.5 then takes row 5, so
    // neither draws the other's row.
    const int firstRow = std::max(span.clip.y, firstCentreFrom(top.y));
    const int endRow = std::min(span.clip.y + span.clip.h, firstCentreFrom(bottom.y));
    // With a flat top the first centre is already at or below `middle`, so `upper` goes unused.
    // With a flat bottom every centre is above `middle`, so `lower` does.
    const Edge along(top, bottom), upper(top, middle), lower(middle, bottom);
    prefetchTexels(v, span);
    for (int y = firstRow; y < endRow; ++y) {
        const double centre = y + 0.5;
        const double longX = along.at(centre);
        const double shortX = centre < middle.y ? upper.at(centre) : lower.at(centre);
        // The long edge may be on either side, so the crossings are ordered here. The end is
        // exclusive, as for rows, and a neighbour sharing the edge starts exactly there.
        const int from = std::max(span.clip.x, firstCentreFrom(std::min(longX, shortX)));
        const int to = std::min(span.clip.x + span.clip.w, firstCentreFrom(std::max(longX, shortX)));
        if (from < to) fillRow<kAdditive, kPlain>(y, from, to, span);
    }
}

// Rows from the top corner down, between the two chains of edges that run
// down from it either way round. Each edge is followed downwards as a
// triangle's is, so every row starts and ends where the fan's triangles
// would start and end it.
template <bool kAdditive, bool kPlain>
void AffineRasterizer::polygon(std::span<const PixelVertex> corners, const Span& span) {
    const std::size_t count = corners.size();
    std::size_t top = 0, bottom = 0;
    for (std::size_t i = 1; i < count; ++i) {
        // Strict comparisons keep the first of several equally high corners. The rest are passed
        // over as the chains walk down.
        if (corners[i].y < corners[top].y) top = i;
        if (corners[i].y > corners[bottom].y) bottom = i;
    }
    if (!(corners[bottom].y > corners[top].y)) return;
    // The pointers refer to the caller's corners and are good only during this call.
    pointers_.clear();
    for (const PixelVertex& corner : corners) pointers_.push_back(&corner);
    prefetchTexels(pointers_, span);
    const auto forward = [count](std::size_t i) { return (i + 1) % count; };
    // Adding `count` before subtracting keeps the unsigned index from wrapping below zero at
    // corner 0.
    const auto backward = [count](std::size_t i) { return (i + count - 1) % count; };
    // Each chain's edge: from its upper corner to the next one down.
    std::size_t upperA = top, lowerA = forward(top), upperB = top, lowerB = backward(top);
    const int firstRow = std::max(span.clip.y, firstCentreFrom(corners[top].y));
    const int endRow = std::min(span.clip.y + span.clip.h, firstCentreFrom(corners[bottom].y));
    // If the top is flat, one of these edges is level. Its lower corner is then at or above the
    // first row's centre, so it is replaced below before its slope is used.
    Edge edgeA(corners[upperA], corners[lowerA]), edgeB(corners[upperB], corners[lowerB]);
    for (int y = firstRow; y < endRow; ++y) {
        const double centre = y + 0.5;
        // More than one corner can lie between two row centres, or above the clip, so the chain
        // moves on until its edge's lower corner is below this centre. Stopping at `bottom` keeps
        // it from climbing the other side, and endRow keeps the centres above that corner. The
        // edge in use therefore spans the centre and is not level.
        if (lowerA != bottom && centre >= corners[lowerA].y) {
            while (lowerA != bottom && centre >= corners[lowerA].y) upperA = lowerA, lowerA = forward(lowerA);
            edgeA = Edge(corners[upperA], corners[lowerA]);
        }
        // The same for the other chain, which reaches `bottom` the opposite way round.
        if (lowerB != bottom && centre >= corners[lowerB].y) {
            while (lowerB != bottom && centre >= corners[lowerB].y) upperB = lowerB, lowerB = backward(lowerB);
            edgeB = Edge(corners[upperB], corners[lowerB]);
        }
        const double xA = edgeA.at(centre), xB = edgeB.at(centre);
        const int from = std::max(span.clip.x, firstCentreFrom(std::min(xA, xB)));
        const int to = std::min(span.clip.x + span.clip.w, firstCentreFrom(std::max(xA, xB)));
        if (from < to) fillRow<kAdditive, kPlain>(y, from, to, span);
    }
}

namespace {

// One row of pixels: `count` from `out`, the texel position stepping in fixed point.
struct RowWalk {
    // `out` already points at the row's first pixel. Callers that find their texels by index alone
    // leave the position and the steps at zero.
    std::uint32_t* out;
    int count;
    std::int32_t u, v, du, dv;
};

template <bool kAdditive, bool kPlain>
void put(std::uint32_t texel, std::uint32_t& pixel, std::uint32_t factors) {
    // The tint has to come before the blend, because it also changes the alpha that decides how
    // much of the pixel underneath remains.
    if constexpr (!kPlain) texel = blend::tinted(texel, factors);
    pixel = kAdditive ? blend::add(texel, pixel) : blend::over(texel, pixel);
}

template <bool kAdditive, bool kPlain>
void put4(blend::Pixels4 texels, std::uint32_t* pixels, std::uint32_t factors) {
    // Four clear texels (a drawing's ground) change nothing; four opaque
    // ones in their own colours replace what is under them.
    if ((texels[0] | texels[1] | texels[2] | texels[3]) == 0) return;
    if constexpr (kPlain && !kAdditive) {
        // The combined top byte is 0xFF only if all four alphas are. One alpha of 0x80 brings it
        // down to 0x80, and the group is blended. Additive and tinted groups cannot take this way,
        // since they need the pixel underneath or may lose their opacity.
        if ((texels[0] & texels[1] & texels[2] & texels[3]) >= 0xFF000000u) {
            blend::store4(pixels, texels);
            return;
        }
    }
    if constexpr (!kPlain) texels = blend::tinted4(texels, factors);
    const blend::Pixels4 under = blend::load4(pixels);
    blend::store4(pixels, kAdditive ? blend::add4(texels, under) : blend::over4(texels, under));
}

// Four pixels at a time where the row allows, each texel fetched by `at(i)`.
template <bool kAdditive, bool kPlain, typename TexelAt>
void walkRow(const RowWalk& row, std::uint32_t factors, TexelAt at) {
    // Ten pixels go as two groups of four and then pixels 8 and 9 singly, so nothing past the
    // row's end is written.
    int i = 0;
    for (; i + 4 <= row.count; i += 4)
        put4<kAdditive, kPlain>(blend::Pixels4{at(i), at(i + 1), at(i + 2), at(i + 3)}, row.out + i, factors);
    for (; i < row.count; ++i) put<kAdditive, kPlain>(at(i), row.out[i], factors);
}

template <bool kAdditive, bool kPlain, bool kClamp>
void walk(const RowWalk& row, const AffinePicture& picture, const SDL_Rect& source, std::uint32_t factors) {
    const int left = source.x, right = source.x + source.w - 1, upper = source.y, lower = source.y + source.h - 1;
    // fillRow() also sets the vertical step to zero for slanted rows that stay within one texel
    // row, so they arrive here too and are spared the row lookup per pixel.
    if (row.dv == 0) {
        // An upright picture, stretched or not: the whole row reads one texel row.
        int ty = row.v >> 16;
        if constexpr (kClamp) ty = std::clamp(ty, upper, lower);
        const std::uint32_t* texels = picture.row(ty);
        walkRow<kAdditive, kPlain>(row, factors, [&](int i) {
            int tx = (row.u + row.du * i) >> 16;
            if constexpr (kClamp) tx = std::clamp(tx, left, right);
            return texels[tx];
        });
        return;
    }
    // The picture's rows lie one after another without padding, so a single base pointer and ty *
    // width + tx reach any texel.
    const std::uint32_t* texels = picture.row(0);
    const int width = picture.width();
    walkRow<kAdditive, kPlain>(row, factors, [&](int i) {
        int tx = (row.u + row.du * i) >> 16, ty = (row.v + row.dv * i) >> 16;
        if constexpr (kClamp) tx = std::clamp(tx, left, right), ty = std::clamp(ty, upper, lower);
        return texels[ty * width + tx];
    });
}

// A signed 16.16 number reaches just short of 32768, so half of that range is left over. A NaN
// fails the comparison and counts as outside.
bool withinFixed(double t) { return std::abs(t) < 16384.0; }

}  // namespace

template <bool kAdditive, bool kPlain>
void AffineRasterizer::fillRow(int y, int from, int to, const Span& span) {
    // The row must not be empty. `steps` counts the moves from the first centre to the last, one
    // fewer than the pixels.
    const double cx = from + 0.5, cy = y + 0.5, steps = to - from - 1;
    const double u0 = span.map.texelX(cx, cy), v0 = span.map.texelY(cx, cy);
    const double u1 = u0 + span.map.a * steps, v1 = v0 + span.map.d * steps;
    // Far outside any picture: a degenerate map, nothing sensible to show.
    if (!withinFixed(u0) || !withinFixed(v0) || !withinFixed(u1) || !withinFixed(v1)) return;
    RowWalk row{pixels_ + static_cast<std::ptrdiff_t>(y) * stride_ + from,
                to - from,
                static_cast<std::int32_t>(std::floor(u0 * kFixedOne)),
                static_cast<std::int32_t>(std::floor(v0 * kFixedOne)),
                span.du,
                span.dv};
    // The texel position moves in a straight line: both ends inside means all inside.
    const auto inside = [&span](std::int32_t u, std::int32_t v) {
        // The shift rounds down for negative positions as well: just left of zero gives texel -1,
        // not 0, and is rightly found outside.
        const int tx = u >> 16, ty = v >> 16;
        return tx >= span.source.x && tx < span.source.x + span.source.w && ty >= span.source.y &&
               ty < span.source.y + span.source.h;
    };
    // Worked out from the rounded steps and not from u1 and v1, since these are the positions the
    // walk really reaches. Rounding a step down can lose nearly 1/65536 of a texel per pixel,
    // about 0.015 over 1000 pixels, enough to cross a texel's border.
    const std::int32_t lastU = row.u + row.du * (row.count - 1), lastV = row.v + row.dv * (row.count - 1);
    const bool clamp = !inside(row.u, row.v) || !inside(lastU, lastV);
    // A row that stays on one texel row (most rows of a gently bent or
    // turned picture) reads it as an upright picture's row does.
    if ((row.v >> 16) == (lastV >> 16)) row.dv = 0;
    // The version without clamping relies on the test above and on the source lying inside the
    // picture.
    if (clamp)
        walk<kAdditive, kPlain, true>(row, span.picture, span.source, span.factors);
    else
        walk<kAdditive, kPlain, false>(row, span.picture, span.source, span.factors);
}

namespace {

template <bool kAdditive, bool kPlain>
void walkColumns(const RowWalk& row, const std::uint32_t* texels, const int* columns, std::uint32_t factors) {
    // The table holds whole columns of the picture, not offsets into the source, so `texels` must
    // point at the start of a picture row.
    walkRow<kAdditive, kPlain>(row, factors, [&](int i) { return texels[columns[i]]; });
}

// Turns the two flags into template arguments once per row, which keeps the tests out of the pixel
// loop.
void walkColumns(bool additive, bool plain, const RowWalk& row, const std::uint32_t* texels, const int* columns,
                 std::uint32_t factors) {
    if (additive && plain)
        walkColumns<true, true>(row, texels, columns, factors);
    else if (additive)
        walkColumns<true, false>(row, texels, columns, factors);
    else if (plain)
        walkColumns<false, true>(row, texels, columns, factors);
    else
        walkColumns<false, false>(row, texels, columns, factors);
}

}  // namespace

void AffineRasterizer::drawUpright(const AffinePicture& picture, const SDL_Rect& source, const TexelMap& map,
                                   const SDL_FRect& rect, Tint tint, engine::BlendMode blend, const SDL_Rect& clip) {
    const auto bounds = boundsOf(picture, source, clip);
    if (!bounds || tint.a == 0) return;
    const SDL_Rect &texels = bounds->texels, &drawable = bounds->drawable;
    // The pixels whose centres lie inside, as the two triangles would draw them.
    const int left = std::max(drawable.x, firstCentreFrom(rect.x));
    const int right = std::min(drawable.x + drawable.w, firstCentreFrom(static_cast<double>(rect.x) + rect.w));
    const int top = std::max(drawable.y, firstCentreFrom(rect.y));
    const int bottom = std::min(drawable.y + drawable.h, firstCentreFrom(static_cast<double>(rect.y) + rect.h));
    // Small rectangles can fall between pixel centres and cover none, for example from 2.6 to 3.4.
    if (left >= right || top >= bottom) return;
    // The other coordinate is passed as zero because it has no effect on an upright map. `right`
    // and `bottom` are exclusive, so the last centres lie half a pixel before them.
    const double u0 = map.texelX(left + 0.5, 0), u1 = u0 + map.a * (right - left - 1);
    const double v0 = map.texelY(0, top + 0.5), v1 = map.texelY(0, bottom - 0.5);
    if (!withinFixed(u0) || !withinFixed(u1) || !withinFixed(v0) || !withinFixed(v1)) return;
    // Each column's texel once, walked in fixed point as a row of a triangle is.
    const auto u = static_cast<std::int32_t>(std::floor(u0 * kFixedOne));
    const auto du = static_cast<std::int32_t>(std::floor(map.a * kFixedOne));
    columnTexels_.resize(static_cast<std::size_t>(right - left));
    // At twice the size, with a step of 0.5 and a first position of 0.25, the columns come out as
    // 0, 0, 1, 1. Holding them to the source here spares every row from doing it.
    for (int i = 0; i < right - left; ++i)
        columnTexels_[static_cast<std::size_t>(i)] = std::clamp((u + du * i) >> 16, texels.x, texels.x + texels.w - 1);
    const std::uint32_t factors = tintFactors(tint);
    const bool additive = blend == engine::BlendMode::Additive, plain = tint.plain();
    for (int y = top; y < bottom; ++y) {
        // Each row's position comes straight from the map, so no rounding adds up from row to row.
        const auto v = static_cast<std::int32_t>(std::floor(map.texelY(0, y + 0.5) * kFixedOne));
        const std::uint32_t* row = picture.row(std::clamp(v >> 16, texels.y, texels.y + texels.h - 1));
        // The position fields are zero because the column table supplies the texels.
        const RowWalk walk{pixels_ + static_cast<std::ptrdiff_t>(y) * stride_ + left, right - left, 0, 0, 0, 0};
        walkColumns(additive, plain, walk, row, columnTexels_.data(), factors);
    }
}

void AffineRasterizer::copyOverBlack(const AffinePicture& picture, const SDL_Rect& source, SDL_Point at,
                                     const SDL_Rect& clip, Tint tint) {
    if (pixels_ == nullptr) return;
    SDL_Rect inside{0, 0, picture.width(), picture.height()}, texels{0, 0, 0, 0};
    if (SDL_IntersectRect(&inside, &source, &texels) == SDL_FALSE) return;
    // When the source starts outside the picture, the place moves by what was cut off: a source
    // from -3 starts at texel 0, three pixels further right.
    at.x += texels.x - source.x, at.y += texels.y - source.y;
    SDL_Rect output{0, 0, width_, height_}, drawable{0, 0, 0, 0}, target{0, 0, 0, 0};
    const SDL_Rect placed{at.x, at.y, texels.w, texels.h};
    if (SDL_IntersectRect(&output, &clip, &drawable) == SDL_FALSE ||
        SDL_IntersectRect(&drawable, &placed, &target) == SDL_FALSE) {
        return;
    }
    const std::uint32_t factors = tintFactors(tint);
    const blend::Pixels4 black = blend::Pixels4{} + 0xFF000000u;
    for (int row = 0; row < target.h; ++row) {
        // What the clip cuts off at the top and left is skipped in the picture as well, so the
        // remaining texels stay where they belong.
        const std::uint32_t* in = picture.row(texels.y + target.y - at.y + row) + (texels.x + target.x - at.x);
        std::uint32_t* out = pixels_ + static_cast<std::ptrdiff_t>(target.y + row) * stride_ + target.x;
        int i = 0;
        // Black adds nothing to a premultiplied colour, so the tinted texel is already the blended
        // one and only its alpha has to be filled in. Unlike copy(), a tint without opacity is not
        // turned away here, because these pixels must still be written.
        for (; i + 4 <= target.w; i += 4) blend::store4(out + i, blend::tinted4(blend::load4(in + i), factors) | black);
        for (; i < target.w; ++i) out[i] = blend::tinted(in[i], factors) | 0xFF000000u;
    }
}

void AffineRasterizer::stretch(const AffinePicture& picture, const SDL_Rect& source, const SDL_Rect& target,
                               engine::BlendMode blend, const SDL_Rect& clip) {
    // The source is not cut to the picture as it is in the copies, since that would change the
    // scale of the stretch.
    if (pixels_ == nullptr || source.w <= 0 || source.h <= 0) return;
    SDL_Rect output{0, 0, width_, height_}, drawable{0, 0, 0, 0}, shown{0, 0, 0, 0};
    if (SDL_IntersectRect(&output, &clip, &drawable) == SDL_FALSE ||
        SDL_IntersectRect(&drawable, &target, &shown) == SDL_FALSE) {
        return;
    }
    // Only the shown columns are worked out, row by row into a scratch row.
    stretchTaps(source.x, source.w, target.w, columns_);
    // The taps are made for the full target and not only for its visible part, so clipping leaves
    // the scale and the blend weights alone.
    stretchTaps(source.y, source.h, target.h, rows_);
    // Tap 0 belongs to the target's left edge. A target starting at -20 and shown from 0 begins at
    // tap 20.
    const std::span<const StretchTap> shownColumns(columns_.data() + (shown.x - target.x),
                                                   static_cast<std::size_t>(shown.w));
    stretchedRow_.resize(static_cast<std::size_t>(shown.w));
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        picture.stretchRow(rows_[static_cast<std::size_t>(y - target.y)], shownColumns, stretchedRow_.data(),
                           blendedRow_);
        std::uint32_t* out = pixels_ + static_cast<std::ptrdiff_t>(y) * stride_ + shown.x;
        if (blend == engine::BlendMode::Additive)
            blend::addRow(stretchedRow_.data(), out, shown.w);
        else
            blend::overRow(stretchedRow_.data(), out, shown.w);
    }
}

namespace {

// One run of a tinted copy, four pixels at a time.
void tintedRun(bool additive, const std::uint32_t* in, std::uint32_t* out, int count, std::uint32_t factors) {
    // Texels are read by index from the run's start, so `in` and `out` must already point at the
    // same pixel of the run.
    const RowWalk row{out, count, 0, 0, 0, 0};
    const auto at = [in](int i) { return in[i]; };
    if (additive)
        walkRow<true, false>(row, factors, at);
    else
        walkRow<false, false>(row, factors, at);
}

}  // namespace

void AffineRasterizer::copy(const AffinePicture& picture, const SDL_Rect& source, SDL_Point at, engine::BlendMode blend,
                            const SDL_Rect& clip, Tint tint) {
    if (pixels_ == nullptr || tint.a == 0) return;
    SDL_Rect inside{0, 0, picture.width(), picture.height()}, texels{0, 0, 0, 0};
    if (SDL_IntersectRect(&inside, &source, &texels) == SDL_FALSE) return;
    at.x += texels.x - source.x, at.y += texels.y - source.y;
    SDL_Rect output{0, 0, width_, height_}, drawable{0, 0, 0, 0}, target{0, 0, 0, 0};
    const SDL_Rect placed{at.x, at.y, texels.w, texels.h};
    if (SDL_IntersectRect(&output, &clip, &drawable) == SDL_FALSE ||
        SDL_IntersectRect(&drawable, &placed, &target) == SDL_FALSE) {
        return;
    }
    // The visible columns counted in the picture, as the runs are. `out` stands for firstX, hence
    // the offsets from it below. With the picture placed at -5 and 20 pixels visible, columns 5 to
    // 25 show: a run of 8 from column 0 draws 5 to 8 at offset 0, and the next starts at offset 3.
    const int firstX = texels.x + target.x - at.x, endX = firstX + target.w;
    const bool additive = blend == engine::BlendMode::Additive, plain = tint.plain();
    const std::uint32_t factors = tintFactors(tint);
    for (int row = 0; row < target.h; ++row) {
        const int y = texels.y + target.y - at.y + row;
        const std::uint32_t* in = picture.row(y);
        std::uint32_t* out = pixels_ + static_cast<std::ptrdiff_t>(target.y + row) * stride_ + target.x;
        for (const AffinePicture::Run& run : picture.runs(y)) {
            const int from = std::max(run.from, firstX), to = std::min(run.from + run.length, endX);
            // Runs go from left to right, so none after this one can be visible.
            if (run.from >= endX) break;
            if (from >= to || run.kind == AffinePicture::RunKind::Clear) continue;
            // The tint is looked at before the run's kind, because a faded opaque run has to be
            // blended. Only an untinted opaque run drawn source-over may be copied whole.
            if (!plain)
                tintedRun(additive, in + from, out + (from - firstX), to - from, factors);
            else if (additive)
                blend::addRow(in + from, out + (from - firstX), to - from);
            else if (run.kind == AffinePicture::RunKind::Opaque)
                std::copy(in + from, in + to, out + (from - firstX));
            else
                blend::overRow(in + from, out + (from - firstX), to - from);
        }
    }
}

}  // namespace holiday
