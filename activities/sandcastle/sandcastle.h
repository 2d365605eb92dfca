// The sand castle activity: lay four planks into a frame, nail it, shovel in
// four loads of sand, press four sea-toy moulds with the tray, choose one of
// five castle designs, pour its boxes and decorate the finished castle. A
// pointing hand shows each next move; the finished castle brings the panel's
// next button.
#pragma once

#include <array>
#include <vector>

#include "activities/sandcastle/sandcastle_layout.h"
#include "kit/activity_screen.h"
#include "kit/numbered.h"

namespace engine {
class Sprite;
}  // namespace engine

class SandCastleView : public kit::ActivityScreen, public kit::ScreenFactory<SandCastleView> {
public:
    using ScreenFactory::create;  // not the engine layer's
    using BuildStep = sandcastle::BuildStep;
    using HammerState = sandcastle::HammerState;
    using ShovelState = sandcastle::ShovelState;
    using TrayState = sandcastle::TrayState;
    using CastleChoice = sandcastle::CastleChoice;

    template <typename T>
    using PerPlank = kit::ByNumber<T, sandcastle::kPlanks>;
    template <typename T>
    using PerNail = kit::ByNumber<T, sandcastle::kNailsPerSide>;
    template <typename T>
    using PerLoad = kit::ByNumber<T, sandcastle::kLoads>;
    template <typename T>
    using PerMould = sandcastle::PerMould<T>;
    template <typename T>
    using PerDesign = kit::ByNumber<T, sandcastle::kDesigns>;
    template <typename T>
    using PerPiece = kit::ByNumber<T, sandcastle::kMostPieces>;
    template <typename T>
    using PerBox = kit::ByNumber<T, sandcastle::kBoxes>;
    template <typename T>
    using PerDecoration = kit::ByNumber<T, sandcastle::kDecorations>;

    bool init() override;
    std::string_view className() const override { return "SandCastleView"; }

    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;

    // Brings the planks in, 3 s after set-up.
    void Tool_come();
    void anim_sound();
    // The hint hand for the current step.
    void Indicator_action();
    // The end of a blow's second: touch again, and the next stage once all nails are in.
    void Touch_true();

    // ---- play state (values in sandcastle_layout.h): what tests and play-throughs read
    sandcastle::PlayState state;
    engine::Vec2 touchPoint;

    // ---- nodes (owned by the scene graph)
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* sun = nullptr;
    engine::Sprite* beach = nullptr;
    engine::Sprite* bird = nullptr;
    std::array<engine::Sprite*, 2> clouds{};
    PerPlank<engine::Sprite*> planks{};
    PerPlank<engine::Sprite*> framePieces{};
    engine::Sprite* dropZone = nullptr;
    engine::Sprite* hammer = nullptr;
    PerNail<engine::Sprite*> leftMarks{};
    PerNail<engine::Sprite*> leftNails{};
    PerNail<engine::Sprite*> rightMarks{};
    PerNail<engine::Sprite*> rightNails{};
    engine::Sprite* leftHitPoint = nullptr;
    engine::Sprite* rightHitPoint = nullptr;
    engine::Sprite* sandPile = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Sprite* bucket = nullptr;
    engine::Sprite* shovel = nullptr;
    engine::Sprite* shells = nullptr;
    PerLoad<engine::Sprite*> lumps{};
    PerMould<engine::Sprite*> moulds{};
    engine::Sprite* tray = nullptr;
    engine::Sprite* castlePanel = nullptr;
    PerDesign<engine::Sprite*> thumbnails{};
    PerDesign<engine::Sprite*> shadows{};
    PerDesign<PerPiece<engine::Sprite*>> castlePieces{};  // null past the design's last piece
    PerBox<engine::Sprite*> boxes{};
    PerBox<engine::Sprite*> fillings{};
    engine::Sprite* doneButton = nullptr;
    engine::Sprite* decorationPanel = nullptr;
    engine::Sprite* decorationDownButton = nullptr;
    engine::Sprite* decorationUpButton = nullptr;
    PerDecoration<engine::Sprite*> decorationItems{};
    // The node of each kind placed last; null until that kind is chosen.
    PerDecoration<engine::Sprite*> placedDecorations{};

private:
    // set-up (sandcastle.cpp), in the order of adding
    void addScenery();
    void addFrame();
    void addNailing();
    void addSand();
    void addCastleChoice();
    void addBoxes();
    void addDecorationPanel();
    engine::Sprite* addHidden(std::string_view picture, engine::Vec2 at);
    float meanFactor() const { return (sx + sy) / 2; }

    // building steps (sandcastle_steps.cpp)
    bool hintWanted() const;
    void stopHint();
    void usePlank(int plank);
    bool allPlanksUsed() const;
    void takeHammer();
    bool nailsRemain() const;
    void bringSandTools();
    void takeShovel();
    void takeTray();
    void chooseDesign(int design);
    void confirmDesign();
    void pourBox(int box);
    bool designSetUsed() const;
    void finishCastle();
    // A one-shot particle burst at z 0 that removes itself when spent.
    void addBurst(std::string_view plist, engine::Vec2 at);
    void placeDecoration(int decoration);
    void showDecorationPage(int page);

    // tools and decoration (sandcastle_tools.cpp)
    void dragDecoration();
    void dropDecoration();
    void rubMoulds();
    void rubMould(std::size_t mould);
    bool allMouldsPressed() const;
    void endMouldStage();
    void swingHammer();
    void strike(sandcastle::Side side, int nail);
    void carryShovel();
    void deliverLoad();

    std::vector<unsigned> blows_;  // the looped blow sounds ringing now
};
