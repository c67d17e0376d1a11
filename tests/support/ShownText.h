#pragma once
// What Qt shows of a text given to a place that reads it in Qt::AutoText (a tool tip, a label left
// at its default format): the text as written, or the plain text of the rich text that Qt takes it
// for. The rich text is parsed by the safe document, so asking opens nothing. Tests that use it
// link core_html_util.
#include <QString>
#include <QTextDocument>

#include "core/html_util/SafeTextDocument.h"

inline QString shownAutoText(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return SafeTextDocument::plainTextOfHtml(text);
}

// What a label shows of its text in the given format.
inline QString shownText(const QString& text, Qt::TextFormat format) {
  switch (format) {
    case Qt::PlainText:
      return text;
    case Qt::RichText:
      return SafeTextDocument::plainTextOfHtml(text);
    default:
      return shownAutoText(text);
  }
}
