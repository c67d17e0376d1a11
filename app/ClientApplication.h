#pragma once
// The application object: it owns the parsed command line and the main window's lifetime (made on
// the first turn of the event loop, rebuilt when the display language changes, and the process
// ends one turn after it is destroyed), holds the client's palette and Qt's own texts in the
// display language from its start, restarts the process on request, and keeps a database failure
// that leaves an event handler from ending the process.
#include <QApplication>
#include <QPointer>

#include "app/CommandLineArgs.h"
#include "core/internationalization/Tr.h"

#include "app/MainWindow.h"

class ClientPalette;

namespace app_impl {
class SettingsNotice;
}

class ClientApplication : public QApplication {
 public:
  ClientApplication(int& argc, char** argv);
  ~ClientApplication() override;

  static ClientApplication* global();

  const CommandLineArgs& args() const { return m_args; }
  MainWindow* mainWindow() const { return m_mainWindow; }

  bool isSecondaryInstance() const;
  void sendCommandToPrimaryInstance(const QByteArray& command) const;
  void doSelfRestart(const QStringList& arguments);
  void setDisplayLanguage(Tr::LanguageId language);

  void startRecreatingMainWindow();
  void ensureMainWindow();
  void quitLater();

  bool event(QEvent* event) override;
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  CommandLineArgs m_args;
  QPointer<MainWindow> m_mainWindow;
  ClientPalette* m_clientPalette = nullptr;
  // Tells once a run that the settings were set aside or cannot be written.
  app_impl::SettingsNotice* m_settingsNotice = nullptr;
  // Between a change of the display language and the deletion of the window it rebuilds.
  bool m_isRecreatingMainWindow = false;
};
