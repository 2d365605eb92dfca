// The keys the game keeps in the user-defaults store, and the little
// algorithms around them.
#pragma once

#include <string>
#include <string_view>

namespace app {

inline constexpr std::string_view kFirstTimeRateUs = "FirstTimeRateUs";

// "LevelPlay%d": how often activity n was opened.
std::string levelPlayKey(int activity);
// "Invitation_key_%d": a card-making category's video locks are gone for good.
std::string invitationKey(int category);
// "dressup_key_%d": a dress-up category's video locks are gone for good.
std::string dressupKey(int category);

inline constexpr int kFirstActivity = 1;
inline constexpr int kLastActivity = 7;
bool isActivityNumber(int n);

// Reads "LevelPlay1" to "LevelPlay7" into LevelValue[1..7].
void readLevelValues();
// Counts one opening of the activity in Which_View_Redirect: reads n, writes
// n + 1, reads it back into LevelValue.
void countLevelPlay();
// The first-start rule, when the splash completes: a later start sets
// RateUsManage; the first one records "FirstTimeRateUs".
void recordCompletedStart();

}  // namespace app
