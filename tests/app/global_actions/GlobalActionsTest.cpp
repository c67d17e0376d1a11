// The application-wide actions over real settings: texts and icons, what a trigger stores, the
// view mode group, the web pages (opened through a test URL handler), the one log viewer, the crash
// simulation menu and the palette watcher.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QPointer>
#include <QSignalSpy>

#include <functional>
#include <memory>

#include "app/impl/GlobalActionClasses.h"
#include "app/update_checker/UpdateCheckerConfig.h"
#include "config/ApplicationConfig.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "support/DisplayLanguage.h"
#include "view_util/GeneralConfig.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/tool_widget/ToolWidget.h"

// Receives the pages the actions open instead of the system's browser.
class GlobalActionsTestUrlSink : public QObject {
  Q_OBJECT

 public slots:
  void open(const QUrl& url) { opened.append(url); }

 public:
  QList<QUrl> opened;
};

namespace global_actions_test {
namespace {

using namespace app_impl;

ApplicationConfig* config() {
  static ApplicationConfig* instance = [] {
    auto* created = new ApplicationConfig(qApp);
    created->registerCommonConfigSections(
        ConfigSections({new GeneralConfig(), new PaletteConfig(), new UpdateCheckerConfig()}));
    return created;
  }();
  return instance;
}

void deliver() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

template <typename T>
void change(const std::function<void(T&)>& edit) {
  T section = T::getFrom(config());
  edit(section);
  section.saveTo(config());
  deliver();
}

class GlobalActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config();
    GeneralConfig().saveTo(config());
    PaletteConfig().saveTo(config());
    UpdateCheckerConfig().saveTo(config());
    deliver();
    window = std::make_unique<QMainWindow>();
    window->resize(480, 360);
    window->show();
    QApplication::setActiveWindow(window.get());
  }
  void TearDown() override {
    window.reset();
    deliver();
  }

  std::unique_ptr<QMainWindow> window;
};

TEST_F(GlobalActionsTest, TextsAndIcons) {
  change<UpdateCheckerConfig>([](UpdateCheckerConfig& updates) { updates.m_webSite = QStringLiteral("quelda.test"); });
  QObject owner;
  const struct {
    QAction* action;
    const char* text;
    const SvgIcon* icon;
  } rows[] = {
      {new ShowHideMainWindowAction(window.get(), &owner), "Show / Hide", nullptr},
      {new QuitAction(window.get(), &owner), "Quit the application", &Glyphs::quit()},
      {new OpenUserManualAction(&owner), "User Manual", &Glyphs::questionCircle()},
      {new ShowLogAction(window.get(), &owner), "Application Log", &Glyphs::log()},
      {new SimulateClientCrashAction(&owner), "Simulate Client Crash", &Glyphs::flame()},
      {new ToggleMainMenuVisibilityAction(&owner), "Hide Main Menu", nullptr},
      {new ToggleStatusBarVisibilityAction(&owner), "Show Status Bar", nullptr},
      {new OpenSendFeedbackURLAction(&owner), "Send Feedback", nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.action->text(), QString::fromUtf8(row.text));
    if (row.icon) {
      EXPECT_EQ(MAction::svgIcon(row.action), *row.icon);
    }
    EXPECT_TRUE(row.action->isEnabled());
    EXPECT_FALSE(row.action->isCheckable());
  }
  auto* group = new SwitchViewModeActionGroup(&owner);
  QStringList texts;
  for (QAction* action : group->actions()) texts.append(action->text());
  EXPECT_EQ(texts, (QStringList{"Single View Mode", "Split View Mode", "Mobile View Mode"}));
}

// "Send Feedback" has no Chinese text: Chinese shows the English one; the others have their own.
TEST_F(GlobalActionsTest, FeedbackHasNoChineseText) {
  QString english;
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    QObject owner;
    const QString text = (new OpenSendFeedbackURLAction(&owner))->text();
    if (language == Tr::English) english = text;
    EXPECT_EQ(text == QStringLiteral("Send Feedback"), language == Tr::English || language == Tr::Chinese)
        << int(language) << text.toStdString();
  }
  EXPECT_EQ(english, QStringLiteral("Send Feedback"));
}

TEST_F(GlobalActionsTest, VisibilityTogglesFlipTheirFlagAndFollowOnlyIt) {
  const struct {
    const char* name;
    std::function<QAction*(QObject*)> make;
    std::function<bool()> stored;
    const char* firstText;
    const char* secondText;
  } rows[] = {
      {"main menu", [](QObject* parent) -> QAction* { return new ToggleMainMenuVisibilityAction(parent); },
       [] { return GeneralConfig::getFrom(config()).isMainMenuVisible(); }, "Hide Main Menu", "Show Main Menu"},
      {"status bar", [](QObject* parent) -> QAction* { return new ToggleStatusBarVisibilityAction(parent); },
       [] { return GeneralConfig::getFrom(config()).isStatusBarVisible(); }, "Show Status Bar", "Hide Status Bar"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QObject owner;
    QAction* action = row.make(&owner);
    const bool first = row.stored();
    QSignalSpy writes(config(), &ApplicationConfig::configUpdated);
    action->trigger();
    deliver();
    EXPECT_EQ(row.stored(), !first);
    EXPECT_EQ(action->text(), QString::fromUtf8(row.secondText));
    EXPECT_EQ(writes.count(), 1);
    action->trigger();
    deliver();
    EXPECT_EQ(row.stored(), first);
    EXPECT_EQ(action->text(), QString::fromUtf8(row.firstText));
    EXPECT_EQ(writes.count(), 2);
    EXPECT_FALSE(action->isCheckable());

    // Another key of the section does not refresh the text.
    action->setText(QStringLiteral("untouched"));
    change<GeneralConfig>([](GeneralConfig& general) { general.setViewMode(ViewMode::Split); });
    EXPECT_EQ(action->text(), QStringLiteral("untouched"));
    change<GeneralConfig>([](GeneralConfig& general) { general.setViewMode(ViewMode::Single); });
  }
}

TEST_F(GlobalActionsTest, TheViewModeGroupSelectsTheStoredModeAndStoresTheChosenOne) {
  const struct {
    ViewMode::Value stored;
    int checkedIndex;
  } rows[] = {{ViewMode::Single, 0}, {ViewMode::Split, 1}, {ViewMode::Mobile, 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.stored));
    change<GeneralConfig>([&](GeneralConfig& general) { general.setViewMode(row.stored); });
    QObject owner;
    auto* group = new SwitchViewModeActionGroup(&owner);
    EXPECT_TRUE(group->isExclusive());
    EXPECT_EQ(group->actions().indexOf(group->checkedAction()), row.checkedIndex);
    EXPECT_FALSE(group->mobileAction()->isVisible());
    EXPECT_TRUE(group->singleAction()->isVisible() && group->splitAction()->isVisible());
  }
  // Stored mobile: no visible choice is selected; choosing split stores 1.
  QObject owner;
  auto* group = new SwitchViewModeActionGroup(&owner);
  EXPECT_FALSE(group->singleAction()->isChecked());
  EXPECT_FALSE(group->splitAction()->isChecked());
  group->splitAction()->trigger();
  EXPECT_EQ(GeneralConfig::getFrom(config()).viewMode(), ViewMode::Split);
  group->singleAction()->trigger();
  EXPECT_EQ(GeneralConfig::getFrom(config()).viewMode(), ViewMode::Single);
}

TEST_F(GlobalActionsTest, WebPagesOpenOnTheConfiguredSiteAndHideWithoutOne) {
  GlobalActionsTestUrlSink sink;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
  QObject owner;
  auto* manual = new OpenUserManualAction(&owner);
  auto* feedback = new OpenSendFeedbackURLAction(&owner);
  EXPECT_FALSE(manual->isVisible()) << "no site is set";
  EXPECT_FALSE(feedback->isVisible());

  change<UpdateCheckerConfig>([](UpdateCheckerConfig& updates) { updates.m_webSite = QStringLiteral("quelda.test"); });
  EXPECT_TRUE(manual->isVisible());
  EXPECT_TRUE(feedback->isVisible());
  manual->trigger();
  feedback->trigger();
  EXPECT_EQ(sink.opened, (QList<QUrl>{QUrl(QStringLiteral("https://quelda.test/manual/index.html")),
                                      QUrl(QStringLiteral("https://quelda.test/feedback"))}));

  change<UpdateCheckerConfig>([](UpdateCheckerConfig& updates) { updates.m_webSite = QStringLiteral("http://quelda.test"); });
  EXPECT_FALSE(manual->isVisible()) << "only https";
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

TEST_F(GlobalActionsTest, QuitDeletesTheMainWindowLaterAndShowHideToggles) {
  QObject owner;
  auto* showHide = new ShowHideMainWindowAction(window.get(), &owner);
  showHide->trigger();
  EXPECT_FALSE(window->isVisible());
  showHide->trigger();
  EXPECT_TRUE(window->isVisible());

  QMainWindow* raw = window.release();
  QPointer<QMainWindow> guarded(raw);
  auto* quit = new QuitAction(raw, &owner);
  quit->trigger();
  EXPECT_FALSE(guarded.isNull()) << "deleted later, not at once";
  deliver();
  EXPECT_TRUE(guarded.isNull());
}

TEST_F(GlobalActionsTest, OneLogViewerAndTheCrashSimulationMenu) {
  QObject owner;
  auto* log = new ShowLogAction(window.get(), &owner);
  log->trigger();
  log->trigger();
  deliver();
  int viewers = 0;
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* toolWidget = qobject_cast<ToolWidget*>(widget);
    if (toolWidget && toolWidget->toolWidgetKey() == ToolWidgetKey(QStringLiteral("LogViewerWidget"))) {
      ++viewers;
      EXPECT_TRUE(toolWidget->isInToolWindowIfOnDesktop());
      EXPECT_TRUE(toolWidget->isKeepWindowPosIfOnDesktop());
    }
  }
  EXPECT_EQ(viewers, 1);

  auto* crash = new SimulateClientCrashAction(window.get());
  auto* menu = qobject_cast<MMenu*>(crash->popupMenu());
  ASSERT_NE(menu, nullptr);
  QStringList rows;
  for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) rows.append(cell->action()->text());
  EXPECT_EQ(rows, (QStringList{"Simulate Crash in Main Thread", "Simulate Crash in Worker Thread"}));
  for (QAction* action : menu->actions()) EXPECT_EQ(action->parent(), menu);
  delete menu;
}

TEST_F(GlobalActionsTest, ThePaletteFollowsTheModeAndTheTintOfThatMode) {
  QObject owner;
  new PaletteConfigWatcher(&owner);
  MPalette* palette = MPalette::global();
  QSignalSpy changed(palette, &MPalette::changed);
  const QColor darkAccent = palette->accent();

  // Only the light tint changes while dark mode is on: the same colours, announced again.
  change<PaletteConfig>([](PaletteConfig& settings) { settings.m_tintColorLight = QColor(200, 40, 40); });
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(palette->accent(), darkAccent);

  change<PaletteConfig>([](PaletteConfig& settings) { settings.m_isDarkMode = false; });
  EXPECT_EQ(changed.count(), 2);
  const QColor lightAccent = palette->accent();
  change<PaletteConfig>([](PaletteConfig& settings) { settings.m_isDarkMode = true; });
  EXPECT_EQ(palette->accent(), darkAccent);
  EXPECT_NE(lightAccent, darkAccent);
  change<GeneralConfig>([](GeneralConfig& general) { general.setStatusBarVisible(true); });
  EXPECT_EQ(changed.count(), 3) << "other sections leave the palette alone";
}

}  // namespace
}  // namespace global_actions_test

#include "GlobalActionsTest.moc"
