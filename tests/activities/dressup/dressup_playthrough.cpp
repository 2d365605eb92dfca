// Dress-up as a child plays it: open a category from the icons on the left,
// page through its wardrobe, put items on the girl (a locked one opens the
// unlock popup, where the child mostly watches the video). The next button is
// on screen from the start.
#include "activities/dressup/dressup.h"
#include "engine/scene/sprite.h"
#include "tests/activities/playthrough.h"

namespace playthrough {
namespace {

using namespace dressup;

// The open category's thumbnails and page buttons that stand still on screen.
std::vector<const engine::Node*> wardrobeChoices(const Dressup& girl) {
    std::vector<const engine::Node*> shown;
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        for (const engine::Sprite* thumbnail : girl.thumbnails[c]) {
            if (standsReady(girl, thumbnail)) shown.push_back(thumbnail);
        }
        for (const engine::Sprite* button : {girl.downButtons[c], girl.upButtons[c]}) {
            if (standsReady(girl, button)) shown.push_back(button);
        }
    }
    return shown;
}

Gesture next(const kit::ActivityScreen& screen, Choices& choose) {
    const auto& girl = static_cast<const Dressup&>(screen);
    if (auto answer = answerUnlockPopup(girl, girl.locks, choose)) return *answer;
    if (girl.state.itemBusy != ItemState::Free) return wait(0.3);  // an item is flying onto the girl
    const std::vector<const engine::Node*> shown = wardrobeChoices(girl);
    if (shown.empty() || choose.oneIn(5)) {
        const engine::Sprite* icon = girl.icons[choose.upTo(kCategoryCount)];
        return girl.state.iconReady == IconState::Ready && standsReady(girl, icon) ? tap(placeOf(girl, icon))
                                                                                   : wait(0.3);
    }
    return tap(placeOf(girl, choose.oneOf(shown)));
}

}  // namespace

const PlayThrough kDressupPlayThrough{"Dressup", &next, &nextButtonShown};

}  // namespace playthrough
