#pragma once
// Records what the code under test logs through Qt's message handler, for assertions on log lines.
#include <QtGlobal>
#include <QList>
#include <QString>
#include <QStringList>

class LogCapture {
 public:
  struct Entry {
    QtMsgType type;
    QString category;
    QString message;
    // The signature of the function that logged, as the compiler names it.
    QString function;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const QList<Entry>& entries() const { return m_entries; }
  QStringList messages() const;
  QStringList messages(QtMsgType type) const;
  // True when some message of the given type (any type when omitted) contains the text.
  bool contains(const QString& text) const;
  bool contains(QtMsgType type, const QString& text) const;
  int count() const { return int(m_entries.size()); }
  void clear() { m_entries.clear(); }

 private:
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

  QList<Entry> m_entries;
  QtMessageHandler m_previous = nullptr;
  LogCapture* m_outer = nullptr;
};
