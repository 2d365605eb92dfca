// Choosing thumbnails: what each category puts on the card, and picking up a
// clip-art sticker to drag it.
#include "activities/card/card.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "kit/bursts.h"
#include "kit/sprites.h"

using namespace card_layout;

namespace {

// The sounds of an item applied: the tap, then the success cue.
void playChosen() {
    app::playEffect(app::sounds::kButtonTapNew);
    app::playEffect(app::sounds::kColoringSelected);
}

}  // namespace

// Rows in the order paper, frame, photo, clip art, text, flowers; every item
// that matches reacts, until a sticker is picked up.
void Cardmakingview::tapThumbnails() {
    const auto shownAndHit = [this](int category, int item) {
        const engine::Sprite* thumbnail = rows[rowOf(category)].thumbnails[item];
        return isShown(thumbnail) && hits(thumbnail);
    };
    for (int item = 1; item <= kRowItems; ++item) {
        if (shownAndHit(kPaper, item)) choosePaper(item);
    }
    for (int item = 1; item <= kRowItems; ++item) {
        if (shownAndHit(kFrame, item)) chooseFrame(item);
    }
    for (int item = 1; item <= kPhotoItems; ++item) {
        const engine::Sprite* photo = photos[item];
        if (photo->getScaleX() >= 0.5f * sx && hits(photo)) choosePhoto(item);
    }
    // Clip art has no scale test: a thumbnail at scale 0 is a single point.
    for (int item = 1; item <= kRowItems; ++item) {
        if (hits(rows[rowOf(kClipArt)].thumbnails[item])) chooseClipArt(item);
    }
    if (pickUpSticker()) return;
    for (int item = 1; item <= kRowItems; ++item) {
        if (shownAndHit(kText, item)) chooseText(item);
    }
    for (int item = 1; item <= kRowItems; ++item) {
        if (shownAndHit(kFlowers, item)) chooseFlowers(item);
    }
}

// A thumbnail of a locked row only opens the unlock popup; either way it
// names the row a reward would unlock.
bool Cardmakingview::opensLock(int category, int item) {
    state.currentCategory = category;
    if (!locks.isLocked(category, item)) return false;
    locks.openPopup();
    return true;
}

// The plain choice: one part of the card takes the item's picture.
void Cardmakingview::putOnCard(engine::Sprite* part, const std::string& picture, const Burst* burst) {
    playChosen();
    if (burst != nullptr) addBurst(*burst);
    part->setTexture(picture);
    part->setVisible(true);
    rendomsound();
}

void Cardmakingview::choosePaper(int item) {
    if (opensLock(kPaper, item)) return;
    putOnCard(openCard, kit::numberedName(kCardPaper, item), &kPaperBurst);
}

// A new frame takes its photo away; the player picks one again for it.
void Cardmakingview::chooseFrame(int item) {
    if (opensLock(kFrame, item)) return;
    playChosen();
    addBurst(kFrameBurst);
    framePhoto->setVisible(false);
    cardFrame->setTexture(kit::numberedName(kCardFrame, item));
    frameBack->setTexture(kit::numberedName(kCardFrameBack, item));
    cardFrame->setVisible(true);
    frameBack->setVisible(true);
    rendomsound();
    state.frameNumber = item;
}

// Photos are never locked and leave the current category alone.
void Cardmakingview::choosePhoto(int item) {
    putOnCard(framePhoto, kit::numberedName(kFramePhoto, {state.frameNumber, item}), &kPhotoBurst);
}

void Cardmakingview::chooseClipArt(int item) {
    if (opensLock(kClipArt, item)) return;
    ++state.stickerCount;
    app::playEffect(app::sounds::kButtonTapNew);
    auto* sticker = engine::Sprite::create(kit::numberedName(kCardClipArt, item));
    app::playEffect(app::sounds::kColoringSelected);
    addBurst(kClipArtBurst);
    sticker->setPosition(kStickerHome);
    sticker->setTag(state.stickerCount);
    addChild(sticker);
    stickers.push_back(sticker);
    rendomsound();
}

// The newest sticker lies on top, so it is tried first.
bool Cardmakingview::pickUpSticker() {
    if (state.stickerCount <= 0 || state.dragging != Flag::Clear) return false;
    for (int tag = state.stickerCount; tag >= 1; --tag) {
        if (!hits(stickers[tag - 1])) continue;
        state.dragTag = tag;
        state.dragging = Flag::Set;
        return true;
    }
    return false;
}

void Cardmakingview::chooseText(int item) {
    if (opensLock(kText, item)) return;
    putOnCard(cardText, kit::numberedName(kCardText, item), nullptr);
}

void Cardmakingview::chooseFlowers(int item) {
    if (opensLock(kFlowers, item)) return;
    putOnCard(cardFlowers, kit::numberedName(kCardFlowers, item), &kFlowersBurst);
}

void Cardmakingview::addBurst(const Burst& burst) {
    kit::addBurst(this, burst.file, scaled(burst.at), kBurstZ)->setScale(burst.scale * sx, burst.scale * sy);
}
