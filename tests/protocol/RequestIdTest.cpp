#include "protocol/Request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

// Only this file draws request ids, so that the first test sees the process's first id when the
// executable runs whole; ctest runs each test in a process of its own anyway.
TEST(RequestIdTest, FirstIdOfTheProcessIsOne) {
  EXPECT_EQ(Request::nextRequestId(), 1);
  EXPECT_EQ(Request::nextRequestId(), 2);
}

TEST(RequestIdTest, ThreadsDrawDistinctConsecutiveIds) {
  constexpr int kThreads = 8;
  constexpr int kIdsPerThread = 20000;
  const int before = Request::nextRequestId();
  std::vector<std::vector<int>> ids(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&ids, t] {
      ids[t].reserve(kIdsPerThread);
      for (int i = 0; i < kIdsPerThread; ++i) {
        ids[t].push_back(Request::nextRequestId());
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  std::vector<int> all;
  for (const std::vector<int>& perThread : ids) {
    EXPECT_TRUE(std::is_sorted(perThread.begin(), perThread.end()));
    all.insert(all.end(), perThread.begin(), perThread.end());
  }
  std::sort(all.begin(), all.end());
  ASSERT_EQ(all.size(), std::size_t(kThreads * kIdsPerThread));
  for (std::size_t i = 0; i < all.size(); ++i) {
    ASSERT_EQ(all[i], before + 1 + int(i));
  }
  EXPECT_EQ(Request::nextRequestId(), before + 1 + kThreads * kIdsPerThread);
}
