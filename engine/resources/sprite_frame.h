// A sprite frame is a rectangle of a picture; an animation is a list of frames
// shown one after the other with a fixed delay.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/resources/texture_cache.h"

namespace engine {

struct SpriteFrame {
    PictureHandle picture;
    Rect rect;  // in picture pixels; the whole picture for a plain file
    bool operator==(const SpriteFrame&) const = default;

    // The whole picture as a frame; a 0 x 0 frame when the picture is unreadable.
    static SpriteFrame wholePicture(std::string_view picture);
};

// Named frames (for atlases); a picture file name always names its own frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    void addSpriteFrame(std::string name, SpriteFrame frame);
    SpriteFrame getSpriteFrame(std::string_view name) const;
    void clear() { frames_.clear(); }

private:
    std::map<std::string, SpriteFrame, std::less<>> frames_;
};

struct Animation {
    std::vector<SpriteFrame> frames;
    float delayPerUnit = 0.1f;
    bool restoreOriginalFrame = false;

    float duration() const { return delayPerUnit * static_cast<float>(frames.size()); }
    static Animation fromPictures(const std::vector<std::string>& pictures, float delayPerUnit);
};

}  // namespace engine
