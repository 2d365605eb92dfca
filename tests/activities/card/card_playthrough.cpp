// Card making as a child plays it: two taps open the card, then the child
// opens categories, turns their pages, chooses items (a locked one opens the
// unlock popup, where the child mostly watches the video) and drags the
// stickers about on the card. The next button is on screen from the start.
#include "activities/card/card.h"
#include "engine/scene/sprite.h"
#include "tests/activities/playthrough.h"

namespace playthrough {
namespace {

using namespace card_layout;

// Grown all the way and still: a thumbnail or page button a tap chooses.
bool grown(const engine::Node* node) {
    return node != nullptr && node->getScaleX() > 0 && node->getNumberOfRunningActions() == 0;
}

// What the bottom panel shows now: the grown thumbnails and page buttons.
std::vector<const engine::Node*> panelChoices(const Cardmakingview& card) {
    std::vector<const engine::Node*> shown;
    for (const Cardmakingview::ItemRow& row : card.rows) {
        for (const engine::Sprite* thumbnail : row.thumbnails) {
            if (grown(thumbnail)) shown.push_back(thumbnail);
        }
        for (const engine::Sprite* button : {row.nextPage, row.previousPage}) {
            if (grown(button)) shown.push_back(button);
        }
    }
    for (const engine::Sprite* photo : card.photos) {
        if (grown(photo)) shown.push_back(photo);
    }
    return shown;
}

// The newest sticker, carried somewhere else on the card.
Gesture moveSticker(const Cardmakingview& card, Choices& choose) {
    const engine::Vec2 from = placeOf(card, card.stickers.back());
    const engine::Vec2 to = kOpenCardAt + engine::Vec2{static_cast<float>(choose.upTo(200) - 100),
                                                       static_cast<float>(choose.upTo(160) - 80)};
    return drag(from, to, 10);
}

Gesture decorate(const Cardmakingview& card, Choices& choose) {
    if (card.state.touchGuard != Guard::Off) return wait(0.3);  // a category switch or page turn runs
    if (!card.stickers.empty() && choose.oneIn(6)) return moveSticker(card, choose);
    const std::vector<const engine::Node*> shown = panelChoices(card);
    if (shown.empty() || choose.oneIn(4)) {
        const engine::Sprite* icon = card.categoryIcons[choose.upTo(kCategoryCount)];
        return standsReady(card, icon) ? tap(placeOf(card, icon)) : wait(0.3);
    }
    return tap(placeOf(card, choose.oneOf(shown)));
}

Gesture next(const kit::ActivityScreen& screen, Choices& choose) {
    const auto& card = static_cast<const Cardmakingview&>(screen);
    if (auto answer = answerUnlockPopup(card, card.locks, choose)) return *answer;
    switch (card.tableCard->getOpacity()) {
        case kOpacityOnTable:
            return tap(placeOf(card, card.tableCard));
        case kOpacityDropped:
            return standsReady(card, card.closedCard) ? tap(placeOf(card, card.closedCard)) : wait(0.3);
        default:
            return decorate(card, choose);
    }
}

}  // namespace

const PlayThrough kCardPlayThrough{"Cardmakingview", &next, &nextButtonShown};

}  // namespace playthrough
