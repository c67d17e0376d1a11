/*
 * Builds one-line text such as Class[a=1, b=2] from name and value pairs. Names and values
 * alternate in the flat list m_entries, a name at each even index and its value right after. The
 * typed overloads turn their value into text and end in the QString overload, which adds both
 * halves; toString() then walks the list in steps of two.
 */
#include "core/prime/ToStringHelper.h"

#include <QSize>

namespace {

const QLatin1String kToStringSuffix(".toString()");
const QLatin1String kIsNullName("m_isNull");

// "Base[a=1, b=2]" gives "a=1, b=2"; text without such brackets is taken whole.
QString bodyOfRecordText(const QString& text) {
  const qsizetype open = text.indexOf(QLatin1Char('['));
  // A bracket at index 0 has no class name before it, so such text stays whole.
  if (open > 0 && text.endsWith(QLatin1Char(']')))
    return text.mid(open + 1, text.size() - open - 2);
  return text;
}

}  // namespace

ToStringHelper::ToStringHelper(const QString& className, const QString& baseText)
    : m_className(className) {
  if (!baseText.isEmpty()) {
    // The empty name makes toString() print the base fields without a "=".
    m_entries.append(QString());
    m_entries.append(bodyOfRecordText(baseText));
  }
}

void ToStringHelper::append(const QString& name, const QString& value) {
  // "size.toString()" is stored as "size".
  if (name.endsWith(kToStringSuffix))
    m_entries.append(name.left(name.size() - kToStringSuffix.size()));
  else
    m_entries.append(name);
  m_entries.append(value);
}

void ToStringHelper::append(const QString& name, const char* value) {
  append(name, QString::fromUtf8(value));
}

void ToStringHelper::append(const QString& name, bool value) {
  append(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void ToStringHelper::append(const QString& name, const QMap<QString, QString>& value) {
  QString text = QStringLiteral("{");
  bool first = true;
  for (auto it = value.cbegin(); it != value.cend(); ++it) {
    if (!first)
      text += QLatin1String(", ");
    first = false;
    text += it.key() + QLatin1Char('=') + it.value();
  }
  text += QLatin1Char('}');
  append(name, text);
}

void ToStringHelper::append(const QString& name, const QSize& value) {
  append(name, QStringLiteral("QSize[%1x%2]").arg(value.width()).arg(value.height()));
}

void ToStringHelper::appendIdList(const QString& name, const QString& csv) {
  append(name, QLatin1Char('{') + csv + QLatin1Char('}'));
}

QString ToStringHelper::toString() const {
  qsizetype firstEntry = 0;
  // Only the first pair is checked: "true" shortens the text to Class[Null], any other value just
  // leaves the pair out.
  if (!m_entries.isEmpty() && m_entries.at(0) == kIsNullName) {
    if (m_entries.at(1) == QLatin1String("true"))
      return m_className + QLatin1String("[Null]");
    firstEntry = 2;
  }
  QString body;
  for (qsizetype i = firstEntry; i + 1 < m_entries.size(); i += 2) {
    // Tests the text so far, not the index, so an empty base body leaves no leading comma.
    if (!body.isEmpty())
      body += QLatin1String(", ");
    const QString& name = m_entries.at(i);
    if (!name.isEmpty())
      body += name + QLatin1Char('=');
    body += m_entries.at(i + 1);
  }
  return m_className + QLatin1Char('[') + body + QLatin1Char(']');
}
