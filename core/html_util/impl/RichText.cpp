#include "core/html_util/RichText.h"

#include <QTextDocument>

QString RichText::toolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}
