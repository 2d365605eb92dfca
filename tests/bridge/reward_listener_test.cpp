// Registering, removing, and a registered listener that goes away.
#include <memory>

#include "app/globals.h"
#include "bridge/vantix.h"
#include "tests/bridge/bridge_fixture.h"

namespace bridge_testing {
namespace {

// Exercises the one global listener pointer. The tests write it through the static bridge calls
// and read the global directly, so they see the slot itself.
class RewardListenerTest : public BridgeTest {};

TEST_F(RewardListenerTest, SetReplacesAndRemoveClears) {
    RecordingListener first;
    RecordingListener second;
    Vantix::setVantixRewardListener(&first);
    EXPECT_EQ(vantixRewardListener, &first);
    Vantix::setVantixRewardListener(&second);
    EXPECT_EQ(vantixRewardListener, &second);
    Vantix::removeVantixRewardListener();
    EXPECT_EQ(vantixRewardListener, nullptr);
}

TEST_F(RewardListenerTest, ADestroyedListenerUnregistersOnlyItself) {
    auto registered = std::make_unique<RecordingListener>();
    auto other = std::make_unique<RecordingListener>();
    Vantix::setVantixRewardListener(registered.get());
    // Destroying an unregistered listener must leave the slot alone; clearing it on each
    // destruction would drop the live registration here.
    other.reset();
    EXPECT_EQ(vantixRewardListener, registered.get());
    registered.reset();
    EXPECT_EQ(vantixRewardListener, nullptr);
}

}  // namespace
}  // namespace bridge_testing
