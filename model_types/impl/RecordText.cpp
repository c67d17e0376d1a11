/*
 * Formats the labels, lists and dates used in record texts.
 */
#include "model_types/RecordText.h"

#include <QDate>

#include "core/prime/StringUtil.h"

QString RecordText::label(const char* functionSignature) {
  return StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(functionSignature));
}

// "a" and "b" give "{a, b}"; an empty list gives "{}".
QString RecordText::textList(const QList<QString>& texts) {
  return QLatin1Char('{') + texts.join(QLatin1String(", ")) + QLatin1Char('}');
}

QString RecordText::date(const QDate& date) {
  return date.toString();
}
