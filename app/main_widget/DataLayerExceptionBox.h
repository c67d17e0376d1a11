#pragma once
// Tells the user about failures of the local database that no caller could handle. Each failure is
// logged at the critical level with its text. The user sees one box "DataLayerException" per kind
// of failure: opened on a later turn of the event loop, after the failed event has unwound, and
// without an event loop of its own, so that the window goes on answering behind it; while it is
// open, further failures of its kind are counted into it. A full disk is told in words, with what
// it means for the messages; any other failure shows its own text. While a full disk is told,
// failed constraints count as part of it: they come from the rows the disk did not keep. A damaged
// database is only logged here: the profile whose storage found it tells the user, once.
#include <QObject>
#include <QPointer>
#include <QString>

class DataLayerException;
class QMessageBox;

class DataLayerExceptionBox : public QObject {
  Q_OBJECT

 public:
  enum class Kind { Failure, DiskFull, DatabaseDamaged };

  // The one instance, a child of the application object.
  static DataLayerExceptionBox* instance();
  static void show(const DataLayerException& exception);
  static Kind kindOf(const DataLayerException& exception);

  // The box of that kind while it is open, or null.
  QMessageBox* box(Kind kind) const;
  // The failures the box of that kind tells of, counted since it was asked for; 0 when none is.
  int count(Kind kind) const;

 signals:
  // A failure because of a full disk was told: what was written meanwhile may not be kept.
  void diskFullReported();

 private:
  struct Notice {
    QPointer<QMessageBox> box;
    int count = 0;
    bool isOpening = false;
    // The text of the first failure of the box.
    QString failureText;
  };

  explicit DataLayerExceptionBox(QObject* parent);
  void report(const DataLayerException& exception);
  void open(Kind kind);
  void showCount(Kind kind);
  Notice& notice(Kind kind);
  const Notice& notice(Kind kind) const;

  Notice m_notices[3];
};
