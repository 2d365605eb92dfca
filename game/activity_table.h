// The one table of activities: a row each, in activity-number order.
#pragma once

#include <span>

#include "kit/activity_table.h"

namespace game {

std::span<const kit::ActivityRow> activityRows();

}  // namespace game
