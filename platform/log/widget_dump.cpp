/*
 * Picks out, by a node's runtime type, the state that a plain engine node does not carry, and
 * turns it into text or JSON. Any node may be passed: one of a type not handled here gives an
 * empty string or leaves the object as it was.
 */
#include "platform/log/widget_dump.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/widgets/draw_node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_timer.h"

namespace holiday {
namespace {

Json segmentJson(const engine::DrawSegment& s) {
    return Json{
        {"from", Json::array({rounded(s.from.x), rounded(s.from.y)})},
        {"to", Json::array({rounded(s.to.x), rounded(s.to.y)})},
        {"radius", rounded(s.radius)},
        {"color", Json::array({rounded(s.color.r), rounded(s.color.g), rounded(s.color.b), rounded(s.color.a)})}};
}

}  // namespace

std::string pictureOfWidget(const engine::Node& node) {
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node)) return button->getNormalImage();
    return {};
}

std::string textOfWidget(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->getString();
    return {};
}

// The first cast that matches wins, so a node gets the fields of one branch at most. Json keeps
// insertion order, so new fields print after those the caller has already put in `out`.
void addWidgetFields(const engine::Node& node, Json& out) {
    if (const auto* timer = dynamic_cast<const engine::ProgressTimer*>(&node)) {
        out["percent"] = rounded(timer->getPercentage());
    } else if (const auto* scroll = dynamic_cast<const engine::ui::ScrollView*>(&node)) {
        out["percent"] = rounded(scroll->getScrolledPercentVertical());
    } else if (const auto* draw = dynamic_cast<const engine::DrawNode*>(&node)) {
        // Made an array explicitly: a draw node without segments then prints `[]`, where a default
        // Json would print null.
        Json segments = Json::array();
        for (const auto& s : draw->segments()) segments.push_back(segmentJson(s));
        out["segments"] = std::move(segments);
    } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node)) {
        out["file"] = particles->getFileName();
        out["active"] = particles->isActive();
    }
}

}  // namespace holiday
