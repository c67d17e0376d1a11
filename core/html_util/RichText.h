#pragma once
// Other users' words (names, file names, message text) in places that Qt reads as rich text.
//
// A rich text is parsed by a plain document, which reads whatever local file its markup names, so
// such words go in escaped (QString::toHtmlEscaped) where the text is rich by design. Tool tips
// and labels left to Qt::AutoText are rich as soon as Qt::mightBeRichText says so, which a name
// like "x <img src=...>" does; toolTip() turns such a text into markup that shows it as written.
#include <QString>

class RichText {
 public:
  RichText() = delete;

  // The text itself when Qt would show it as plain text anyway; otherwise its escaped form in a
  // paragraph (line breaks kept), which Qt shows as the same text.
  static QString toolTip(const QString& text);
};
