#pragma once
// The client's configuration over a fresh settings store and an in-memory keyring, a profile
// "alice", and shown host windows in the light or dark palette in which options dialogs open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

#include <memory>
#include <vector>

#include "config/Profile.h"
#include "look/MPalette.h"
#include "options_widget/OptionsPage.h"
#include "options_widget/impl/options_widget/OptionsWidgetImpl.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageView.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "view_util/Config.h"
#include "views/options_dialog/QueldaOptionsWidget.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace options_dialog_test {

// Posted calls, zero timers and deferred deletions, a few rounds.
inline void flush() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The tool widget that shows the dialog.
inline ToolWidget* toolWidgetOf(QWidget* dialog) {
  for (QWidget* ancestor = dialog; ancestor; ancestor = ancestor->parentWidget()) {
    if (auto* tool = qobject_cast<ToolWidget*>(ancestor)) return tool;
  }
  return nullptr;
}

// Gone at once, without asking about unsaved changes.
inline void destroyDialog(QWidget* dialog) {
  delete toolWidgetOf(dialog);
  flush();
}

class OptionsDialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    m_config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(m_keyring));
    m_profile = m_config->getOrCreateProfile(QStringLiteral("alice"));
  }

  void TearDown() override {
    for (auto& host : m_hosts) host.reset();
    flush();
    m_config.reset();
    flush();
    QSettings().clear();
  }

  // A shown, active window of 900 x 640 carrying the palette.
  QWidget* makeHost(bool dark = false) {
    auto palette = std::make_unique<MPalette>();
    if (dark) palette->setDarkColors(QColor(0x808080));
    auto host = std::make_unique<QWidget>();
    palette->setInstanceOn(host.get());
    host->resize(900, 640);
    host->show();
    QApplication::setActiveWindow(host.get());
    m_palettes.push_back(std::move(palette));
    m_hosts.push_back(std::move(host));
    return m_hosts.back().get();
  }

  // The profile's open dialog below the host, or null.
  static QueldaOptionsWidget* dialogIn(QWidget* host, Profile* profile) {
    for (auto* dialog : host->findChildren<QueldaOptionsWidget*>()) {
      if (dialog->profile() == profile) return dialog;
    }
    return nullptr;
  }

  // Pops the profile's dialog up over the host (a new light host when none is given), loaded.
  QueldaOptionsWidget* open(Profile* profile = nullptr, const QString& pageName = QString(), QWidget* host = nullptr) {
    if (!profile) profile = m_profile;
    if (!host) host = m_hosts.empty() ? makeHost() : m_hosts.front().get();
    QueldaOptionsWidget::popup(host, profile, pageName);
    flush();
    return dialogIn(host, profile);
  }

  template <typename Page>
  static Page* pageOf(QueldaOptionsWidget* dialog) {
    return dialog->findChild<Page*>();
  }

  static OptionsPage* currentPage(QueldaOptionsWidget* dialog) {
    return dialog->impl()->pageView()->currentOptionsPage();
  }

  // What the user's click on Apply does.
  static void apply(QueldaOptionsWidget* dialog) {
    dialog->impl()->apply();
    flush();
  }

  std::shared_ptr<VirtualKeyring> m_keyring = std::make_shared<VirtualKeyring>();
  std::unique_ptr<Config> m_config;
  Profile* m_profile = nullptr;
  std::vector<std::unique_ptr<MPalette>> m_palettes;
  std::vector<std::unique_ptr<QWidget>> m_hosts;
};

}  // namespace options_dialog_test
