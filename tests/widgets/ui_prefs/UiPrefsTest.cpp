/*
 * Checks how UiPrefs maps names to settings groups, reads and writes typed values, and saves and
 * restores window geometry. The tests write through one UiPrefs object and read back through
 * another, or straight from QSettings, so the key layout is checked along with the values. Size
 * correction and window placement are tested as plain calculations on fixed numbers, while the
 * load tests use the real primary screen and work out the expected place from its available area.
 * The tests share the application's default settings store, so it must be emptied around each of
 * them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "look/DpiInfo.h"
#include "support/LogCapture.h"
#include "widgets/ui_prefs/UiPrefs.h"

namespace ui_prefs_test {

// Clears the store before and after each test: before, because an interrupted run may have left
// values behind, and after, so that nothing stays for the next test.
class UiPrefsTest : public testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override { QSettings().clear(); }

  // The part of the primary screen left over by docks, task bars and menu bars. Expected positions
  // are computed from it because its size depends on the machine.
  static QRect usableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

// One name gives a group under common, a name and a sub key give one under profile. An empty sub
// key adds no trailing slash, and an empty single name ends at UiPrefs.
TEST_F(UiPrefsTest, ApplicationAndProfilePreferencesLiveInTheirOwnGroups) {
  EXPECT_EQ(UiPrefs("MainWindow").groupPath(), "common/UiPrefs/MainWindow");
  EXPECT_EQ(UiPrefs(QString(), QString()).groupPath(), "common/UiPrefs");
  EXPECT_EQ(UiPrefs("alice", "Search").groupPath(), "profile/alice/UiPrefs/Search");
  EXPECT_EQ(UiPrefs("alice", QString()).groupPath(), "profile/alice/UiPrefs");

  UiPrefs("MainWindow").setInt32("windowState", 2);
  UiPrefs("alice", "Search").setString("column", "name");
  // Reads with full paths and without UiPrefs, so a wrong group cannot cancel out between writing
  // and reading.
  QSettings settings;
  EXPECT_EQ(settings.value("common/UiPrefs/MainWindow/windowState").toInt(), 2);
  EXPECT_EQ(settings.value("profile/alice/UiPrefs/Search/column").toString(), "name");
  EXPECT_FALSE(settings.contains("common/UiPrefs/Search/column"));
}

TEST_F(UiPrefsTest, TypedValuesRoundTripAndFallBackToTheDefaultOnlyWhenAbsent) {
  const UiPrefs prefs("bob", "Typed");
  // Nothing is stored yet. The defaults differ from the zero or empty value of their type, so
  // returning such a value by mistake would be noticed.
  EXPECT_TRUE(prefs.getBool("b", true));
  EXPECT_EQ(prefs.getInt32("i", 7), 7);
  EXPECT_EQ(prefs.getInt64("l", -8), -8);
  EXPECT_EQ(prefs.getString("s", "x"), "x");
  EXPECT_EQ(prefs.getByteArray("a", "y"), "y");
  EXPECT_EQ(prefs.getValue("v", 3.5).toDouble(), 3.5);

  prefs.setBool("b", false);
  prefs.setInt32("i", -12);
  // Needs more than 32 bits, so a detour through a 32-bit integer would lose it.
  prefs.setInt64("l", Q_INT64_C(1) << 40);
  prefs.setString("s", "text");
  // The length is given because the array starts with a zero byte; without it the constructor
  // would stop there and store an empty array.
  prefs.setByteArray("a", QByteArray("\x00\xff", 2));
  prefs.setValue("v", QSize(3, 4));
  const UiPrefs again("bob", "Typed");
  // The default is the opposite of the stored value, so this passes only if the stored false is
  // really read.
  EXPECT_FALSE(again.getBool("b", true));
  EXPECT_EQ(again.getInt32("i", 0), -12);
  EXPECT_EQ(again.getInt64("l", 0), Q_INT64_C(1) << 40);
  EXPECT_EQ(again.getString("s", QString()), "text");
  EXPECT_EQ(again.getByteArray("a", QByteArray()), QByteArray("\x00\xff", 2));
  EXPECT_EQ(again.getValue("v", QVariant()).toSize(), QSize(3, 4));

  // A stored value of another type converts as QVariant does, not to the default.
  prefs.setString("i", "not a number");
  // The key exists, so the default 7 is not used; QVariant turns a text that is no number into 0.
  EXPECT_EQ(prefs.getInt32("i", 7), 0);
}

TEST_F(UiPrefsTest, SizesAreMadeConsistent) {
  const DpiInfo dpi;
  struct Case {
    QSize defaultSize, minimumSize, expectedDefault, expectedMinimum;
  };
  // A size with a negative side is replaced as a whole: the minimum {-1, 10} becomes 320 x 200 and
  // loses its 10, and the default {-1, 400} becomes the minimum 100 x 100 and loses its 400. Two
  // valid sizes are compared side by side, so {50, 400} only has its width raised to 100.
  const Case cases[] = {
      {{-1, -1}, {-1, -1}, {320, 200}, {320, 200}},
      {{500, 400}, {-1, 10}, {500, 400}, {320, 200}},
      {{-1, 400}, {100, 100}, {100, 100}, {100, 100}},
      {{50, 400}, {100, 100}, {100, 400}, {100, 100}},
  };
  for (const Case& c : cases) {
    // The function changes both sizes in place, so it works on copies and the row keeps its input
    // for the failure message.
    QSize defaultSize = c.defaultSize;
    QSize minimumSize = c.minimumSize;
    UiPrefs::ensureSizeConsistency(dpi, &defaultSize, &minimumSize);
    EXPECT_EQ(defaultSize, c.expectedDefault) << c.defaultSize.width() << "x" << c.defaultSize.height();
    EXPECT_EQ(minimumSize, c.expectedMinimum);
  }
}

TEST_F(UiPrefsTest, PlacementKeepsWindowsOnScreensThatExist) {
  const QList<QRect> oneScreen{QRect(0, 0, 1440, 900)};
  // The top 25 pixels are taken, as by a menu bar, leaving 900 - 25 = 875. The second screen below
  // is usable in full.
  const QList<QRect> oneUsable{QRect(0, 25, 1440, 875)};
  const QList<QRect> twoScreens{QRect(0, 0, 1440, 900), QRect(1440, 0, 1920, 1080)};
  const QList<QRect> twoUsable{QRect(0, 25, 1440, 875), QRect(1440, 0, 1920, 1080)};
  const QSize minimum(320, 200);
  struct Case {
    const char* name;
    QRect stored;
    QSize defaultSize;
    bool twoScreensAttached;
    QRect expected;
    int expectedScreen;
  };
  // Centring halves the free space of the usable area with integer division: for 800 x 600 that is
  // (1440 - 800) / 2 = 320 across and (875 - 600) / 2 = 137 down, added to the top at 25. A window
  // partly on a screen is only pushed back: its right edge at 1000 + 600 is 160 too far, so left
  // becomes 840.
  const Case cases[] = {
      {"nothing stored: centred", QRect(), QSize(800, 600), false, QRect(320, 25 + 137, 800, 600), 0},
      {"on a detached second screen: centred on the primary", QRect(2000, 100, 900, 700), QSize(800, 600), false,
       QRect(270, 25 + 87, 900, 700), 0},
      {"larger than the primary: shrunk and centred", QRect(2000, 100, 1800, 1000), QSize(800, 600), false,
       QRect(0, 25, 1440, 875), 0},
      {"far outside every screen", QRect(-100000, 900000, 500, 400), QSize(800, 600), false,
       QRect(470, 25 + 237, 500, 400), 0},
      {"on the attached second screen: kept", QRect(2000, 100, 900, 700), QSize(800, 600), true,
       QRect(2000, 100, 900, 700), 1},
      {"partly off the right edge: moved left, size kept", QRect(1000, 300, 600, 400), QSize(800, 600), false,
       QRect(840, 300, 600, 400), 0},
      {"under the menu bar: moved down", QRect(100, 5, 600, 400), QSize(800, 600), false, QRect(100, 25, 600, 400),
       0},
      {"smaller than the minimum: grown from its top left", QRect(100, 100, 50, 20), QSize(800, 600), false,
       QRect(100, 100, 320, 200), 0},
  };
  for (const Case& c : cases) {
    // The last argument is the index of the primary screen, the one used when the stored rectangle
    // lies on none of the screens.
    const UiPrefs::Placement placement =
        UiPrefs::placeWindow(c.stored, c.defaultSize, minimum, c.twoScreensAttached ? twoScreens : oneScreen,
                             c.twoScreensAttached ? twoUsable : oneUsable, 0);
    EXPECT_EQ(placement.geometry, c.expected) << c.name;
    EXPECT_EQ(placement.screenIndex, c.expectedScreen) << c.name;
  }
}

TEST_F(UiPrefsTest, AStoredGeometryIsRestoredOnTheScreen) {
  const UiPrefs prefs("Window");
  QWidget window;
  const QRect area = usableArea();
  // Lies inside the usable area, provided that is large enough, so loading has no reason to move
  // or shrink it.
  const QRect stored(area.left() + 20, area.top() + 30, 400, 300);
  window.setGeometry(stored);
  prefs.saveWindowGeometry(&window);
  EXPECT_EQ(QSettings().value("common/UiPrefs/Window/geometry").toRect(), stored);

  QWidget restored;
  // The default size differs from the stored 400 x 300, so falling back to it would fail the
  // comparison.
  prefs.loadWindowGeometry(QSize(200, 200), QSize(100, 100), &restored);
  EXPECT_EQ(restored.geometry(), stored);
}

TEST_F(UiPrefsTest, AGeometryOffEveryScreenOrUnreadableLandsCentredOnThePrimaryScreen) {
  const QRect area = usableArea();
  const UiPrefs prefs("Lost");
  struct Case {
    const char* name;
    std::function<void()> store;
    QSize expectedSize;
  };
  // New random bytes on every run; whatever they are, they must not be taken for a rectangle.
  QByteArray garbage(64, '\0');
  for (char& byte : garbage) byte = char(QRandomGenerator::global()->bounded(256));
  // The rows overwrite the same key in turn. A real rectangle off the screens keeps its size, or
  // is cut to the usable area if larger, whereas a value that is no rectangle gives way to the
  // default 500 x 350.
  const Case cases[] = {
      {"far outside", [&] { prefs.setValue("geometry", QRect(50000, -70000, 420, 310)); }, QSize(420, 310)},
      {"far outside and huge", [&] { prefs.setValue("geometry", QRect(-900000, 5, 100000, 100000)); },
       area.size()},
      {"garbage bytes", [&] { prefs.setByteArray("geometry", garbage); }, QSize(500, 350)},
      {"a text", [&] { prefs.setString("geometry", "@Rect(1 2"); }, QSize(500, 350)},
      {"a number", [&] { prefs.setInt32("geometry", 12); }, QSize(500, 350)},
  };
  for (const Case& c : cases) {
    c.store();
    QWidget window;
    prefs.loadWindowGeometry(QSize(500, 350), QSize(100, 100), &window);
    const QRect expected(area.left() + (area.width() - c.expectedSize.width()) / 2,
                         area.top() + (area.height() - c.expectedSize.height()) / 2, c.expectedSize.width(),
                         c.expectedSize.height());
    EXPECT_EQ(window.geometry(), expected) << c.name;
  }
}

TEST_F(UiPrefsTest, GarbageWrittenIntoTheSettingsFileReadsAsNothingStored) {
  const QString path = QSettings().fileName();
  {
    // The inner block ends the life of the file object, which closes it, so the bytes are on disk
    // before UiPrefs reads them.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[common]\nUiPrefs\\Raw\\geometry=@Rect(\xff\xfe 12 \x01\n\x00\x07@ByteArray(\nUiPrefs\\Raw\\windowState=@@@\n",
               80);
  }
  const QRect area = usableArea();
  QWidget window;
  UiPrefs("Raw").loadWindowGeometry(QSize(300, 200), QSize(100, 100), &window);
  EXPECT_EQ(window.geometry(), QRect(area.left() + (area.width() - 300) / 2, area.top() + (area.height() - 200) / 2,
                                     300, 200));
  EXPECT_EQ(UiPrefs("Raw").getInt32("windowState", 0), 0);
}

TEST_F(UiPrefsTest, NothingHappensForAWidgetThatIsNotAWindow) {
  QWidget window;
  // Having a parent and no window flag, it is not a window, so geometry on a screen has no meaning
  // for it.
  QWidget child(&window);
  child.setGeometry(1, 2, 30, 40);
  const UiPrefs prefs("Child");
  LogCapture log;
  prefs.saveWindowGeometry(&child);
  prefs.loadWindowGeometry(&child);
  prefs.loadWindowGeometry(QSize(10, 10), QSize(5, 5), &child);
  // One message for each of the three calls; the checks after it show that nothing was stored and
  // the child did not move.
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Window expected", "Window expected", "Window expected"}));
  EXPECT_FALSE(QSettings().contains("common/UiPrefs/Child/geometry"));
  EXPECT_EQ(child.geometry(), QRect(1, 2, 30, 40));
}

TEST_F(UiPrefsTest, TheOneArgumentLoadUsesTheWindowsSizeHints) {
  QWidget window;
  window.setMinimumSize(260, 180);
  const QRect area = usableArea();
  UiPrefs("Hinted").loadWindowGeometry(&window);
  // A plain widget has no size hint: the default becomes the minimum of 320 x 200 dip.
  QSize defaultSize(-1, -1);
  // The expected size goes through the same correction as in the load, at the window's own DPI, so
  // the test does not depend on the screen's scaling.
  QSize minimumSize = window.minimumSizeHint();
  UiPrefs::ensureSizeConsistency(DpiInfo(&window), &defaultSize, &minimumSize);
  // Qt never makes a window smaller than its minimum size, so the larger of the two sizes counts
  // on each side.
  EXPECT_EQ(window.size(), defaultSize.expandedTo(window.minimumSize()));
  EXPECT_TRUE(area.contains(window.geometry()));
}

}  // namespace ui_prefs_test
