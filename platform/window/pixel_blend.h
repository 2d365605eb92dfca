// How the software canvas combines premultiplied 32-bit pixels (0xAARRGGBB):
// one at a time, and four at a time in the compiler's portable vectors
// (SSE2 on a desktop, scalar code where there is no vector unit). Both forms
// give the same pixels; the four-wide one also needs no branch on a texel's
// alpha, so the edges of drawings cost no mispredicted jumps.
#pragma once

#include <cstdint>
#include <cstring>

namespace holiday::blend {

// c * f / 255, rounded, on the two 8-bit channels at bits 0-7 and 16-23 of `pair`.
inline std::uint32_t scalePair(std::uint32_t pair, std::uint32_t f) {
    const std::uint32_t t = (pair & 0x00FF00FFu) * f + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline std::uint32_t scalePixel(std::uint32_t p, std::uint32_t f) {
    return scalePair(p, f) | scalePair(p >> 8, f) << 8;
}

// Premultiplied `s` over `d`.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) { return s + scalePixel(d, 255 - (s >> 24)); }

// Premultiplied `s` added to `d`; the alpha of `d` stays, as in SDL's additive blend.
inline std::uint32_t add(std::uint32_t s, std::uint32_t d) {
    std::uint32_t out = d & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sum = ((s >> shift) & 0xFFu) + ((d >> shift) & 0xFFu);
        out |= (sum > 255 ? 255u : sum) << shift;
    }
    return out;
}

// `s` with each channel scaled by the one of `factors` (0..255) at its place.
inline std::uint32_t tinted(std::uint32_t s, std::uint32_t factors) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t t = ((s >> shift) & 0xFFu) * ((factors >> shift) & 0xFFu) + 128;
        out |= ((t + (t >> 8)) >> 8) << shift;
    }
    return out;
}

// a + (b - a) * w / 256 (w 0..256), channel by channel: a step of a linear stretch.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const auto pair = [w](std::uint32_t x, std::uint32_t y) {
        return (((x & 0x00FF00FFu) * (256 - w) + (y & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    };
    return pair(a, b) | pair(a >> 8, b >> 8) << 8;
}

// Four pixels side by side.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
using Lanes4 = std::uint16_t __attribute__((vector_size(16)));  // two 16-bit lanes a pixel
using Bytes4 = std::uint8_t __attribute__((vector_size(16)));   // a lane a channel

// The same 16 bytes seen as other lanes (std::bit_cast is not in every
// standard library the game is built with).
template <typename To, typename From>
inline To as(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

inline Pixels4 load4(const std::uint32_t* from) {
    Pixels4 p;
    std::memcpy(&p, from, sizeof p);
    return p;
}

inline void store4(std::uint32_t* to, Pixels4 p) { std::memcpy(to, &p, sizeof p); }

// scalePair for four pixels, each with its own factor pair (f at bits 0-7 and 16-23).
inline Pixels4 scalePairs4(Pixels4 pairs, Pixels4 factors) {
    const Lanes4 t = as<Lanes4>(pairs & 0x00FF00FFu) * as<Lanes4>(factors) + 0x80;
    return as<Pixels4>((t + (t >> 8)) >> 8);
}

// mix for four pixels, each with its own weight.
inline Pixels4 mix4(Pixels4 a, Pixels4 b, Pixels4 weights) {
    const Lanes4 w = as<Lanes4>(weights | weights << 16), keep = 256 - w;
    const auto pair = [&](Pixels4 x, Pixels4 y) {
        const Lanes4 sum = as<Lanes4>(x & 0x00FF00FFu) * keep + as<Lanes4>(y & 0x00FF00FFu) * w;
        return as<Pixels4>(sum >> 8);
    };
    return pair(a, b) | pair(a >> 8, b >> 8) << 8;
}

inline Pixels4 over4(Pixels4 s, Pixels4 d) {
    const Pixels4 inverse = 255 - (s >> 24);
    const Pixels4 factors = inverse | inverse << 16;
    return s + (scalePairs4(d, factors) | scalePairs4(d >> 8, factors) << 8);
}

inline Pixels4 add4(Pixels4 s, Pixels4 d) {
    const Bytes4 sum = as<Bytes4>(s) + as<Bytes4>(d);
    const Bytes4 overflowed = as<Bytes4>(sum < as<Bytes4>(s));
    const Pixels4 saturated = as<Pixels4>(sum | overflowed);
    return (saturated & 0x00FFFFFFu) | (d & 0xFF000000u);
}

inline Pixels4 tinted4(Pixels4 s, std::uint32_t factors) {
    const Pixels4 even = Pixels4{} + (factors & 0x00FF00FFu), odd = Pixels4{} + ((factors >> 8) & 0x00FF00FFu);
    return scalePairs4(s, even) | scalePairs4(s >> 8, odd) << 8;
}

// `count` pixels of `from` over (or added to) `to`.
inline void overRow(const std::uint32_t* from, std::uint32_t* to, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) store4(to + i, over4(load4(from + i), load4(to + i)));
    for (; i < count; ++i) to[i] = over(from[i], to[i]);
}

// mix of two rows at one weight.
inline void mixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w, std::uint32_t* to, int count) {
    const Pixels4 weights = Pixels4{} + w;
    int i = 0;
    for (; i + 4 <= count; i += 4) store4(to + i, mix4(load4(a + i), load4(b + i), weights));
    for (; i < count; ++i) to[i] = mix(a[i], b[i], w);
}

inline void addRow(const std::uint32_t* from, std::uint32_t* to, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) store4(to + i, add4(load4(from + i), load4(to + i)));
    for (; i < count; ++i) to[i] = add(from[i], to[i]);
}

}  // namespace holiday::blend
