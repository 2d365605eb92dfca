// The root of one screen's tree; the director's scene stack holds scenes.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    const char* typeName() const override { return "Scene"; }
    // The game class of the scene's first layer (what the scene shows).
    std::string_view screenClass() const;
};

}  // namespace engine
