#pragma once
// Settings sections, pages and a window for the tests of the options window: a general page
// saved at once, a login page that waits for Apply, a fonts page that saves automatically, and
// plain pages that only count what the window calls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include <memory>

#include "config/ApplicationConfig.h"
#include "config/ConfigSectionBase.h"
#include "look/MPalette.h"
#include "options_widget/OptionsPage.h"
#include "options_widget/OptionsWidget.h"

class ActionWidget;
class MCheckBox;
class MSpinBox;
class QAction;

namespace options_widget_impl {
class OptionsWidgetImpl;
class UnsavedChangesBox;
}  // namespace options_widget_impl

namespace options_test {

// Application-wide: the general page's switch and name.
class GeneralTestConfig : public ConfigSectionBase<GeneralTestConfig> {
 public:
  static const QString ClassName;
  GeneralTestConfig() : ConfigSectionBase(QStringLiteral("test-general")) { fromOpts(Opts()); }
  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool m_playSounds = true;
  QString m_nickname;
};

// Application-wide: the fonts page's size.
class FontsTestConfig : public ConfigSectionBase<FontsTestConfig> {
 public:
  static const QString ClassName;
  FontsTestConfig() : ConfigSectionBase(QStringLiteral("test-fonts")) { fromOpts(Opts()); }
  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  qint32 m_fontSize = 12;
};

// Per profile: the login page's server.
class LoginTestConfig : public ConfigSectionBase<LoginTestConfig> {
 public:
  static const QString ClassName;
  LoginTestConfig() : ConfigSectionBase(QStringLiteral("test-login")) { fromOpts(Opts()); }
  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  QString m_host;
  qint32 m_port = 443;
};

// Records what the window calls, in one journal shared by all pages of a test ("Title:load").
class CountingPage : public OptionsPage {
  Q_OBJECT

 public:
  CountingPage(OptionsWidget* optionsWidget, const QString& title, AutoSavePolicy policy);

  void adjustControls() override;
  void load() override;
  void save() override;
  void reset() override;

  int adjusts = 0;
  int loads = 0;
  int saves = 0;
  int resets = 0;
  static QStringList journal;

 private:
  void note(const char* call);
};

class GeneralTestPage : public CountingPage {
  Q_OBJECT

 public:
  explicit GeneralTestPage(OptionsWidget* optionsWidget);
  void load() override;
  void save() override;
  void reset() override;

  MCheckBox* sounds;
  QLineEdit* nickname;

 private:
  void fill(const GeneralTestConfig& config);
};

class LoginTestPage : public CountingPage {
  Q_OBJECT

 public:
  explicit LoginTestPage(OptionsWidget* optionsWidget);
  void load() override;
  void save() override;
  void reset() override;

  QLineEdit* host;
  MSpinBox* port;

 private:
  void fill(const LoginTestConfig& config);
};

class FontsTestPage : public CountingPage {
  Q_OBJECT

 public:
  explicit FontsTestPage(OptionsWidget* optionsWidget);
  void load() override;
  void save() override;

  MSpinBox* fontSize;
};

// Pages without controls, told apart by class (a window holds one page per class).
class FirstPlainPage : public CountingPage {
  Q_OBJECT
 public:
  explicit FirstPlainPage(OptionsWidget* w = nullptr, AutoSavePolicy policy = DefaultPolicy)
      : CountingPage(w, QStringLiteral("First"), policy) {}
};
class SecondPlainPage : public CountingPage {
  Q_OBJECT
 public:
  explicit SecondPlainPage(OptionsWidget* w = nullptr, AutoSavePolicy policy = DefaultPolicy)
      : CountingPage(w, QStringLiteral("Second"), policy) {}
};
class ThirdPlainPage : public CountingPage {
  Q_OBJECT
 public:
  explicit ThirdPlainPage(OptionsWidget* w = nullptr, AutoSavePolicy policy = DefaultPolicy)
      : CountingPage(w, QStringLiteral("Third"), policy) {}
};

std::unique_ptr<MPalette> makePalette(bool dark);

// Posted calls and zero timers, as the event loop would deliver them.
void flushPosted();
// Runs the slides of every carousel below the widget to their end, as their timers would.
void finishSlides(QWidget* widget);
// deleteLater() chains (a closed box ends its overlay), a few rounds.
void flushDeletes();

// The open unsaved-changes box of the window, or null.
options_widget_impl::UnsavedChangesBox* openBox(QWidget* window);
// Clicks the cell of one of the box's actions.
void clickBoxAction(options_widget_impl::UnsavedChangesBox* box, QAction* action);

// A top-level window that records the keys that reach it.
class HostWindow : public QWidget {
 public:
  QList<int> pressedKeys;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A fresh settings store with the test sections registered and the profile "alice".
class OptionsFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A shown, active host window of `width` x 420 filled by an options widget with the general and
  // fonts pages under the title "Application" and the login page under "Profile", loaded; the
  // palette applies to the host's tree.
  OptionsWidget* makeWindow(bool dark = false, int width = 640);
  options_widget_impl::OptionsWidgetImpl* implOf(OptionsWidget* widget) const;

  std::unique_ptr<ApplicationConfig> m_config;
  Profile* m_profile = nullptr;
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<HostWindow> m_host;
  QPointer<OptionsWidget> m_widget;
  GeneralTestPage* m_general = nullptr;
  LoginTestPage* m_login = nullptr;
  FontsTestPage* m_fonts = nullptr;
};

}  // namespace options_test
