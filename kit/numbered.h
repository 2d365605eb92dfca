// Things the game numbers from 1 (items 1 to 10, categories, pages, dots) are
// kept in a ByNumber table and addressed by that number, never by number - 1:
// the code reads as the game speaks of them. Lists the game does not number
// are plain 0-based arrays. A ByNumber is a plain aggregate:
// `ByNumber<int, 3> counts{1, 1, 1}`, `ByNumber<Place, 2> places{{{1, 2}, {3, 4}}}`.
#pragma once

#include <cassert>
#include <cstddef>

namespace kit {

template <typename T, int Count>
struct ByNumber {
    static constexpr int kFirst = 1;
    static constexpr int kLast = Count;

    constexpr T& operator[](int number) { return byNumber[slot(number)]; }
    constexpr const T& operator[](int number) const { return byNumber[slot(number)]; }
    static constexpr bool contains(int number) { return number >= kFirst && number <= kLast; }
    static constexpr int size() { return Count; }

    constexpr T* begin() { return byNumber; }
    constexpr T* end() { return byNumber + Count; }
    constexpr const T* begin() const { return byNumber; }
    constexpr const T* end() const { return byNumber + Count; }
    constexpr void fill(const T& value) {
        for (T& v : byNumber) v = value;
    }

    static constexpr std::size_t slot(int number) {
        assert(contains(number));
        return static_cast<std::size_t>(number - kFirst);
    }

    // Number n's value at byNumber[n - 1]; public only to keep this an aggregate.
    T byNumber[Count];
};

}  // namespace kit
