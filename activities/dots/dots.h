// The connect-the-dots activity: a girl on the left thinks of a shape, the
// board on the right shows its outline and dots, and the child drags the pen
// from dot to dot. A closed outline colours the shape, which flies into the
// basket; the basket carries it away and the next of the ten shapes is
// announced. After shape 10 the cycle starts again with shape 1.
#pragma once

#include "activities/dots/dots_layout.h"
#include "app/sound_cues.h"
#include "kit/activity_screen.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine

class Connectdotsview : public kit::ActivityScreen,
                        public kit::ScreenFactory<Connectdotsview>,
                        public app::PraisePicker {
public:
    using ScreenFactory::create;  // not the engine layer's
    bool init() override;
    std::string_view className() const override { return "Connectdotsview"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    // The basket slides out to the left and comes back (both pieces, each
    // with its own sounds).
    void basketaction();
    void chargoback();
    void charcome();
    // Announces shape n: the thinking popup grows and shows its thumbnail.
    // The pen stays locked until the completion sequence shows dot 1 and the
    // pen again, so no tracing can start on a hidden dot.
    void thinkpopopen(int n);
    void openpopup();
    void closepopup();
    // All ten outlines back to their outline pictures; shape 1 comes next.
    void changeobject();
    // Praise burst and sound at the basket.
    void particleshow();
    // Highlights the next dot after reachedDot (14 and 15: only stops the pulses).
    void circle_texture(float);
    // The completion sequence after a closed outline.
    void last_tatoo_creator(float);

    // ---- play state (values in dots_layout.h): what tests and play-throughs read
    dots::PlayState state;
    engine::Vec2 touchPoint;

    // ---- nodes (owned by the scene graph)
    engine::Sprite* background = nullptr;
    engine::Sprite* girl = nullptr;
    engine::Sprite* basketBack = nullptr;
    dots::PerShape<engine::Sprite*> basketShapes{};
    engine::Sprite* basketFront = nullptr;
    engine::Sprite* thinkingPopup = nullptr;
    engine::Sprite* boardShadow = nullptr;
    engine::Sprite* board = nullptr;
    dots::PerShape<engine::Sprite*> linePictures{};
    engine::DrawNode* lineLayer = nullptr;
    engine::DrawNode* rubberBand = nullptr;
    dots::PerDot<engine::Sprite*> dotSprites{};
    engine::Sprite* pen = nullptr;
    engine::Sprite* penTip = nullptr;
    dots::PerShape<engine::Sprite*> finishedShapes{};
    dots::PerShape<engine::Sprite*> popupThumbnails{};

private:
    // set-up and the small steps (dots.cpp)
    void placePanelButtons();
    void addBasketAndPopup();
    void addBoard();
    void addPenAndShapes();
    void announceFirstShape();
    void pulsePen();

    // tracing (dots_touch.cpp)
    void followFinger();
    void tryStart();
    void traceTowardsNextDot();
    void reachDot(int dot);
    void closeOutline();
    void drawRubberBand(int fromDot);
    bool tipTouches(int dot) const;

    // completion (dots_completion.cpp)
    void resetForNextShape();
    void sendShapeToBasket(int shape);
    void carryBasketAway(int drawn, int next);
    void showNextShape(int next, bool cycleEnds);
    void placeDots(int shape);
    void placePen(int shape);
    void releasePen();
};
