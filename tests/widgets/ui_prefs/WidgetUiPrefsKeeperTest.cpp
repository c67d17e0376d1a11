/*
 * Checks how WidgetUiPrefsKeeper ties a window's geometry and state to the settings: it loads them
 * on the first show, then saves after a delay when the window moves, or at once when it is hidden,
 * closed or changes state. An event recorder shows the order of loads and saves and the group each
 * one used, while the stored values are read directly from QSettings. Tests trigger the save timer
 * by hand instead of waiting. Every test uses the same profile and, at first, the same sub key, so
 * the store is cleared around each one.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include "look/DpiInfo.h"
#include "widgets/ui_prefs/UiPrefs.h"
#include "widgets/ui_prefs/WidgetUiPrefsKeeper.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace widget_ui_prefs_keeper_test {

// Stands in for the 500 ms passing.
void fire(QTimer* timer) {
  // Shows that a save was really pending; without this check the timeout below would save even if
  // the move had never started the timer.
  ASSERT_TRUE(timer->isActive());
  // Stopped by hand, since emitting the signal does not end the countdown and a second timeout
  // would follow.
  timer->stop();
  // Called by name because the signal is private to QTimer and cannot be emitted from here
  // directly.
  QMetaObject::invokeMethod(timer, "timeout");
}

// The types of the events a keeper emits, with the store each names.
class EventRecorder {
 public:
  explicit EventRecorder(WidgetUiPrefsKeeper* keeper) {
    QObject::connect(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent, &m_context, [this](const UiPrefsEvent& event) {
      m_types << int(event.type());
      // The group is read while the event is being delivered, as the event is only passed by
      // reference and the sub key can change afterwards.
      m_groups << event.prefs()->groupPath();
    });
  }
  const QList<int>& types() const { return m_types; }
  const QStringList& groups() const { return m_groups; }
  bool isEmpty() const { return m_types.isEmpty(); }
  void clear() {
    m_types.clear();
    m_groups.clear();
  }

 private:
  QObject m_context;  // ends the connection with the recorder, though the window may outlive it
  QList<int> m_types;
  QStringList m_groups;
};

class WidgetUiPrefsKeeperTest : public testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override { QSettings().clear(); }

  static QRect usableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // Bypasses the keeper and UiPrefs, and always looks under the sub key Tool, even after a test
  // has switched the keeper to another one.
  static QVariant stored(const QString& key) { return QSettings().value("profile/alice/UiPrefs/Tool/" + key); }
};

TEST_F(WidgetUiPrefsKeeperTest, AWindowNeverShownWritesNothing) {
  {
    QWidget window;
    // Made with new and never deleted here: the window is its parent and deletes it.
    auto* keeper = new WidgetUiPrefsKeeper("alice", "Tool", &window);
    EXPECT_EQ(keeper->parent(), &window);
    window.resize(300, 300);
    window.move(10, 10);
    // Even an explicit save does nothing until something has been loaded, so a window that was
    // never shown cannot overwrite a stored place.
    keeper->saveStateAndGeometry();
    EXPECT_FALSE(keeper->isLoaded());
  }
  // Checked after the window is gone, so it also covers saving during destruction.
  EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(WidgetUiPrefsKeeperTest, TheFirstShowRestoresAndMovesAreWrittenOnceAfterTheLast) {
  const QRect area = usableArea();
  const QRect place(area.left() + 40, area.top() + 50, 360, 280);
  UiPrefs("alice", "Tool").setValue("geometry", place);

  QWidget window;
  auto* keeper = new WidgetUiPrefsKeeper("alice", "Tool", QSize(300, 200), QSize(200, 150), &window);
  EventRecorder events(keeper);
  window.show();
  EXPECT_EQ(window.geometry(), place);
  EXPECT_EQ(events.types(), QList<int>{UiPrefsEvent::Loaded});
  window.hide();
  window.show();
  EXPECT_EQ(events.types(), (QList<int>{UiPrefsEvent::Loaded, UiPrefsEvent::Saved}));  // only the hide saved
  events.clear();
  // Showing and hiding may have started the timer. It is stopped so that the moves below are what
  // starts it again.
  keeper->saveTimer()->stop();

  EXPECT_EQ(keeper->saveTimer()->interval(), 500);
  EXPECT_TRUE(keeper->saveTimer()->isSingleShot());
  // Five moves in a row write nothing by themselves; the single timeout then stores only the last
  // place, 10 * 5 = 50 to the right and 5 * 5 = 25 down.
  for (int step = 1; step <= 5; ++step) window.setGeometry(place.translated(10 * step, 5 * step));
  EXPECT_TRUE(events.isEmpty());
  fire(keeper->saveTimer());
  EXPECT_EQ(events.types(), QList<int>{UiPrefsEvent::Saved});
  EXPECT_EQ(stored("geometry").toRect(), place.translated(50, 25));
  EXPECT_EQ(stored("windowState").toInt(), 0);
}

TEST_F(WidgetUiPrefsKeeperTest, AMaximisedWindowKeepsItsNormalGeometry) {
  const QRect area = usableArea();
  const QRect normal(area.left() + 30, area.top() + 20, 330, 240);
  {
    QWidget window;
    auto* keeper = new WidgetUiPrefsKeeper("alice", "Tool", QSize(300, 200), QSize(200, 150), &window);
    window.show();
    window.setGeometry(normal);
    fire(keeper->saveTimer());
    window.setWindowState(Qt::WindowMaximized);
    // The value 2 is Qt::WindowMaximized. It is stored without the timer being fired, and the
    // geometry beside it stays the one from before maximising.
    EXPECT_EQ(stored("windowState").toInt(), 2);
    EXPECT_EQ(stored("geometry").toRect(), normal);
  }
  QWidget next;
  QList<QRect> geometryWhenStateRestored;
  auto* keeper = new WidgetUiPrefsKeeper("alice", "Tool", QSize(300, 200), QSize(200, 150), &next);
  // Notes the normal geometry at the moment Loaded is sent. The one-element list expected below
  // shows that there was one load and that the geometry was already in place by then.
  QObject::connect(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent, [&](const UiPrefsEvent& event) {
    if (event.type() == UiPrefsEvent::Loaded) geometryWhenStateRestored << next.normalGeometry();
  });
  next.show();
  EXPECT_EQ(geometryWhenStateRestored, QList<QRect>{normal});
  EXPECT_TRUE(next.windowState() & Qt::WindowMaximized);
}

TEST_F(WidgetUiPrefsKeeperTest, OnlyLastingStateBitsAreRestored) {
  // Has none of the three lowest bits, which are minimised, maximised and full screen, but does
  // have 8, Qt::WindowActive, and a run of higher bits. Nothing of it should come back.
  UiPrefs("alice", "Tool").setInt32("windowState", 0x7ff8);
  QWidget window;
  new WidgetUiPrefsKeeper("alice", "Tool", QSize(300, 200), QSize(200, 150), &window);
  window.show();
  // The active bit is masked out because showing the window may set it, whatever was stored.
  EXPECT_EQ(window.windowState() & ~Qt::WindowActive, Qt::WindowNoState);
}

TEST_F(WidgetUiPrefsKeeperTest, SizesAreClampedToWhatAWindowCanBe) {
  QWidget window;
  // On the stack here, although the window is its parent. Declared after the window, it is
  // destroyed first and leaves the parent's list of children before that is cleaned up.
  WidgetUiPrefsKeeper keeper("alice", "Tool", QSize(5000, 100), QSize(-1, -1), &window);
  const DpiInfo dpi(&window);
  // Each side is clamped by itself, in dip: 5000 x 100 becomes 3200 x 160, and 100 x 9000 becomes
  // 160 x 2000.
  EXPECT_EQ(keeper.ensureWindowSizeIsCorrect(dpi.dipToLogical(QSize(5000, 100))), dpi.dipToLogicalSize(3200, 160));
  EXPECT_EQ(keeper.ensureWindowSizeIsCorrect(dpi.dipToLogical(QSize(100, 9000))), dpi.dipToLogicalSize(160, 2000));
  EXPECT_EQ(keeper.ensureWindowSizeIsCorrect(QSize(400, 300)), QSize(400, 300));
  // The wide default is then fitted into the screen, centred.
  window.show();
  const QMargins frame = WidgetUtil::frameMargins(&window);
  // The frame has to fit as well, so the inside of the window is narrower than the usable area by
  // the left and right margins.
  EXPECT_EQ(window.width(), usableArea().width() - frame.left() - frame.right());
  EXPECT_EQ(window.height(), dpi.dipToLogicalY(160));
}

TEST_F(WidgetUiPrefsKeeperTest, ChangingTheSubKeySavesUnderTheOldOneAndLoadsTheNew) {
  const QRect area = usableArea();
  QWidget window;
  auto* keeper = new WidgetUiPrefsKeeper("alice", "Tool", QSize(300, 200), QSize(200, 150), &window);
  window.show();
  const QRect first(area.left() + 10, area.top() + 10, 320, 250);
  window.setGeometry(first);
  // Drops the pending save of the move, so the geometry found under Tool can only have been
  // written by setSubKey().
  keeper->saveTimer()->stop();

  EventRecorder events(keeper);
  // Set before the switch, because the new sub key has nothing stored and its load falls back to
  // this size, centred.
  keeper->setDefaultSizeInDip(QSize(240, 180));
  keeper->setSubKey("Wide");
  EXPECT_EQ(events.types(), (QList<int>{UiPrefsEvent::Saved, UiPrefsEvent::Loaded}));
  EXPECT_EQ(events.groups(), (QStringList{"profile/alice/UiPrefs/Tool", "profile/alice/UiPrefs/Wide"}));
  EXPECT_EQ(stored("geometry").toRect(), first);
  const QSize defaultSize = DpiInfo(&window).dipToLogical(QSize(240, 180));
  EXPECT_EQ(window.geometry(), QRect(area.left() + (area.width() - defaultSize.width()) / 2,
                                     area.top() + (area.height() - defaultSize.height()) / 2, defaultSize.width(),
                                     defaultSize.height()));
  keeper->setSubKey("Tool");
  EXPECT_EQ(window.geometry(), first);
  events.clear();
  // Setting the key already in use neither saves nor loads.
  keeper->setSubKey("Tool");
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(WidgetUiPrefsKeeperTest, CloseAndHideSaveAtOnce) {
  const QRect area = usableArea();
  QWidget window;
  auto* keeper = new WidgetUiPrefsKeeper("alice", "Tool", QSize(300, 200), QSize(200, 150), &window);
  window.show();
  window.setGeometry(area.left() + 60, area.top() + 70, 300, 220);
  // No timer is fired here, so the move made just before must be written by closing itself.
  window.close();
  EXPECT_EQ(stored("geometry").toRect(), QRect(area.left() + 60, area.top() + 70, 300, 220));
  EXPECT_TRUE(keeper->isLoaded());
}

}  // namespace widget_ui_prefs_keeper_test
