// The main window's icon in the system tray, on the xcb platform inside an X server of the test's
// own where a tray of the test's own docks it: clicks of the X server's pointer on the docked icon
// show and hide the window and open its menu, and closing or minimising the window hides it into
// the tray as the general settings say. Offscreen there is no tray, so none of this can happen.
#include <QMenu>
#include <QSystemTrayIcon>

#include <memory>

#include "FakeSystemTray.h"
#include "ShellTestSupport.h"
#include "support/ChildOnlyCases.h"
#include "support/SealedEnvironment.h"
#include "support/XvfbServer.h"
#include "view_util/GeneralConfig.h"

namespace shell_test {
namespace {

const char* const kTrayChild = "QUELDA_TRAY_SHELL_CHILD";
// Run by TrayShellOnX11 below, in a child inside the X server.
const ChildOnlyCases kTrayCases("TrayShellTest.*", kTrayChild);

// The tray icon's menu once it is open (it opens a turn after the click).
QMenu* openTrayMenu() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* menu = qobject_cast<QMenu*>(widget);
    if (menu && menu->isVisible() && menu->inherits("ContextMenuBase")) return menu;
  }
  return nullptr;
}

QStringList trayMenuRows(const QMenu* menu) {
  QStringList rows;
  for (QAction* action : menu->actions()) rows.append(action->isSeparator() ? QStringLiteral("—") : action->text());
  return rows;
}

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
 public:
  EventCounter(QWidget* widget, QEvent::Type type) : m_widget(widget), m_type(type) { widget->installEventFilter(this); }
  ~EventCounter() override {
    if (m_widget) m_widget->removeEventFilter(this);
  }
  int count() const { return m_count; }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == m_type) ++m_count;
    return false;
  }

 private:
  QPointer<QWidget> m_widget;
  QEvent::Type m_type;
  int m_count = 0;
};

void clickTrayMenuRow(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
  }
  ADD_FAILURE() << "no row " << text.toStdString();
}

class TrayShellTest : public ShellFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "runs inside TrayShellOnX11";
    // One tray for the whole run, as a desktop has: the client follows a tray that goes away by
    // taking its icons down.
    static FakeSystemTray* const sharedTray = [] {
      auto* started = new FakeSystemTray;
      QString why;
      if (!started->start(&why)) ADD_FAILURE() << why.toStdString();
      return started;
    }();
    tray = sharedTray;
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    ShellFixture::SetUp();
  }

  // The real window with its icon docked in the tray and shown on the screen.
  void openWindowWithDockedIcon() {
    openMainWindow();
    ASSERT_TRUE(window->hasSystemTray());
    QWidget* icon = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QStringLiteral("QSystemTrayIconSys")) icon = widget;
    }
    ASSERT_NE(icon, nullptr) << "Qt's icon window of the X11 tray";
    ASSERT_TRUE(waitUntil([&] { return tray->serveDockRequests() && tray->icon() == icon->winId(); }));
    ASSERT_TRUE(waitUntil([&] { return tray->isIconViewable(); }));
    iconMoves = std::make_unique<EventCounter>(icon, QEvent::MouseMove);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
  }

  // A click of the X server's pointer on the docked icon, once the client has seen the pointer
  // arrive there.
  void clickIcon(int button) {
    const int moves = iconMoves->count();
    tray->pointAtIcon();
    ASSERT_TRUE(waitUntil([&] { return iconMoves->count() > moves; }));
    tray->click(button);
  }

  void setGeneral(const std::function<void(GeneralConfig&)>& change) {
    GeneralConfig general = GeneralConfig::getFrom(config.get());
    change(general);
    general.saveTo(config.get());
    nextTurns();
  }

  FakeSystemTray* tray = nullptr;
  std::unique_ptr<EventCounter> iconMoves;
};

TEST_F(TrayShellTest, AClickOnTheIconHidesTheShownWindowAndShowsTheHiddenOne) {
  openWindowWithDockedIcon();
  clickIcon(1);
  ASSERT_TRUE(waitUntil([this] { return !window->isVisible(); }));
  clickIcon(1);
  ASSERT_TRUE(waitUntil([this] { return window->isVisible() && !window->isMinimized(); }));
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
}

TEST_F(TrayShellTest, TheIconsMenuShowsAndHidesTheWindowAndQuits) {
  openWindowWithDockedIcon();
  clickIcon(3);
  QMenu* menu = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (menu = openTrayMenu()) != nullptr; }));
  EXPECT_TRUE(window->isVisible()) << "the context click toggles nothing";
  EXPECT_EQ(trayMenuRows(menu), (QStringList{"Show / Hide", "—", "Quit the application"}));
  const QPointer<QMenu> firstMenu = menu;
  clickTrayMenuRow(menu, QStringLiteral("Show / Hide"));
  ASSERT_TRUE(waitUntil([this] { return !window->isVisible(); }));
  ASSERT_TRUE(waitUntil([&] { return firstMenu.isNull(); })) << "the menu goes when it closes";

  clickIcon(3);
  ASSERT_TRUE(waitUntil([&] { return (menu = openTrayMenu()) != nullptr; }));
  clickTrayMenuRow(menu, QStringLiteral("Quit the application"));
  EXPECT_TRUE(waitUntil([this] { return window.isNull(); })) << "quitting deletes the main window";
}

TEST_F(TrayShellTest, ClosingOrMinimisingHidesTheWindowIntoTheTrayOnlyAsTheSettingsSay) {
  openWindowWithDockedIcon();
  // Closing hides by default; the window and its icon stay.
  window->close();
  nextTurns();
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());
  clickIcon(1);
  ASSERT_TRUE(waitUntil([this] { return window->isVisible(); }));

  // Minimising, as the window manager's button does it (showMinimized() would show the window again
  // right after), hides only with its setting on; restoring a minimised window shows it.
  const auto minimise = [this] {
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
    nextTurns();
  };
  minimise();
  EXPECT_TRUE(window->isVisible()) << "off by default";
  EXPECT_TRUE(window->isMinimized());
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  nextTurns();
  EXPECT_TRUE(window->isVisible());
  setGeneral([](GeneralConfig& general) { general.setMinimizeToSystemTrayOnMinimize(true); });
  minimise();
  EXPECT_FALSE(window->isVisible());
  clickIcon(1);
  ASSERT_TRUE(waitUntil([this] { return window->isVisible() && !window->isMinimized(); }));

  // With closing to the tray off, closing ends the window.
  setGeneral([](GeneralConfig& general) { general.setMinimizeToSystemTrayOnClose(false); });
  window->close();
  EXPECT_TRUE(waitUntil([this] { return window.isNull(); }));
}

TEST(TrayShellOnX11, CasesPassInsideXvfb) {
  XvfbServer server;
  START_XVFB_OR_SKIP(server, "1600x1000x24", 0);
  QProcessEnvironment environment = server.clientEnvironment();
  // Without a session bus the tray is the X11 one, never a desktop's notifier service.
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(sealed_environment::kNoSessionBus));
  expectChildCasesPass(kTrayChild, QStringLiteral("TrayShellTest.*"), environment);
}

}  // namespace
}  // namespace shell_test
