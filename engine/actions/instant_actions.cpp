/*
 * Carries out the one-off effects; an empty function in CallFunc does nothing.
 */
#include "engine/actions/instant_actions.h"

#include "engine/scene/node.h"

namespace engine {

void Show::execute() { target_->setVisible(true); }
void Hide::execute() { target_->setVisible(false); }
void CallFunc::execute() {
    if (fn_) fn_();
}

}  // namespace engine
