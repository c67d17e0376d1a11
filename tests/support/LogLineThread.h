#pragma once
// Where a log line that ends with a text was first written: on the application object's thread
// (the window's) or on another one, for tests that show that work left the window's thread. The
// handler is installed while the object lives, in front of the one there before, which still
// receives every line.
#include <QCoreApplication>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <optional>
#include <utility>

class LogLineThread {
 public:
  explicit LogLineThread(QString ending) : m_ending(std::move(ending)) {
    s_current = this;
    m_previous = qInstallMessageHandler(&handler);
  }
  ~LogLineThread() {
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
  }
  LogLineThread(const LogLineThread&) = delete;
  LogLineThread& operator=(const LogLineThread&) = delete;

  // Empty until the line was written.
  std::optional<bool> wasOnTheApplicationsThread() const {
    const QMutexLocker lock(&m_mutex);
    return m_wasOnTheApplicationsThread;
  }

 private:
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    LogLineThread* self = s_current;
    if (!self) return;
    if (message.endsWith(self->m_ending)) {
      const QMutexLocker lock(&self->m_mutex);
      if (!self->m_wasOnTheApplicationsThread)
        self->m_wasOnTheApplicationsThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    if (self->m_previous) self->m_previous(type, context, message);
  }

  inline static std::atomic<LogLineThread*> s_current = nullptr;
  const QString m_ending;
  QtMessageHandler m_previous = nullptr;
  mutable QMutex m_mutex;
  std::optional<bool> m_wasOnTheApplicationsThread;
};
