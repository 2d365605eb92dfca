// Scale, rotation and skew over time.
#pragma once

#include <memory>

#include "engine/actions/action.h"

namespace engine {

// The goal is an absolute scale for each axis, fixed at creation. The start scales are separate
// fields, so the action can be built before the target's scale is known.
class ScaleTo final : public ActionInterval {
public:
    // One value serves both axes: create(0.2f, 1.5f) aims at 1.5 on x and on y.
    static std::unique_ptr<ScaleTo> create(float duration, float scale) { return create(duration, scale, scale); }
    static std::unique_ptr<ScaleTo> create(float duration, float sx, float sy) {
        return std::unique_ptr<ScaleTo>(new ScaleTo(duration, sx, sy));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // The scales are stored as given, zero and negative ones included; only the duration is
    // limited, by the base class.
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy final : public ActionInterval {
public:
    // The same factor on both axes keeps the node's proportions.
    static std::unique_ptr<ScaleBy> create(float duration, float factor) { return create(duration, factor, factor); }
    static std::unique_ptr<ScaleBy> create(float duration, float fx, float fy) {
        return std::unique_ptr<ScaleBy>(new ScaleBy(duration, fx, fy));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleBy(float duration, float fx, float fy) : ActionInterval(duration), factorX_(fx), factorY_(fy) {}
    // Factors, not end scales, so the result depends on the start: a factor of 2 takes 1.5 to 3,
    // and a second run from there goes to 6. A factor of 1 leaves its axis as it is.
    float factorX_, factorY_;
    float startX_ = 1, startY_ = 1;
};

// Turns by (target - current) degrees: no shortest-way wrapping, so a
// rotate-to 10 from 350 turns back 340 degrees.
class RotateTo final : public ActionInterval {
public:
    static std::unique_ptr<RotateTo> create(float duration, float degrees) {
        return create(duration, degrees, degrees);
    }
    // For angles that differ between the axes; the shorter form above passes one angle twice.
    static std::unique_ptr<RotateTo> create(float duration, float degreesX, float degreesY) {
        return std::unique_ptr<RotateTo>(new RotateTo(duration, degreesX, degreesY));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float duration, float dx, float dy) : ActionInterval(duration), endX_(dx), endY_(dy) {}
    float endX_, endY_;
    float startX_ = 0, startY_ = 0;
};

// Holds a turn relative to the start rather than a goal. The angle is not reduced to one circle
// here: 720 is stored as 720.
class RotateBy final : public ActionInterval {
public:
    static std::unique_ptr<RotateBy> create(float duration, float degrees) {
        return create(duration, degrees, degrees);
    }
    static std::unique_ptr<RotateBy> create(float duration, float degreesX, float degreesY) {
        return std::unique_ptr<RotateBy>(new RotateBy(duration, degreesX, degreesY));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float duration, float dx, float dy) : ActionInterval(duration), deltaX_(dx), deltaY_(dy) {}
    float deltaX_, deltaY_;
    float startX_ = 0, startY_ = 0;
};

// Unlike scale and rotation, this has no one-value form. To keep one axis as it is, the caller
// passes that axis's present skew.
class SkewTo final : public ActionInterval {
public:
    static std::unique_ptr<SkewTo> create(float duration, float skewX, float skewY) {
        return std::unique_ptr<SkewTo>(new SkewTo(duration, skewX, skewY));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Here sx and sy are skews; the same names in ScaleTo are scales.
    SkewTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    float endX_, endY_;
    float startX_ = 0, startY_ = 0;
};

}  // namespace engine
