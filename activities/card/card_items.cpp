// Choosing thumbnails: what each category puts on the card, and picking up a
// clip-art sticker to drag it.
#include "activities/card/cardmakingview.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"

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
        const engine::Sprite* thumbnail = rows[rowOf(category)].thumbnails[item - 1];
        return isShown(thumbnail) && hits(thumbnail);
    };
    for (int item = 1; item <= kRowItems; ++item) {
        if (shownAndHit(kPaper, item)) choosePaper(item);
    }
    for (int item = 1; item <= kRowItems; ++item) {
        if (shownAndHit(kFrame, item)) chooseFrame(item);
    }
    for (int item = 1; item <= kPhotoItems; ++item) {
        const engine::Sprite* photo = photos[item - 1];
        if (photo->getScaleX() >= 0.5f * sx && hits(photo)) choosePhoto(item);
    }
    // Clip art has no scale test: a thumbnail at scale 0 is a single point.
    for (int item = 1; item <= kRowItems; ++item) {
        if (hits(rows[rowOf(kClipArt)].thumbnails[item - 1])) chooseClipArt(item);
    }
    if (pickUpSticker()) return;
    for (int item = 1; item <= kRowItems; ++item) {
        if (shownAndHit(kText, item)) chooseText(item);
    }
    for (int item = 1; item <= kRowItems; ++item) {
        if (shownAndHit(kFlowers, item)) chooseFlowers(item);
    }
}

void Cardmakingview::choosePaper(int item) {
    currentCategory = kPaper;
    if (isLocked(rowOf(kPaper), item)) {
        openUnlockPopup();
        return;
    }
    playChosen();
    addBurst(kPaperBurst);
    openCard->setTexture(numbered(kCardPaper, {item}));
    openCard->setVisible(true);
    rendomsound();
}

// A new frame takes its photo away; the player picks one again for it.
void Cardmakingview::chooseFrame(int item) {
    currentCategory = kFrame;
    if (isLocked(rowOf(kFrame), item)) {
        openUnlockPopup();
        return;
    }
    playChosen();
    addBurst(kFrameBurst);
    framePhoto->setVisible(false);
    cardFrame->setTexture(numbered(kCardFrame, {item}));
    frameBack->setTexture(numbered(kCardFrameBack, {item}));
    cardFrame->setVisible(true);
    frameBack->setVisible(true);
    rendomsound();
    frameNumber = item;
}

// Photos are never locked and leave the current category alone.
void Cardmakingview::choosePhoto(int item) {
    playChosen();
    addBurst(kPhotoBurst);
    framePhoto->setTexture(numbered(kFramePhoto, {frameNumber, item}));
    framePhoto->setVisible(true);
    rendomsound();
}

void Cardmakingview::chooseClipArt(int item) {
    currentCategory = kClipArt;
    if (isLocked(rowOf(kClipArt), item)) {
        openUnlockPopup();
        return;
    }
    ++stickerCount;
    app::playEffect(app::sounds::kButtonTapNew);
    auto* sticker = engine::Sprite::create(numbered(kCardClipArt, {item}));
    app::playEffect(app::sounds::kColoringSelected);
    addBurst(kClipArtBurst);
    sticker->setPosition(kStickerHome);
    sticker->setTag(stickerCount);
    addChild(sticker);
    stickers.push_back(sticker);
    rendomsound();
}

// The newest sticker lies on top, so it is tried first.
bool Cardmakingview::pickUpSticker() {
    if (stickerCount <= 0 || dragging != 0) return false;
    for (int tag = stickerCount; tag >= 1; --tag) {
        if (!hits(stickers[tag - 1])) continue;
        dragTag = tag;
        dragging = 1;
        return true;
    }
    return false;
}

void Cardmakingview::chooseText(int item) {
    currentCategory = kText;
    if (isLocked(rowOf(kText), item)) {
        openUnlockPopup();
        return;
    }
    playChosen();
    cardText->setTexture(numbered(kCardText, {item}));
    cardText->setVisible(true);
    rendomsound();
}

void Cardmakingview::chooseFlowers(int item) {
    currentCategory = kFlowers;
    if (isLocked(rowOf(kFlowers), item)) {
        openUnlockPopup();
        return;
    }
    playChosen();
    addBurst(kFlowersBurst);
    cardFlowers->setTexture(numbered(kCardFlowers, {item}));
    cardFlowers->setVisible(true);
    rendomsound();
}

// One-shot bursts; a finished one leaves the tree so that a long session of
// taps does not pile up spent emitters.
void Cardmakingview::addBurst(const Burst& burst) {
    auto* particles = engine::ParticleSystem::create(burst.file);
    if (particles == nullptr) return;
    particles->setPosition(scaled(burst.at));
    particles->setScale(burst.scale * sx, burst.scale * sy);
    particles->setAutoRemoveOnFinish(true);
    addChild(particles, kBurstZ);
}
