#pragma once
// A settings store emptied for each test with the application configuration over it, a shown
// window in a light or dark palette, and a host that records what the manager asks of it.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>

#include "config/ApplicationConfig.h"
#include "config/ConfigSectionBase.h"
#include "core/internationalization/Tr.h"
#include "look/MPalette.h"
#include "profile_manager/ProfileManagerNeeds.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mmenu/MMenu.h"

namespace profile_manager_test {

// The login of a profile, for the host's one-line information.
class LoginTestSection : public ConfigSectionBase<LoginTestSection> {
 public:
  static inline const QString ClassName = QStringLiteral("LoginTestSection");

  LoginTestSection() : ConfigSectionBase(QStringLiteral("login")) { fromOpts(Opts()); }

  Opts toOpts() const override {
    Opts opts;
    opts.putString(QStringLiteral("userName"), userName);
    return opts;
  }
  void fromOpts(const Opts& opts) override { userName = opts.getString(QStringLiteral("userName"), QString()); }

  QString userName;
};

class RecordingNeeds : public ProfileManagerNeeds {
 public:
  void showOptionsDialog(Profile* profile) const override { record("options", profile); }
  void showMainWindow(Profile* profile) const override { record("window", profile); }
  void clicked(Profile* profile) const override { record("clicked", profile); }
  QString infoText(Profile* profile) const override {
    return LoginTestSection::getFrom(profile).userName + QStringLiteral("@chat.example:443");
  }
  QString createProfileDescription() const override { return QStringLiteral("One profile per account"); }

  // "what:profile name", in call order.
  mutable QStringList calls;

 private:
  void record(const char* what, Profile* profile) const {
    calls.append(QString::fromLatin1(what) + QLatin1Char(':') + profile->profileName());
  }
};

// A shown, active top-level window carrying the palette.
class HostWindow : public QWidget {};

class ProfileManagerTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    Tr::setDisplayLanguage(Tr::English);
    QSettings().clear();
    config = std::make_unique<ApplicationConfig>();
    // Registering the first section loads the stored profiles; an empty store gives "default".
    config->registerProfileConfigSection(LoginTestSection());
  }

  void TearDown() override {
    host.reset();
    flush();
    config.reset();
    flush();
    QSettings().clear();
    Tr::setDisplayLanguage(Tr::English);
  }

  // The profiles, in stored order, with the active flags given; "default" is the first.
  void makeProfiles(const QStringList& names, const QList<bool>& active) {
    for (const QString& name : names) config->getOrCreateProfile(name);
    for (int i = 0; i < active.size(); ++i) config->profiles().at(i)->setActive(active.at(i));
  }

  QWidget* showHost(bool dark = false, const QSize& size = QSize(480, 640)) {
    palette = std::make_unique<MPalette>();
    if (dark) palette->setDarkColors(QColor(0x808080));
    host = std::make_unique<HostWindow>();
    palette->setInstanceOn(host.get());
    host->resize(size);
    host->show();
    QApplication::setActiveWindow(host.get());
    return host.get();
  }

  // Deletions and posted events, a few rounds, as the event loop would deliver them.
  static void flush() {
    for (int round = 0; round < 4; ++round) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  template <class T>
  QList<T*> shown() const {
    QList<T*> result;
    if (!host) return result;
    for (T* widget : host->findChildren<T*>()) {
      if (widget->isVisible()) result.append(widget);
    }
    return result;
  }

  static ActionWidget* rowOf(QWidget* menu, const QString& text) {
    for (ActionWidget* row : menu->findChildren<ActionWidget*>()) {
      if (row->action() && row->action()->text() == text) return row;
    }
    return nullptr;
  }

  static void clickRow(ActionWidget* row) { QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center()); }

  std::unique_ptr<ApplicationConfig> config;
  std::unique_ptr<MPalette> palette;
  std::unique_ptr<HostWindow> host;
};

}  // namespace profile_manager_test
