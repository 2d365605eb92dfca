// What the scene dump shows of each engine widget beyond the plain node.
#pragma once

#include <string>

#include "platform/log/event_log.h"

namespace engine {
class Node;
}

namespace holiday {

// A button's normal picture ("" for other nodes; sprites are read directly).
std::string pictureOfWidget(const engine::Node& node);
// A label's text ("" for other nodes).
std::string textOfWidget(const engine::Node& node);
// percent (progress timer, scroll view), segments (draw node), file and
// active (particles).
void addWidgetFields(const engine::Node& node, Json& out);

}  // namespace holiday
