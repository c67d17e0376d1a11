#pragma once
// Tells the user, in words, that the local copy of a profile's data was damaged and is fetched
// again from the server, or that it cannot be kept at all this run. Each is told once per main
// widget, in a box that blocks nothing (the profile goes on working behind it), over the main
// window, on a turn of the event loop of its own once the main widget's window is built: the
// storage is opened while the main widget is built, and damage is found inside whatever event read
// the file.
#include <QObject>
#include <QString>
#include <QStringList>

#include "storage/StorageOpener.h"

class QWidget;
class Storage;

namespace main_widget_impl {

class DamagedCacheNotice : public QObject {
  Q_OBJECT

 public:
  // The notice of a main widget: told what the opening did, and listening to the storage for
  // damage found later, which the storage tells once.
  static DamagedCacheNotice* attach(const QString& profileName, const StorageOpener::Opening& opening,
                                    Storage* storage, QWidget* mainWidget);

  // Until then the texts wait: damage met while the main widget is built has the tab built again,
  // whose notice tells instead. Called once the widget's first picture is on the screen.
  void release();

  static QString startedAfreshText(const QString& profileName);
  static QString damageFoundText(const QString& profileName);
  static QString inMemoryText(const QString& profileName);

 private:
  DamagedCacheNotice(const QString& profileName, QWidget* mainWidget);

  // What the opening of the profile's storage did: nothing to tell when the file simply opened.
  void tellOfOpening(const StorageOpener::Opening& opening);
  // The file proved damaged while in use; the next start of the profile starts over.
  void tellOfDamageFound();
  void showLater(const QString& text);
  void show(const QString& text);

  QString m_profileName;
  QWidget* m_mainWidget;
  bool m_isHeld = true;
  QStringList m_heldTexts;
};

}  // namespace main_widget_impl
