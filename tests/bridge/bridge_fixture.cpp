/*
 * Resets the globals, the main-thread queue and the host-call backend around each test, so no
 * queued work or setting passes from one to the next, and implements the listener's recording and
 * counting.
 */
#include "tests/bridge/bridge_fixture.h"

#include <algorithm>
#include <memory>

#include "app/globals.h"
#include "engine/base/main_thread_queue.h"
#include "engine/host/host_call.h"

namespace bridge_testing {

void BridgeTest::SetUp() {
    app::resetGlobals();
    engine::MainThreadQueue::instance().clear();
    auto fake = std::make_unique<testing_support::FakeHost>();
    // The pointer is taken before the move, which leaves fake null.
    host_ = fake.get();
    engine::host::HostCall::setBackend(std::move(fake));
}

void BridgeTest::TearDown() {
    engine::host::HostCall::setBackend(nullptr);
    engine::MainThreadQueue::instance().clear();
    app::resetGlobals();
}

int RecordingListener::count(RewardEvent event) const {
    return static_cast<int>(std::count_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.event == event; }));
}

void RecordingListener::record(RewardEvent event) { seen_.push_back({event, std::this_thread::get_id(), LockManage}); }

}  // namespace bridge_testing
