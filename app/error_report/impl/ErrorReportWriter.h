#pragma once
#include <QString>

namespace error_report_impl {

// Sections of "key: value" lines, each item on a line of its own.
class ErrorReportWriter {
 public:
  void beginSection(const QString& title) { m_text += QStringLiteral("-------------------- ") + title + u'\n'; }
  void endSection() { m_text += QStringLiteral("\n\n"); }
  void append(const QString& key, const QString& value) {
    m_text += u'\n';
    if (!key.isEmpty()) m_text += key + QStringLiteral(": ");
    m_text += value;
  }
  void append(const QString& text) { m_text += text; }

  const QString& text() const { return m_text; }

 private:
  QString m_text;
};

}  // namespace error_report_impl
