/*
 * Checks that EventLog keeps no more events than its capacity, hands them over once through
 * take(), and puts a note about lost ones in front.
 */
#include "platform/log/event_log.h"

#include <gtest/gtest.h>

namespace {

using holiday::Json;

std::vector<int> numbersOf(const std::vector<Json>& events) {
    std::vector<int> out;
    for (const Json& e : events) {
        // The "dropped" note has no "n" and is passed over.
        if (e.contains("n")) out.push_back(e.at("n").get<int>());
    }
    return out;
}

TEST(EventLog, AFullLogDropsItsOldestEventsAndSaysHowManyFirst) {
    holiday::EventLog log(3);
    // With room for three, events 1 and 2 are lost: take() gives a note with count 2, then 3, 4
    // and 5.
    for (int n = 1; n <= 5; ++n) log.add(Json{{"ev", "x"}, {"n", n}});
    EXPECT_EQ(log.size(), 3u);
    const std::vector<Json> taken = log.take();
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0].at("ev"), "dropped");
    EXPECT_EQ(taken[0].at("count"), 2);
    EXPECT_TRUE(taken[0].contains("t"));
    EXPECT_EQ(numbersOf(taken), (std::vector<int>{3, 4, 5}));

    log.add(Json{{"ev", "x"}, {"n", 6}});
    const std::vector<Json> next = log.take();
    ASSERT_EQ(next.size(), 1u) << "the count is told once";
    EXPECT_EQ(numbersOf(next), (std::vector<int>{6}));
    EXPECT_TRUE(log.take().empty());
}

TEST(EventLog, UnderItsCapacityNothingIsDropped) {
    holiday::EventLog log;
    for (int n = 0; n < 1000; ++n) log.add(Json{{"ev", "x"}, {"n", n}});
    const std::vector<Json> taken = log.take();
    ASSERT_EQ(taken.size(), 1000u);
    EXPECT_EQ(taken.front().at("n"), 0);
    // The events were added without a "t", so the log itself puts it before their keys.
    EXPECT_EQ(taken.front().begin().key(), "t") << "the time comes first";
}

}  // namespace
