#pragma once
// Qt's own texts in the client's display language: the standard buttons of message boxes, the
// labels of Qt's file dialog, the edit menu of text fields. They come from the translations that
// Qt ships (qtbase_<language>.qm); where a language has none, Qt's texts stay English.
#include <QString>

#include "core/internationalization/Tr.h"

class QtTexts {
 public:
  QtTexts() = delete;

  // Replaces the translation an earlier call installed with the one of this language, from Qt's
  // translations folder or the one given. Widgets that are open take the new texts from the
  // language change event Qt posts to them. Returns whether a translation is installed now: never
  // for English, which is Qt's own, nor without an application object or a file for the language.
  static bool follow(Tr::LanguageId language);
  static bool follow(Tr::LanguageId language, const QString& directory);

  // "qtbase_de", ..., "qtbase_zh_CN": the file's name without its suffix.
  static QString fileBaseName(Tr::LanguageId language);
};
