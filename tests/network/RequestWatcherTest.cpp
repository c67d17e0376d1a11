// The watcher of one request, the duplicate detector and the queue of requests made while offline.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "ManualTime.h"
#include "NetworkTestSupport.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/RequestInfo.h"
#include "network/RequestWatcher.h"
#include "network/impl/DuplicateRequestDetector.h"
#include "network/impl/NetworkImpl.h"
#include "network/impl/PendingRequestWatcherQueue.h"
#include "protocol/PingTimesRequest.h"
#include "model_types/PingTimes.h"
#include "protocol/PingTimesResponse.h"
#include "protocol/UserIntercomSummariesRequest.h"
#include "protocol/UserIntercomSummaryUpdatedEvent.h"
#include "support/LogCapture.h"

using network_impl::DuplicateRequestDetector;
using network_impl::NetworkImpl;
using network_impl::PendingRequestWatcherQueue;

// Gives each test an offline network on a manual clock, with its pins in a temporary directory.
// Members are destroyed in reverse order, so the network goes first, while the needs it was given,
// the clock and the directory still exist; keep it declared last.
class RequestWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    needs = std::make_unique<TestNetworkNeeds>(dir.filePath(QStringLiteral("pins.ini")));
    // The cast is unchecked and relies on createImpl making a NetworkImpl. Tests need that type to
    // hand it to the queue and the watchers.
    network.reset(static_cast<NetworkImpl*>(Network::createImpl(needs.get(), nullptr)));
  }

  QTemporaryDir dir;
  ManualTime time;
  std::unique_ptr<TestNetworkNeeds> needs;
  std::unique_ptr<NetworkImpl> network;
};

TEST_F(RequestWatcherTest, DeliversOnlyTheResponseWithItsRequestIdAndThenGoes) {
  const PingTimesRequest request(Request::nextRequestId(), 3);
  QPointer<RequestWatcher> watcher = network->sendWatchedRequest(request);
  QSignalSpy response(watcher.data(), &RequestWatcher::response);

  // Messages are emitted by hand in place of a server. A response with a neighbouring id and an
  // event of another type must both pass the watcher by.
  emit network->networkMessage(PingTimesResponse(request.requestId() + 1, PingTimes()));
  emit network->networkMessage(UserIntercomSummaryUpdatedEvent());
  EXPECT_EQ(response.size(), 0);
  emit network->networkMessage(PingTimesResponse(request.requestId(), PingTimes()));
  // The second matching response arrives before the event loop has turned. It must not be
  // delivered again, even if the watcher object still exists at this point.
  emit network->networkMessage(PingTimesResponse(request.requestId(), PingTimes()));
  EXPECT_EQ(response.size(), 1);
  ASSERT_TRUE(waitUntil([&] { return watcher.isNull(); }));
}

TEST_F(RequestWatcherTest, EndsAfterThirtySecondsWithoutResponse) {
  QPointer<RequestWatcher> watcher = network->sendWatchedRequest(PingTimesRequest(Request::nextRequestId(), 3));
  time.advance(RequestWatcher::LifetimeMillis - 1000);
  // Runs deletions that are already posted, so a watcher that ended too early would be gone before
  // the check. The two steps together reach 100 ms past its lifetime.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(watcher.isNull());
  time.advance(1100);
  ASSERT_TRUE(waitUntil([&] { return watcher.isNull(); }));
}

TEST_F(RequestWatcherTest, ANullSourceBehavesAsAWatchedRequest) {
  // Both requests carry the same type and argument at the same moment, which would make the second
  // a duplicate if a null source took part in the detection.
  RequestWatcher* first = network->sendUserTriggeredRequest(PingTimesRequest(Request::nextRequestId(), 3), nullptr);
  RequestWatcher* second = network->sendUserTriggeredRequest(PingTimesRequest(Request::nextRequestId(), 3), nullptr);
  EXPECT_FALSE(first->isRequestCanceledDueToDuplication());
  EXPECT_FALSE(second->isRequestCanceledDueToDuplication());
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
}

TEST_F(RequestWatcherTest, DuplicateDetectionComparesTypeAndArgumentsWithinFiveSeconds) {
  struct Step {
    // Counted from the step before, not from the start of the case.
    qint64 afterMillis;
    int argument;  // 0: another request type
    bool isDuplicate;
  };
  struct Case {
    const char* name;
    QList<Step> steps;
  };
  // Two rules show in the table. A request is compared with the latest one only, so in "A B A" the
  // second A is new. A repetition restarts the five seconds: the last one in "every repetition"
  // comes 12 s after the first request but 4 s after its predecessor, and still counts.
  const QList<Case> cases = {
      {"same after 4.9 s", {{0, 7, false}, {4900, 7, true}}},
      {"same after 5.1 s", {{0, 7, false}, {5100, 7, false}}},
      {"A B A", {{0, 7, false}, {100, 8, false}, {100, 7, false}}},
      {"every repetition within 5 s", {{0, 7, false}, {4000, 7, true}, {4000, 7, true}, {4000, 7, true}}},
      {"another type between", {{0, 7, false}, {100, 0, false}, {100, 7, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DuplicateRequestDetector detector;
    for (const Step& step : c.steps) {
      time.advance(step.afterMillis);
      // Every step takes a fresh id, so a detector that compared ids would never find a duplicate.
      const int id = Request::nextRequestId();
      const bool isDuplicate = step.argument == 0 ? detector.checkForDuplication(UserIntercomSummariesRequest(id))
                                                  : detector.checkForDuplication(PingTimesRequest(id, step.argument));
      EXPECT_EQ(isDuplicate, step.isDuplicate) << "after " << step.afterMillis;
    }
  }
}

TEST_F(RequestWatcherTest, QueuedRequestsGoOutInOrderBeforeOtherReceiversOfTheLogin) {
  // The queue must exist before the test connects its own receiver below: Qt calls directly
  // connected receivers in the order of connection, and that order is what the test checks.
  auto* queue = new PendingRequestWatcherQueue(network.get());
  QList<RequestWatcher*> watchers;
  for (int count : {1, 2, 3}) {
    watchers.append(new RequestWatcher(PingTimesRequest(Request::nextRequestId(), count), nullptr, network.get()));
    queue->append(watchers.last());
  }
  // A watcher that ended before the login is never sent.
  delete watchers.takeAt(1);
  EXPECT_EQ(queue->size(), 2);

  // Capturing starts just before the login signal, so the warnings counted are those of the sends
  // it sets off.
  LogCapture log;
  bool queueEmptyWhenOthersHeard = false;
  QObject::connect(network.get(), &Network::loginStatusChanged, network.get(),
                   [&] { queueEmptyWhenOthersHeard = queue->size() == 0; });
  emit network->loginStatusChanged(true);
  EXPECT_TRUE(queueEmptyWhenOthersHeard);
  // Not logged in for real, so each request shows up as a refused send, in order.
  const QStringList warnings = log.messages(QtWarningMsg);
  ASSERT_EQ(warnings.size(), 2);
  EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("m_maxPingTimesCount=1")));
  EXPECT_TRUE(warnings.at(1).contains(QStringLiteral("m_maxPingTimesCount=3")));
}

TEST_F(RequestWatcherTest, RequestInfoHoldsItsIdAndTheTimeOfItsMaking) {
  EXPECT_TRUE(RequestInfo().isNull());
  EXPECT_EQ(RequestInfo().requestId(), 0);
  EXPECT_EQ(RequestInfo().time(), 0);
  const RequestInfo info(7);
  EXPECT_FALSE(info.isNull());
  EXPECT_EQ(info.requestId(), 7);
  // Exact equality works because the manual clock stands still between the making and the check.
  EXPECT_EQ(info.time(), time.monotonicNow());
}
