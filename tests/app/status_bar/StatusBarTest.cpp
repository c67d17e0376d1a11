// The status bar of a profile against the protocol peer: the state label follows the connection
// through its states, and the traffic graph drawn on the thread pool is the same picture as the
// one drawn at once on the GUI thread, in each of its three layouts.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThreadPool>

#include <memory>

#include "ViewContextFixture.h"
#include "app/status_bar/StatusBar.h"
#include "app/status_bar/impl/DrawNetworkTrafficGraphTask.h"
#include "app/status_bar/impl/NetworkTrafficWidget.h"
#include "app/status_bar/impl/StatusBarImpl.h"
#include "app/status_bar/impl/StatusBarParts.h"
#include "network/NetworkState.h"
#include "config/Profile.h"
#include "support/DisplayLanguage.h"
#include "support/Screenshot.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace status_bar_test {
namespace {

using status_bar_impl::DrawNetworkTrafficGraphTask;
using status_bar_impl::NetworkTrafficWidget;
using status_bar_impl::StatusBarImpl;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

QList<qint64> rampTimeline(qint64 step, int count) {
  QList<qint64> values;
  for (int i = 0; i < count; ++i) values.append(step * (i % 17));
  return values;
}

NetworkTrafficStats sampleStats() {
  return NetworkTrafficStats(100, rampTimeline(1000, 100), rampTimeline(40000, 100), rampTimeline(300, 60),
                             QList<qint64>{});
}

QImage drawOnPool(const NetworkTrafficStats& stats, const QSize& size) {
  auto* task = new DrawNetworkTrafficGraphTask(stats, size, false);
  QImage drawn;
  QObject::connect(task, &DrawNetworkTrafficGraphTask::done, task, [&drawn](const QImage& image) { drawn = image; },
                   Qt::QueuedConnection);
  QSignalSpy spy(task, &DrawNetworkTrafficGraphTask::done);
  QThreadPool::globalInstance()->start(task);
  // The pool may finish before the wait begins.
  EXPECT_TRUE(!spy.isEmpty() || spy.wait(5000));
  nextTurns();
  return drawn;
}

class StatusBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_util_test::testProfile();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
  }

  void TearDown() override {
    for (ToolWidget* tool : stack->mainWindow()->findChildren<ToolWidget*>()) delete tool;
    nextTurns();
    stack.reset();
    peer.reset();
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

TEST_F(StatusBarTest, StateLabelNamesEveryStateTheConnectionPassesThrough) {
  std::unique_ptr<StatusBar> bar(StatusBar::createImpl(stack->viewContext, nullptr));
  auto* label = static_cast<StatusBarImpl*>(bar.get())->statusBarWidget()->stateLabel();
  EXPECT_EQ(label->text(), QStringLiteral("Offline"));

  const QMap<NetworkState::Value, QString> expected = {
      {NetworkState::Offline, QStringLiteral("Offline")},
      {NetworkState::ServerUnreachable, QStringLiteral("Server Is Unreachable")},
      {NetworkState::Connecting, QStringLiteral("Connecting\u2026")},
      {NetworkState::Authenticating, QStringLiteral("Authenticating\u2026")},
      {NetworkState::LoggedIn, QStringLiteral("Is Logged In")},
      {NetworkState::LoggingOut, QStringLiteral("Logging Out\u2026")},
  };
  QList<NetworkState::Value> seen;
  // Connected after the label, so the label has already followed when this runs.
  QObject::connect(stack->network(), &Network::networkStateChanged, label, [&] {
    const NetworkState::Value state = stack->network()->networkState().value();
    seen.append(state);
    EXPECT_EQ(label->text(), expected.value(state)) << NetworkState(state).name().toStdString();
  });
  ASSERT_TRUE(stack->loginAndSync());
  stack->network()->logout();
  ASSERT_TRUE(waitUntil([&] { return stack->network()->networkState() == NetworkState::Offline; }));
  EXPECT_TRUE(seen.contains(NetworkState::Connecting));
  EXPECT_TRUE(seen.contains(NetworkState::Authenticating));
  EXPECT_TRUE(seen.contains(NetworkState::LoggedIn));
  EXPECT_TRUE(seen.contains(NetworkState::LoggingOut));
  EXPECT_EQ(label->text(), QStringLiteral("Offline"));

}

TEST_F(StatusBarTest, GraphDrawnOnThePoolEqualsTheSynchronousDrawingInEveryLayout) {
  const struct {
    const char* name;
    QSize size;
  } layouts[] = {{"row", QSize(120, 12)}, {"column", QSize(90, 300)}, {"two_by_two", QSize(320, 200)}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const QImage synchronous = DrawNetworkTrafficGraphTask(sampleStats(), layout.size, false).drawStatsGraphImage();
    const QImage pooled = drawOnPool(sampleStats(), layout.size);
    ASSERT_EQ(pooled.size(), layout.size);
    EXPECT_TRUE(pooled == synchronous);
    writeScreenshot(pooled, QStringLiteral("status_bar_traffic_%1").arg(QLatin1String(layout.name)));
  }
}

TEST_F(StatusBarTest, GraphSharesOneScaleAndSeparatesItsTiles) {
  const QColor background = QColor::fromRgb(0xF8F8F0);
  const QColor graph = QColor::fromRgb(0x80B080);
  // Rates far above 2^31 / h bytes per second: the newest TCP sent value is the common maximum,
  // so its area reaches the top at the right edge of the first tile.
  const qint64 huge = qint64(1) << 40;
  const NetworkTrafficStats stats(100, {0, huge, huge, huge, huge}, {huge / 2}, {}, {});
  const QImage image = DrawNetworkTrafficGraphTask(stats, QSize(400, 400), false).drawStatsGraphImage();
  EXPECT_EQ(image.pixelColor(196, 2), graph);     // TCP sent, newest values, at the top
  EXPECT_EQ(image.pixelColor(397, 150), graph);   // TCP received, half of the maximum
  EXPECT_EQ(image.pixelColor(397, 90), background);
  EXPECT_EQ(image.pixelColor(100, 200), graph);   // the centre cross
  EXPECT_EQ(image.pixelColor(200, 300), graph);

  // No traffic at all: background tiles with their grid, no areas.
  const QImage empty = DrawNetworkTrafficGraphTask(NetworkTrafficStats(), QSize(120, 12), true).drawStatsGraphImage();
  EXPECT_EQ(empty.pixelColor(20, 10), QColor::fromRgb(0x203030));
  EXPECT_EQ(empty.pixelColor(30, 6), QColor::fromRgb(0x306030));  // the row separators
  EXPECT_EQ(empty.pixelColor(60, 6), QColor::fromRgb(0x306030));
  EXPECT_TRUE(DrawNetworkTrafficGraphTask(stats, QSize(0, 10), false).drawStatsGraphImage().isNull());
}

TEST_F(StatusBarTest, WidgetTakesThePooledImageAndOneLargeWindowOpensPerProfile) {
  NetworkTrafficWidget widget(stack->viewContext, nullptr);
  widget.resize(120, 12);
  widget.show();
  nextTurns();
  const QImage resized = widget.graphImage();
  ASSERT_EQ(resized.size(), QSize(120, 12));
  widget.onNetworkTrafficStatsChanged();
  QThreadPool::globalInstance()->waitForDone(5000);
  nextTurns();
  EXPECT_TRUE(widget.graphImage() == resized);

  NetworkTrafficWidget::popup(stack->viewContext);
  NetworkTrafficWidget::popup(stack->viewContext);
  nextTurns();
  int open = 0;
  for (ToolWidget* tool : stack->mainWindow()->findChildren<ToolWidget*>()) {
    if (tool->toolWidgetKey().toolWidgetName() == QStringLiteral("NetworkTrafficWidget")) ++open;
  }
  EXPECT_EQ(open, 1);
}

// The large window's title is the profile's name and " - Network Traffic" in every language.
TEST_F(StatusBarTest, TheTrafficWindowsTitleStaysEnglish) {
  const QString profileName = stack->viewContext->profile()->profileName();
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    NetworkTrafficWidget::popup(stack->viewContext);
    nextTurns();
    QList<ToolWidget*> windows;
    for (ToolWidget* tool : stack->mainWindow()->findChildren<ToolWidget*>()) {
      if (tool->toolWidgetKey().toolWidgetName() == QStringLiteral("NetworkTrafficWidget")) windows.append(tool);
    }
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->centralWidget()->windowTitle(), profileName + " - Network Traffic") << int(language);
    delete windows.first();
    nextTurns();
  }
}

}  // namespace
}  // namespace status_bar_test
