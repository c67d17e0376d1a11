// The main window shows the status bar of the current profile only while the setting is on and the
// tab holds a main widget; switching the setting off removes it. A click on its small traffic graph
// opens the large one.
#include <QStatusBar>

#include "ShellTestSupport.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "app/status_bar/StatusBar.h"
#include "app/status_bar/impl/StatusBarParts.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "view_util/GeneralConfig.h"
#include "widgets/mlabel/MLabel.h"

namespace shell_test {
namespace {

// The profile's large traffic windows that are open.
QList<ToolWidget*> trafficWindows() {
  QList<ToolWidget*> found;
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* toolWidget = qobject_cast<ToolWidget*>(widget);
    if (toolWidget && toolWidget->toolWidgetKey().toolWidgetName() == QStringLiteral("NetworkTrafficWidget") &&
        !toolWidget->isHidden())
      found.append(toolWidget);
  }
  return found;
}

class StatusBarShellTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Profile* profile = config->getOrCreateProfile(QStringLiteral("Work"));
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setUserName(QStringLiteral("alice"));
    login.setQueldaServerHost(QStringLiteral("127.0.0.1"));
    login.setQueldaServerPort(47000);
    login.saveTo(profile);
    nextTurns();
    // A folder left by an earlier run: the profile gets its main widget without a login.
    main_widget_impl::DatabaseFileLocker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr)
        .obtainDataBaseFilePathName();
  }

  void setStatusBarVisible(bool visible) {
    GeneralConfig general = GeneralConfig::getFrom(config.get());
    general.setStatusBarVisible(visible);
    general.saveTo(config.get());
    nextTurns();
  }
};

TEST_F(StatusBarShellTest, TheSettingShowsTheCurrentProfilesStatusBar) {
  openMainWindow();
  ASSERT_NE(qobject_cast<MainWidget*>(tab(0)), nullptr);
  EXPECT_EQ(window->findChild<StatusBar*>(), nullptr) << "off by default";

  setStatusBarVisible(true);
  auto* bar = window->findChild<StatusBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(window->statusBar(), bar);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_GT(bar->height(), 0);
  QStringList texts;
  for (MLabel* label : bar->findChildren<MLabel*>()) texts.append(label->text());
  EXPECT_TRUE(texts.contains(QStringLiteral("Offline")) || texts.contains(QStringLiteral("Connecting\u2026")) ||
              texts.contains(QStringLiteral("Server Is Unreachable")))
      << texts.join(QStringLiteral(", ")).toStdString();
  writeScreenshot(window, QStringLiteral("status_bar_in_main_window"));

  // Two clicks on the small graph: one large window of the profile's traffic, titled after it.
  status_bar_impl::NetworkTrafficButton* graph = nullptr;
  for (QWidget* child : bar->findChildren<QWidget*>()) {
    if (auto* button = dynamic_cast<status_bar_impl::NetworkTrafficButton*>(child)) graph = button;
  }
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(graph->isVisible());
  QTest::mouseClick(graph, Qt::LeftButton, {}, graph->rect().center());
  nextTurns();
  QTest::mouseClick(graph, Qt::LeftButton, {}, graph->rect().center());
  nextTurns();
  const QList<ToolWidget*> opened = trafficWindows();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened.first()->toolWidgetKey().profileName(), QStringLiteral("Work"));
  EXPECT_EQ(opened.first()->centralWidget()->windowTitle(), QStringLiteral("Work - Network Traffic"));
  delete opened.first();

  setStatusBarVisible(false);
  EXPECT_EQ(window->findChild<StatusBar*>(), nullptr);
}

}  // namespace
}  // namespace shell_test
