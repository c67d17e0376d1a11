/*
 * Joins the text and emoji fonts into one, and sets the input hints outright, replacing those the
 * base class had.
 */
#include "widgets/mtext_field/MLineEdit.h"

#include "look/FontUtil.h"
#include "look/Typography.h"

MLineEdit::MLineEdit(QWidget* parent) : QLineEdit(parent) {
  const Typography* typography = Typography::global();
  setFont(FontUtil::combineFontFamilies(typography->textEditFont(), typography->emojiFont()));
  setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
}

MLineEdit::~MLineEdit() = default;

#include "widgets/mtext_field/moc_MLineEdit.cpp"
