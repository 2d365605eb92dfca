// The pool cleaning activity: fish six leaves out of a dirty pool with a net
// and empty them into a bin, drain the dirty water with one tap, fill clean
// water with another while a pump sprays, then place ten toys from a
// two-page side panel.
#pragma once

#include <string_view>

#include "activities/pool/pool_layout.h"
#include "app/sound_cues.h"
#include "kit/activity_screen.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class Swimingpool : public kit::ActivityScreen, public kit::ScreenFactory<Swimingpool>, public app::PraisePicker {
public:
    using ScreenFactory::create;  // not the engine layer's
    bool init() override;
    std::string_view className() const override { return "Swimingpool"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    // A tool flies in.
    void charcome();
    // A tool goes back: every effect stops, the pouring loop with them.
    void chargoback();
    // With 1, and only while the net is still waiting, hint hand 1 starts
    // travelling from the net to the pool, for ever; anything else does nothing.
    void hanpointer(int which);

    // ---- play state (values in pool_layout.h): what tests and play-throughs read
    pool::PlayState state;
    engine::Vec2 touchPoint;

    // ---- nodes (owned by the scene graph)
    engine::Sprite* background = nullptr;
    engine::Sprite* dirtyWater = nullptr;
    pool::PerLeaf<engine::Sprite*> leaves{};
    engine::Sprite* netThumb = nullptr;
    engine::Sprite* hintHand1 = nullptr;
    engine::Sprite* binBack = nullptr;
    engine::Sprite* binFront = nullptr;
    engine::Sprite* netFront = nullptr;
    pool::PerLeaf<engine::Sprite*> netLeaves{};
    engine::Sprite* netBack = nullptr;
    engine::Sprite* netHead = nullptr;  // never shown: its box is the catching area
    engine::Sprite* drainTap = nullptr;
    engine::Sprite* drainPipe = nullptr;
    engine::Sprite* cleanWater = nullptr;
    engine::Sprite* hose = nullptr;
    engine::Sprite* fillTap = nullptr;
    engine::Sprite* hintHand2 = nullptr;
    engine::Sprite* hintHand3 = nullptr;
    engine::ParticleSystem* pumpSpray = nullptr;
    engine::Sprite* toyPanel = nullptr;
    engine::Sprite* downButton = nullptr;
    engine::Sprite* upButton = nullptr;
    pool::PerToy<engine::Sprite*> panelToys{};
    pool::PerToy<engine::Sprite*> poolToys{};

private:
    // set-up (pool.cpp)
    void addPool();
    void addNetAndBin();
    void addWaterTools();
    void addToyPanel();
    void startHintBobbing();
    void startOpening();
    // After `delay`, the tool flies to the design place in 0.5 s with the
    // flight's sound, then, with `praise`, a praise word follows.
    enum class Flight { In, Back };
    void flyAfter(engine::Node* tool, float delay, engine::Vec2 place, Flight flight, bool praise = false);

    // touches (pool_touch.cpp)
    bool hits(const engine::Node* node) const;
    void showLowerPage();
    void showUpperPage();
    void stopPageMoves();
    void takeNet();
    void placeToy(int toy);
    void clearToyPanel();
    void steerNet();
    void catchLeaves();
    void emptyNet();
    void sendNetAndBinsAway();

    // water (pool_water.cpp)
    void drain();
    void fill();
    void startPouring(std::string_view loop);
    void bringNextButton();

    unsigned pouringLoop_ = 0;  // the drain's or the fill's looped sound, 0 when none
};
