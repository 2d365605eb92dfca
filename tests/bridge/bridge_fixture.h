// A fresh bridge for each test: the host-call fake installed, the globals and
// the main-thread queue as in a new process.
#pragma once

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "bridge/vantix_reward_listener.h"
#include "tests/support/fake_host.h"

namespace bridge_testing {

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    testing_support::FakeHost& host() { return *host_; }

private:
    testing_support::FakeHost* host_ = nullptr;  // owned by HostCall
};

enum class RewardEvent { Loaded, Failed, Earned };

// Records each callback with the thread it ran on and LockManage at that moment.
class RecordingListener final : public VantixRewardListener {
public:
    struct Seen {
        RewardEvent event;
        std::thread::id thread;
        bool lockManage;
    };

    void onRewardAdLoaded() override { record(RewardEvent::Loaded); }
    void onRewardAdFailedToLoad() override { record(RewardEvent::Failed); }
    void onUserEarnedReward() override { record(RewardEvent::Earned); }

    const std::vector<Seen>& seen() const { return seen_; }
    int count(RewardEvent event) const;

private:
    void record(RewardEvent event);
    std::vector<Seen> seen_;
};

}  // namespace bridge_testing
