#pragma once
// Whether the desktop currently prefers a dark appearance, and a signal for each change of it.
// One application-wide instance serves everyone; on Linux the desktop portal's appearance setting
// is the source. Changes may be noticed on any thread: they always arrive queued, on the thread of
// the watcher.
#include <QObject>

class SystemThemeWatcher : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool darkTheme READ isDarkTheme NOTIFY darkThemeChanged)

 public:
  explicit SystemThemeWatcher(QObject* parent = nullptr);
  ~SystemThemeWatcher() override;

  // Made on first call; deleted when the application object goes (a later call makes a new one).
  static SystemThemeWatcher* globalInstance();
  // Whether the desktop reports its appearance at all; asks it anew on every call.
  static bool isWatcherSupported();

  // Asks the desktop now; false when it does not answer.
  bool isDarkTheme() const;

 public slots:
  // Safe from any thread: the signal follows on the watcher's thread.
  void emitDarkThemeChanged(bool isDarkTheme);

 signals:
  void darkThemeChanged(bool isDarkTheme);

 private:
  static void* createImpl(SystemThemeWatcher* watcher);
  static void destroyImpl(void* impl);

  void* m_impl;
};
