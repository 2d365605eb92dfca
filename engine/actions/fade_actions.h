// Opacity over time.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/actions/action.h"

namespace engine {

// Fades a node to a given opacity, starting from whatever opacity it has when the action starts.
// FadeIn and FadeOut only fix the end value.
class FadeTo : public ActionInterval {
public:
    static std::unique_ptr<FadeTo> create(float duration, std::uint8_t opacity) {
        return std::unique_ptr<FadeTo>(new FadeTo(duration, opacity));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    std::uint8_t end_;
    // Placeholder; startWithTarget overwrites it.
    std::uint8_t start_ = 255;
};

// Does not reset the opacity to 0 first, so a node already at 255 shows no change.
class FadeIn final : public FadeTo {
public:
    static std::unique_ptr<FadeIn> create(float duration) { return std::unique_ptr<FadeIn>(new FadeIn(duration)); }

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Ends at opacity 0 but leaves the node's visible flag alone, unlike Hide.
class FadeOut final : public FadeTo {
public:
    static std::unique_ptr<FadeOut> create(float duration) { return std::unique_ptr<FadeOut>(new FadeOut(duration)); }

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
