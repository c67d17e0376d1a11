/*
 * Puts a Qt message handler in place while an object lives and appends each line to the innermost
 * live capture. Qt's handler is a plain function, so it finds the object through g_current, which
 * g_mutex guards because any thread may log. Captures nest and must end in reverse order, as each
 * restores what it found. Lines are not passed on to the outer capture or the earlier handler.
 */
#include "LogCapture.h"

#include <QMutex>

namespace {
QMutex g_mutex;
LogCapture* g_current = nullptr;
}  // namespace

LogCapture::LogCapture() {
  QMutexLocker lock(&g_mutex);
  m_outer = g_current;
  g_current = this;
  m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture() {
  QMutexLocker lock(&g_mutex);
  qInstallMessageHandler(m_previous);
  g_current = m_outer;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  QMutexLocker lock(&g_mutex);
  if (g_current) {
    // Qt leaves the function null in builds without message context; null is recorded as an empty
    // string.
    g_current->m_entries.append({type, QString::fromUtf8(context.category ? context.category : ""), message,
                                 QString::fromUtf8(context.function ? context.function : "")});
  }
}

QStringList LogCapture::messages() const {
  QStringList result;
  for (const Entry& e : m_entries) result << e.message;
  return result;
}

QStringList LogCapture::messages(QtMsgType type) const {
  QStringList result;
  for (const Entry& e : m_entries)
    if (e.type == type) result << e.message;
  return result;
}

bool LogCapture::contains(const QString& text) const {
  for (const Entry& e : m_entries)
    if (e.message.contains(text)) return true;
  return false;
}

bool LogCapture::contains(QtMsgType type, const QString& text) const {
  for (const Entry& e : m_entries)
    if (e.type == type && e.message.contains(text)) return true;
  return false;
}

#include "tests/support/moc_SignalRelay.cpp"
