#pragma once
// Tells the user, in words, that the settings file could not be read and was set aside for new
// settings, what else the settings read was unfit to open and set aside or left unread, and that
// the settings cannot be written, so that what changes lasts only until the client ends. Each is
// told at most once a run, whatever windows come and go, in a box over the main window once it is
// on the screen that blocks nothing; what the start found, in one box.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "config/UnfitSettingsFile.h"

class QWidget;

namespace app_impl {

class SettingsNotice : public QObject {
  Q_OBJECT

 public:
  // Over the application's configuration, which exists before.
  explicit SettingsNotice(QObject* parent);

  // The main window, once painted: what waits for a window is told over it.
  void tellOver(QWidget* window);

  static QString setAsideText(const QString& filePath, const QString& setAsidePath);
  static QString notWrittenText(const QString& filePath);
  static QString unfitFileText(const UnfitSettingsFile& file);

 private:
  enum class Kind { SetAside, NotWritten };

  // Of the settings file and of the other files, as the configuration tells them.
  static QString whatWasSetAsideText();
  void tell(Kind kind);
  void show(const QList<Kind>& kinds);

  QPointer<QWidget> m_window;
  QList<Kind> m_waiting;
  bool m_isNotWrittenTold = false;
};

}  // namespace app_impl
