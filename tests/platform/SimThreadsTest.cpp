// Simulated threads through the seam: polling on the virtual clock, exit codes, TerminateThread,
// the last error per thread, a reset with a thread still blocked, and threads that would hang a run.
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/Handles.h"
#include "platform/os/LastError.h"
#include "platform/os/Synch.h"
#include "platform/os/Threads.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimReset.h"
#include "platform/sim/SimThreads.h"
#include "tests/platform/SimThreadFixture.h"

namespace {

using SimThreadsTest = SimThreadFixture;

// Notes that a stopped thread's stack was unwound (its destructors ran).
struct Unwound {
  bool* flag;
  ~Unwound() { *flag = true; }
};

enum class Poll { kSleep, kTimedWaitOnStopEvent };

struct PollingCase {
  const char* name;
  Poll poll;
  bool testAdvancesClock;  // otherwise the test thread waits on the polling thread's handle
};

class PollingThreadTest : public SimThreadFixture, public ::testing::WithParamInterface<PollingCase> {};

// A thread polling every 10 ms for one second wakes at every 10 ms step, whatever the test thread
// waits on meanwhile: the clock stops at each of the poller's deadlines on the way.
TEST_P(PollingThreadTest, MakesOnePassEveryTenMilliseconds) {
  const PollingCase& c = GetParam();
  os::Handle stop = os::CreateEventA(true, false);
  std::vector<uint32_t> passes;
  std::vector<uint32_t> waitResults;
  os::Handle poller = StartSeamThread([&] {
    while (passes.size() < 100) {
      if (c.poll == Poll::kSleep) {
        os::Sleep(10);
      } else {
        waitResults.push_back(os::WaitForSingleObject(stop, 10));
      }
      passes.push_back(sim::NowMs());
    }
    return 0u;
  });

  if (c.testAdvancesClock) {
    // The test's time has passed once the poller, due at the same moment, has had its turn.
    sim::AdvanceMs(500);
    EXPECT_EQ(passes.size(), 50u);  // 10 .. 500
    sim::AdvanceMs(500);
    EXPECT_EQ(sim::NowMs(), 1000u);
    EXPECT_EQ(passes.size(), 100u);
  }
  EXPECT_EQ(os::WaitForSingleObject(poller, os::kInfinite), os::kWaitObject0);

  EXPECT_EQ(sim::NowMs(), 1000u);
  std::vector<uint32_t> expected;
  for (uint32_t t = 10; t <= 1000; t += 10) expected.push_back(t);
  EXPECT_EQ(passes, expected);
  if (c.poll == Poll::kTimedWaitOnStopEvent) {
    EXPECT_EQ(waitResults, std::vector<uint32_t>(100, os::kWaitTimeout));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Polls, PollingThreadTest,
    ::testing::Values(PollingCase{"SleepWhileTestAdvances", Poll::kSleep, true},
                      PollingCase{"SleepWhileTestWaitsOnThread", Poll::kSleep, false},
                      PollingCase{"TimedWaitWhileTestAdvances", Poll::kTimedWaitOnStopEvent, true},
                      PollingCase{"TimedWaitWhileTestWaitsOnThread", Poll::kTimedWaitOnStopEvent, false}),
    [](const ::testing::TestParamInfo<PollingCase>& info) { return std::string(info.param.name); });

// Two threads handing work to each other through events: the same timeline on every run.
TEST_F(SimThreadsTest, TwoThreadsHandingOffThroughEventsKeepOneTimeline) {
  auto runScene = [this] {
    log_.clear();
    os::Handle request = os::CreateEventA(false, false);
    os::Handle reply = os::CreateEventA(false, false);
    os::Handle worker = StartSeamThread([&] {
      for (int i = 0; i < 3; ++i) {
        if (os::WaitForSingleObject(request, 500) == os::kWaitTimeout) {
          Log("worker timed out");
          return 1u;
        }
        Log("worker got request");
        os::Sleep(30);
        os::SetEvent(reply);
      }
      return 0u;
    });
    for (uint32_t pause : {100u, 200u}) {
      os::Sleep(pause);
      os::SetEvent(request);
      EXPECT_EQ(os::WaitForSingleObject(reply, os::kInfinite), os::kWaitObject0);
      Log("main got reply");
    }
    EXPECT_EQ(os::WaitForSingleObject(worker, os::kInfinite), os::kWaitObject0);
    Log("worker ended");
    return log_;
  };
  const std::vector<std::string> first = runScene();
  EXPECT_EQ(first, (std::vector<std::string>{"worker got request@100", "main got reply@130",
                                             "worker got request@330", "main got reply@360",
                                             "worker timed out@860", "worker ended@860"}));
  sim::ResetAll();
  EXPECT_EQ(runScene(), first);
}

TEST_F(SimThreadsTest, ExitCodeIsStillActiveUntilTheThreadReturns) {
  os::Handle thread = StartSeamThread([] {
    os::Sleep(100);
    return 7u;
  });
  uint32_t code = 0;
  ASSERT_TRUE(os::GetExitCodeThread(thread, code));
  EXPECT_EQ(code, os::kStillActive);
  EXPECT_EQ(os::WaitForSingleObject(thread, 50), os::kWaitTimeout);
  ASSERT_TRUE(os::GetExitCodeThread(thread, code));
  EXPECT_EQ(code, os::kStillActive);
  EXPECT_EQ(os::WaitForSingleObject(thread, os::kInfinite), os::kWaitObject0);
  EXPECT_EQ(sim::NowMs(), 100u);
  ASSERT_TRUE(os::GetExitCodeThread(thread, code));
  EXPECT_EQ(code, 7u);
  EXPECT_EQ(sim::ThreadFactsOf(thread)->terminated, false);
  EXPECT_TRUE(os::CloseHandle(thread));
  EXPECT_FALSE(os::GetExitCodeThread(thread, code));
  EXPECT_EQ(os::GetLastError(), os::kErrorInvalidHandle);
}

// A terminated thread stops at its next wait: what it did before stays done, nothing after it runs,
// and TerminateThread returns only once the thread has stopped.
TEST_F(SimThreadsTest, TerminateThreadStopsTheThreadAtItsWait) {
  bool unwound = false;
  os::Handle thread = StartSeamThread([&] {
    Unwound guard{&unwound};
    for (;;) {
      os::Sleep(100);
      Log("pass");
    }
    return 0u;
  });
  os::Sleep(250);
  ASSERT_TRUE(os::TerminateThread(thread, 42));
  EXPECT_EQ(sim::NowMs(), 250u);
  EXPECT_TRUE(unwound);
  std::optional<sim::ThreadFacts> facts = sim::ThreadFactsOf(thread);
  ASSERT_TRUE(facts);
  EXPECT_TRUE(facts->ended);
  EXPECT_TRUE(facts->terminated);
  uint32_t code = 0;
  ASSERT_TRUE(os::GetExitCodeThread(thread, code));
  EXPECT_EQ(code, 42u);
  EXPECT_EQ(os::WaitForSingleObject(thread, 0), os::kWaitObject0);

  os::Sleep(1000);
  EXPECT_EQ(log_, (std::vector<std::string>{"pass@100", "pass@200"}));
  // Terminating it again changes nothing.
  EXPECT_TRUE(os::TerminateThread(thread, 5));
  ASSERT_TRUE(os::GetExitCodeThread(thread, code));
  EXPECT_EQ(code, 42u);
}

TEST_F(SimThreadsTest, LastErrorBelongsToEachThread) {
  os::SetLastError(os::kErrorAccessDenied);
  uint32_t seenByWorker = 0;
  os::Handle worker = StartSeamThread([&] {
    seenByWorker = os::GetLastError();
    os::CloseHandle(0x7777);  // fails: sets the worker's own last error
    os::Sleep(100);
    return os::GetLastError();
  });
  os::Sleep(50);  // the worker has failed its call meanwhile
  EXPECT_EQ(os::GetLastError(), os::kErrorAccessDenied);
  os::SetLastError(os::kErrorGenFailure);
  EXPECT_EQ(os::WaitForSingleObject(worker, os::kInfinite), os::kWaitObject0);
  uint32_t workerError = 0;
  ASSERT_TRUE(os::GetExitCodeThread(worker, workerError));
  EXPECT_EQ(seenByWorker, os::kErrorSuccess);  // a new thread starts with none
  EXPECT_EQ(workerError, os::kErrorInvalidHandle);
  EXPECT_EQ(os::GetLastError(), os::kErrorGenFailure);
}

TEST_F(SimThreadsTest, ResetStopsAThreadThatStillWaits) {
  bool unwound = false;
  bool wokeNormally = false;
  os::Handle never = os::CreateEventA(true, false);
  os::Handle thread = StartSeamThread([&] {
    Unwound guard{&unwound};
    os::WaitForSingleObject(never, os::kInfinite);
    wokeNormally = true;
    return 0u;
  });
  os::Sleep(300);
  sim::ResetAll();
  EXPECT_TRUE(unwound);
  EXPECT_FALSE(wokeNormally);
  // A new machine: time 0, none of the old handles, and the test thread waits as before.
  EXPECT_EQ(sim::NowMs(), 0u);
  EXPECT_FALSE(sim::ThreadFactsOf(thread));
  EXPECT_FALSE(os::CloseHandle(never));
  os::Sleep(20);
  EXPECT_EQ(sim::NowMs(), 20u);
}

// A thread that reads the clock without ever waiting could never see it move; the machine stops
// the run with a message instead of hanging it. So does a machine on which every thread waits
// with no deadline.
class SimThreadsDeathTest : public SimThreadFixture {
 protected:
  void SetUp() override {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    SimThreadFixture::SetUp();
  }
};

TEST_F(SimThreadsDeathTest, AThreadSpinningOnTheClockIsReported) {
  EXPECT_DEATH(
      {
        os::Handle spinner = StartSeamThread([] {
          const uint32_t start = os::GetTickCount();
          while (os::GetTickCount() < start + 10) {
          }
          return 0u;
        });
        os::WaitForSingleObject(spinner, os::kInfinite);
      },
      "without ever waiting");
}

TEST_F(SimThreadsDeathTest, EveryThreadWaitingWithNoDeadlineIsReported) {
  EXPECT_DEATH(
      {
        os::Handle neverSet = os::CreateEventA(true, false);
        os::Handle waiter = StartSeamThread([neverSet] {
          os::WaitForSingleObject(neverSet, os::kInfinite);
          return 0u;
        });
        os::WaitForSingleObject(waiter, os::kInfinite);
      },
      "deadlock");
}

}  // namespace
