// Fills in what the lower layers reach upwards through: the activity table
// and the screens the panel and the back key open. Runs at launch, before the
// first scene; running it again changes nothing.
#pragma once

namespace game {

void wireUp();

}  // namespace game
