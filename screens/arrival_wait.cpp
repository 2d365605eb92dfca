#include "screens/arrival_wait.h"

#include <algorithm>
#include <utility>

#include "engine/resources/asset_availability.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/progress_timer.h"
#include "kit/sprites.h"
#include "screens/asset_groups.h"

namespace screens {
namespace {

// Above everything a screen or its popups put on the scene.
constexpr int kWaitZ = 100000;
constexpr std::uint8_t kDimOpacity = 150;
constexpr engine::Vec2 kBarAt{512, 384};
constexpr const char* kCheck = "arrival-check";

bool arrived(std::span<const std::string_view> groups) {
    const auto& availability = engine::assetAvailability();
    return std::all_of(groups.begin(), groups.end(), [&](std::string_view g) { return availability.groupArrived(g); });
}

void dropWaitsOn(engine::Scene& scene) {
    std::vector<engine::Node*> waits;
    for (const auto& child : scene.getChildren())
        if (dynamic_cast<ArrivalWait*>(child.get()) != nullptr) waits.push_back(child.get());
    for (engine::Node* wait : waits) wait->removeFromParent();
}

}  // namespace

void openWhenArrived(std::span<const std::string_view> groups, std::function<void()> open) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (arrived(groups) || scene == nullptr) {
        open();
        return;
    }
    dropWaitsOn(*scene);
    for (std::string_view group : groups) engine::assetAvailability().hurry(group);
    if (auto* wait = ArrivalWait::create({groups.begin(), groups.end()}, std::move(open)))
        scene->addChild(wait, kWaitZ);
}

ArrivalWait::ArrivalWait(std::vector<std::string_view> groups, std::function<void()> open)
    : groups_(std::move(groups)), open_(std::move(open)) {}

ArrivalWait* ArrivalWait::create(std::vector<std::string_view> groups, std::function<void()> open) {
    return engine::createAutoreleased<ArrivalWait>(std::move(groups), std::move(open));
}

bool ArrivalWait::init() {
    if (!Layer::init()) return false;
    computeScaleFactors();
    kit::addSprite(this, "black_screen.png", {512 * sx, 384 * sy}, sx, sy)->setOpacity(kDimOpacity);
    kit::addSprite(this, "Load_progressBar_back.png", {kBarAt.x * sx, kBarAt.y * sy}, sx, sy);
    fill_ = engine::ProgressTimer::create(engine::Sprite::create("Load_progress_bar.png"));
    fill_->setType(engine::ProgressTimer::Type::Bar);
    fill_->setMidpoint({0, 0.5f});
    fill_->setBarChangeRate({1, 0});
    fill_->setPercentage(100 * progress());
    fill_->setPosition(kBarAt.x * sx, kBarAt.y * sy);
    fill_->setScale(sx, sy);
    addChild(fill_);
    // Each frame: the bar follows the download, and the screen opens once all is in.
    schedule(kCheck, [this](float) { check(); });
    enableSingleTouch(true);
    return true;
}

// Swallowed: the screen beneath waits too.
bool ArrivalWait::onTouchBegan(engine::Touch&, engine::Event&) { return true; }

float ArrivalWait::shownPercentage() const { return fill_->getPercentage(); }

float ArrivalWait::progress() const {
    if (groups_.empty()) return 1;
    float sum = 0;
    for (std::string_view group : groups_)
        sum += std::clamp(engine::assetAvailability().groupProgress(group), 0.f, 1.f);
    return sum / static_cast<float>(groups_.size());
}

void ArrivalWait::check() {
    fill_->setPercentage(100 * progress());
    if (!arrived(groups_)) return;
    unschedule(kCheck);
    // Kept alive past its removal, since the call may come from the screen it opens over.
    std::function<void()> open = std::move(open_);
    const engine::RefPtr<ArrivalWait> keep(this);
    removeFromParent();
    open();
}

}  // namespace screens
