#pragma once
// Removes a profile's database folder after its main widget has gone: at once, then every
// 100 ms while the folder is still there, giving up with a log line at the twelfth attempt.
// Made without a parent; deletes itself when done.
#include <QObject>
#include <QString>

class GreenTimer;

namespace main_widget_impl {

class DataBaseDirDeleter : public QObject {
  Q_OBJECT

 public:
  static constexpr int kRetryIntervalMillis = 100;
  // Runs after which the next one reports the folder as not removable.
  static constexpr int kRunsBeforeGivingUp = 11;

  explicit DataBaseDirDeleter(const QString& folderPath);

  // Makes the first attempt before returning; a second call does nothing.
  void start();

  const QString& folderPath() const { return m_folderPath; }
  int runCount() const { return m_runCount; }

 private:
  void run();

  QString m_folderPath;
  GreenTimer* m_timer = nullptr;
  int m_runCount = 0;
};

}  // namespace main_widget_impl
