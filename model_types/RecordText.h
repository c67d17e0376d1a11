#pragma once
// Pieces of the debug texts (toString()) of the model's records that ToStringHelper does not
// format by itself.
#include <QList>
#include <QString>

class QDate;

class RecordText {
 public:
  RecordText() = delete;

  // The class label from the signature of the toString() that builds the text: pass Q_FUNC_INFO
  // (outside any lambda). "QString User::toString() const" gives "QString User"; for a class in
  // no namespace the label keeps the return type.
  static QString label(const char* functionSignature);

  // "{a, b, c}"; "{}" for an empty list.
  static QString textList(const QList<QString>& texts);

  // The standard text form of a date; empty for a null date.
  static QString date(const QDate& date);
};
