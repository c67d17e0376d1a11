// The one way components register their compiled-in resources: the set comes from a static library
// that nothing else refers to, is registered once however many threads ask first, and every caller
// can read its paths as soon as its call returns.
#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <latch>
#include <string>
#include <thread>

#include "core/prime/Resources.h"

QUELDA_RESOURCES(core_prime_resources_test);

// Take the set away again, as if nothing had registered it yet (the library's static initialiser
// registers it when the program loads, once the registration above has linked it in).
static void unregisterTestResources() { Q_CLEANUP_RESOURCE(core_prime_resources_test); }
static void registerTestResourcesDirectly() { Q_INIT_RESOURCE(core_prime_resources_test); }

namespace resources_test {
namespace {

const QString kGreetingPath = QStringLiteral(":/core_prime_resources_test/greeting.txt");
const std::string kGreeting = "registered before its first read\n";

std::string readGreeting() {
  QFile file(kGreetingPath);
  if (!file.open(QIODevice::ReadOnly)) return "(cannot open " + kGreetingPath.toStdString() + ")";
  return file.readAll().toStdString();
}

// Calls first from two threads released at once; each reads the set right after its call returns.
template <class Ensure>
std::pair<std::string, std::string> readFromTwoThreadsAfter(Ensure ensure) {
  std::latch start(2);
  std::string first;
  std::string second;
  auto caller = [&](std::string* read) {
    start.arrive_and_wait();
    ensure();
    *read = readGreeting();
  };
  std::thread a(caller, &first);
  std::thread b(caller, &second);
  a.join();
  b.join();
  return {first, second};
}

std::atomic<int> g_registrations{0};

int countedRegistration() {
  ++g_registrations;
  return ::qInitResources_core_prime_resources_test();
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unregisterTestResources();
    ASSERT_FALSE(QFile::exists(kGreetingPath));
  }
  void TearDown() override { registerTestResourcesDirectly(); }
};

TEST_F(ResourcesTest, TwoThreadsAskingFirstRegisterTheSetOnceAndBothReadIt) {
  const auto [first, second] = readFromTwoThreadsAfter([] { ensureResourcesRegistered<&countedRegistration>(); });
  EXPECT_EQ(g_registrations.load(), 1);
  EXPECT_EQ(first, kGreeting);
  EXPECT_EQ(second, kGreeting);

  ensureResourcesRegistered<&countedRegistration>();
  EXPECT_EQ(g_registrations.load(), 1);
}

// The component's own shape: the declared helper, first called from threads other than the main one.
TEST_F(ResourcesTest, TheDeclaredHelperRegistersBeforeTheFirstReadAndOnlyOnce) {
  const auto [first, second] = readFromTwoThreadsAfter([] { ensure_core_prime_resources_test_resources(); });
  EXPECT_EQ(first, kGreeting);
  EXPECT_EQ(second, kGreeting);

  // A later call finds the set registered and does not register it again: taken away, it stays away.
  unregisterTestResources();
  ensure_core_prime_resources_test_resources();
  EXPECT_FALSE(QFile::exists(kGreetingPath));
}

}  // namespace
}  // namespace resources_test
