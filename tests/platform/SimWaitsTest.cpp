// Waits on the simulated machine: time-outs on the virtual clock, events set by another thread,
// auto- and manual-reset events, mutex ownership and abandonment, waits on several objects.
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/Handles.h"
#include "platform/os/LastError.h"
#include "platform/os/Synch.h"
#include "platform/sim/SimClock.h"
#include "tests/platform/SimThreadFixture.h"

namespace {

using SimWaitsTest = SimThreadFixture;

constexpr uint32_t kNever = 0;  // no other thread sets the event

struct TimedWaitCase {
  uint32_t timeoutMs;
  uint32_t setByOtherThreadAtMs;  // kNever: nobody sets it
  uint32_t expectedResult;
  uint32_t expectedEndMs;
};

class TimedWaitTest : public SimThreadFixture, public ::testing::WithParamInterface<TimedWaitCase> {};

// A wait ends at exactly its time-out, or at exactly the time another thread sets the event.
TEST_P(TimedWaitTest, EndsAtTheTimeOutOrWhenTheEventIsSet) {
  const TimedWaitCase& c = GetParam();
  os::Handle event = os::CreateEventA(true, false);
  os::Handle setter = StartSeamThread([&] {
    if (c.setByOtherThreadAtMs == kNever) return 0u;
    os::Sleep(c.setByOtherThreadAtMs);
    os::SetEvent(event);
    os::Sleep(5000);  // the setter waits on: the clock may move past the time-out meanwhile
    return 0u;
  });
  EXPECT_EQ(os::WaitForSingleObject(event, c.timeoutMs), c.expectedResult);
  EXPECT_EQ(sim::NowMs(), c.expectedEndMs);
  ASSERT_TRUE(os::TerminateThread(setter, 0));
}

INSTANTIATE_TEST_SUITE_P(Waits, TimedWaitTest,
                         ::testing::Values(TimedWaitCase{250, kNever, os::kWaitTimeout, 250},
                                           TimedWaitCase{250, 300, os::kWaitTimeout, 250},
                                           TimedWaitCase{1000, 300, os::kWaitObject0, 300},
                                           TimedWaitCase{os::kInfinite, 300, os::kWaitObject0, 300},
                                           TimedWaitCase{0, 300, os::kWaitTimeout, 0}));

enum class Released { kAutoResetEvent, kMutex };

class HandOverTest : public SimThreadFixture, public ::testing::WithParamInterface<Released> {};

// An object set or released while another thread waits for it goes to that thread: the caller
// cannot take it straight back.
TEST_P(HandOverTest, AReleasedObjectGoesToTheThreadThatWaits) {
  const bool mutex = GetParam() == Released::kMutex;
  os::Handle object = mutex ? os::CreateMutexA(true) : os::CreateEventA(false, false);
  os::Handle waiter = StartSeamThread([&] {
    EXPECT_EQ(os::WaitForSingleObject(object, os::kInfinite), os::kWaitObject0);
    Log("waiter");
    os::Sleep(50);
    if (mutex) os::ReleaseMutex(object);
    return 0u;
  });
  os::Sleep(100);
  ASSERT_TRUE(mutex ? os::ReleaseMutex(object) : os::SetEvent(object));
  EXPECT_EQ(os::WaitForSingleObject(object, 0), os::kWaitTimeout);
  EXPECT_EQ(log_, std::vector<std::string>{"waiter@100"});
  EXPECT_EQ(os::WaitForSingleObject(waiter, os::kInfinite), os::kWaitObject0);
  if (mutex) {
    EXPECT_EQ(os::WaitForSingleObject(object, 0), os::kWaitObject0);
  }
}

INSTANTIATE_TEST_SUITE_P(Objects, HandOverTest, ::testing::Values(Released::kAutoResetEvent, Released::kMutex));

struct ResetModeCase {
  bool manualReset;
  std::vector<std::string> expectedWakes;
  uint32_t expectedStateAfter;  // a zero wait on the event once both waiters are through
};

class EventResetModeTest : public SimThreadFixture, public ::testing::WithParamInterface<ResetModeCase> {};

// One SetEvent releases every waiter of a manual-reset event and stays set; it releases one waiter
// of an auto-reset event and is used up by it.
TEST_P(EventResetModeTest, OneSetReleasesAsTheModeSays) {
  const ResetModeCase& c = GetParam();
  os::Handle event = os::CreateEventA(c.manualReset, false);
  os::Handle waiters[2];
  for (int i = 0; i < 2; ++i) {
    const std::string name = "waiter" + std::to_string(i);
    waiters[i] = StartSeamThread([this, event, name] {
      EXPECT_EQ(os::WaitForSingleObject(event, os::kInfinite), os::kWaitObject0);
      Log(name);
      return 0u;
    });
  }
  os::Sleep(100);
  os::SetEvent(event);
  os::Sleep(100);
  if (!c.manualReset) os::SetEvent(event);  // the second waiter still waits for its own
  EXPECT_EQ(os::WaitForMultipleObjects(2, waiters, true, os::kInfinite), os::kWaitObject0);
  EXPECT_EQ(log_, c.expectedWakes);
  EXPECT_EQ(os::WaitForSingleObject(event, 0), c.expectedStateAfter);
  if (c.manualReset) {
    ASSERT_TRUE(os::ResetEvent(event));
    EXPECT_EQ(os::WaitForSingleObject(event, 0), os::kWaitTimeout);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EventResetModeTest,
    ::testing::Values(ResetModeCase{true, {"waiter0@100", "waiter1@100"}, os::kWaitObject0},
                      ResetModeCase{false, {"waiter0@100", "waiter1@200"}, os::kWaitTimeout}));

TEST_F(SimWaitsTest, MutexIsHeldUntilItsOwnerReleasesIt) {
  os::Handle mutex = os::CreateMutexA(true);
  os::Handle other = StartSeamThread([&] {
    EXPECT_FALSE(os::ReleaseMutex(mutex));  // not the owner
    EXPECT_EQ(os::WaitForSingleObject(mutex, os::kInfinite), os::kWaitObject0);
    Log("other owns");
    os::Sleep(50);
    EXPECT_TRUE(os::ReleaseMutex(mutex));
    Log("other released");
    return 0u;
  });
  // The owner may take it again (it counts), and must release it as often.
  EXPECT_EQ(os::WaitForSingleObject(mutex, 0), os::kWaitObject0);
  os::Sleep(200);
  EXPECT_TRUE(os::ReleaseMutex(mutex));
  os::Sleep(10);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(os::ReleaseMutex(mutex));
  os::Sleep(10);
  EXPECT_EQ(os::WaitForSingleObject(mutex, 10), os::kWaitTimeout);  // the other thread has it now
  EXPECT_FALSE(os::ReleaseMutex(mutex));
  // The release hands the mutex to this waiting thread before the other one goes on.
  EXPECT_EQ(os::WaitForSingleObject(mutex, os::kInfinite), os::kWaitObject0);
  EXPECT_EQ(log_, (std::vector<std::string>{"other owns@210"}));
  EXPECT_EQ(sim::NowMs(), 260u);
  EXPECT_EQ(os::WaitForSingleObject(other, os::kInfinite), os::kWaitObject0);
  EXPECT_EQ(log_, (std::vector<std::string>{"other owns@210", "other released@260"}));
}

TEST_F(SimWaitsTest, MutexLeftHeldByAnEndingThreadIsAbandoned) {
  os::Handle mutex = os::CreateMutexA(false);
  os::Handle holder = StartSeamThread([&] {
    EXPECT_EQ(os::WaitForSingleObject(mutex, os::kInfinite), os::kWaitObject0);
    os::Sleep(100);
    return 0u;  // ends without releasing it
  });
  os::Sleep(10);
  EXPECT_EQ(os::WaitForSingleObject(mutex, os::kInfinite), os::kWaitAbandoned0);
  EXPECT_EQ(sim::NowMs(), 100u);
  EXPECT_EQ(os::WaitForSingleObject(holder, 0), os::kWaitObject0);
  // The waiter owns it now, and it is an ordinary mutex again.
  EXPECT_TRUE(os::ReleaseMutex(mutex));
  EXPECT_EQ(os::WaitForSingleObject(mutex, 0), os::kWaitObject0);
}

struct MultipleWaitCase {
  const char* name;
  bool waitAll;
  std::vector<uint32_t> setAtMs;  // per event, when another thread sets it; kNever: not at all
  uint32_t timeoutMs;
  uint32_t expectedResult;
  uint32_t expectedEndMs;
};

class MultipleWaitTest : public SimThreadFixture, public ::testing::WithParamInterface<MultipleWaitCase> {};

TEST_P(MultipleWaitTest, EndsAsAnyOrAllSay) {
  const MultipleWaitCase& c = GetParam();
  std::vector<os::Handle> events;
  for (size_t i = 0; i < c.setAtMs.size(); ++i) events.push_back(os::CreateEventA(true, false));
  os::Handle setter = StartSeamThread([&] {
    for (uint32_t t = 0; t <= 1000; t += 50) {
      for (size_t i = 0; i < events.size(); ++i) {
        if (c.setAtMs[i] == t && t != kNever) os::SetEvent(events[i]);
      }
      os::Sleep(50);
    }
    return 0u;
  });
  EXPECT_EQ(os::WaitForMultipleObjects(static_cast<uint32_t>(events.size()), events.data(), c.waitAll, c.timeoutMs),
            c.expectedResult);
  EXPECT_EQ(sim::NowMs(), c.expectedEndMs);
  ASSERT_TRUE(os::TerminateThread(setter, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, MultipleWaitTest,
    ::testing::Values(
        MultipleWaitCase{"AnyGivesTheIndexSignalled", false, {300, kNever, 100}, os::kInfinite, os::kWaitObject0 + 2, 100},
        MultipleWaitCase{"AnyGivesTheLowestOfThoseSignalled", false, {200, 200, 200}, os::kInfinite, os::kWaitObject0, 200},
        MultipleWaitCase{"AllWaitsForTheLast", true, {300, 150, 100}, os::kInfinite, os::kWaitObject0, 300},
        MultipleWaitCase{"AllTimesOutWhileOneIsMissing", true, {100, kNever}, 400, os::kWaitTimeout, 400},
        MultipleWaitCase{"AnyTimesOut", false, {kNever, 500}, 400, os::kWaitTimeout, 400}),
    [](const ::testing::TestParamInfo<MultipleWaitCase>& info) { return std::string(info.param.name); });

TEST_F(SimWaitsTest, WaitForMultipleGivesTheIndexOfAnAbandonedMutex) {
  os::Handle event = os::CreateEventA(true, false);
  os::Handle mutex = os::CreateMutexA(false);
  StartSeamThread([&] {
    os::WaitForSingleObject(mutex, os::kInfinite);
    os::Sleep(70);
    return 0u;
  });
  os::Sleep(1);
  const os::Handle both[] = {event, mutex};
  EXPECT_EQ(os::WaitForMultipleObjects(2, both, false, os::kInfinite), os::kWaitAbandoned0 + 1);
  EXPECT_EQ(sim::NowMs(), 70u);
}

TEST_F(SimWaitsTest, WaitsOnHandlesThatAreNotOpenFail) {
  os::Handle event = os::CreateEventA(true, true);
  ASSERT_TRUE(os::CloseHandle(event));
  EXPECT_EQ(os::WaitForSingleObject(event, 100), os::kWaitFailed);
  EXPECT_EQ(os::GetLastError(), os::kErrorInvalidHandle);
  EXPECT_EQ(os::WaitForMultipleObjects(0, &event, false, 100), os::kWaitFailed);
  EXPECT_EQ(os::GetLastError(), os::kErrorInvalidParameter);
  EXPECT_FALSE(os::SetEvent(event));
  EXPECT_EQ(sim::NowMs(), 0u);
}

}  // namespace
