// The `dump` line: the whole scene stack as one JSON object.
#pragma once

#include "platform/log/event_log.h"

namespace engine {
class Node;
}

namespace holiday {

// {"t":S,"paused":B,"stack":[SCENE,...]}, bottom of the stack first.
Json dumpSceneStack();
// One node and its subtree.
Json dumpNode(const engine::Node& node);

}  // namespace holiday
