/*
 * Holds back the opening of a screen until its asset groups are in. openWhenArrived either calls
 * `open` on the spot or puts an ArrivalWait on the running scene, which polls every frame, moves
 * its bar and finally makes the call itself. The wait owns the callback, so a wait removed early
 * never opens its screen. Group names are kept as views, so their text must outlive the wait.
 */
#include "screens/arrival_wait.h"

#include <algorithm>
#include <utility>

#include "engine/resources/asset_availability.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/progress_timer.h"
#include "screens/arrival_wait_layout.h"
#include "screens/asset_groups.h"

namespace screens {
namespace {

using namespace arrival_wait_layout;

// An empty list counts as arrived, so a screen that needs nothing opens at once.
bool arrived(std::span<const std::string_view> groups) {
    const auto& availability = engine::assetAvailability();
    return std::all_of(groups.begin(), groups.end(), [&](std::string_view g) { return availability.groupArrived(g); });
}

void dropWaitsOn(engine::Scene& scene) {
    // Collected first and removed afterwards, because removing a child changes the list being
    // walked.
    std::vector<engine::Node*> waits;
    for (const auto& child : scene.getChildren())
        if (dynamic_cast<ArrivalWait*>(child.get()) != nullptr) waits.push_back(child.get());
    for (engine::Node* wait : waits) wait->removeFromParent();
}

}  // namespace

void openWhenArrived(std::span<const std::string_view> groups, std::function<void()> open) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // Without a running scene there is nothing to lay the wait over, so `open` runs even if files
    // are still due.
    if (arrived(groups) || scene == nullptr) {
        open();
        return;
    }
    // The callback of an earlier wait goes with it: only the latest request opens its screen.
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
    addSprite(kDim, kDimAt)->setOpacity(kDimOpacity);
    addSprite(kBarBack, kBarAt);
    fill_ = engine::ProgressTimer::create(engine::Sprite::create(kBarFill));
    fill_->setType(engine::ProgressTimer::Type::Bar);
    fill_->setMidpoint(kFillMidpoint);
    fill_->setBarChangeRate(kFillChangeRate);
    fill_->setPercentage(100 * progress());
    fill_->setPosition(scaled(kBarAt));
    fill_->setScale(sx, sy);
    addChild(fill_);
    // Each frame: the bar follows the download, and the screen opens once all is in.
    callEvery<&ArrivalWait::check>(0);
    enableSingleTouch(true);
    return true;
}

// Swallowed: the screen beneath waits too.
bool ArrivalWait::onTouchBegan(engine::Touch&, engine::Event&) { return true; }

float ArrivalWait::shownPercentage() const { return fill_->getPercentage(); }

// The plain mean of the groups, whatever their sizes: groups at 1, 0.5 and 0 give 0.5, a bar at
// 50. The early return for no groups avoids dividing by zero.
float ArrivalWait::progress() const {
    if (groups_.empty()) return 1;
    float sum = 0;
    for (std::string_view group : groups_)
        sum += std::clamp(engine::assetAvailability().groupProgress(group), 0.f, 1.f);
    return sum / static_cast<float>(groups_.size());
}

void ArrivalWait::check() {
    fill_->setPercentage(100 * progress());
    // Arrival itself decides, not the bar: a rounded sum of fractions need not reach exactly 100.
    if (!arrived(groups_)) return;
    stopCalling<&ArrivalWait::check>();
    // Kept alive past its removal, since the call may come from the screen it opens over.
    std::function<void()> open = std::move(open_);
    const engine::RefPtr<ArrivalWait> keep(this);
    // The wait leaves the scene before the call, so `open` finds the scene without it. The
    // callback was moved to a local and no longer depends on this object's members.
    removeFromParent();
    open();
}

}  // namespace screens
