#pragma once
// A user-visible text in up to ten languages, shown in the process-wide display language with
// English as the fallback.
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <utility>

class Tr {
 public:
  enum LanguageId : qint32 {
    German = 0,
    English = 1,
    Spanish = 2,
    French = 3,
    Hungarian = 4,
    Romanian = 5,
    Russian = 6,
    Turkish = 7,
    Ukrainian = 8,
    Chinese = 9,
  };

  Tr(const QMap<Tr::LanguageId, QString>& texts) : m_texts(texts) {}

  // The text of the display language, else the English one, else a shared null string. The
  // reference lives as long as this Tr.
  const QString& text() const;

  static void setDisplayLanguage(Tr::LanguageId languageId);
  static Tr::LanguageId displayLanguage();

  static QList<Tr::LanguageId> allLanguageIds();
  // "Deutsch - German", ...; null for an unknown id.
  static QString toLanguageName(Tr::LanguageId languageId);
  // "de", ...; "en" (logged) for an unknown id.
  static QString toLanguageCode(Tr::LanguageId languageId);
  // Exact, case-sensitive; Tr::English (logged) for an unknown code.
  static Tr::LanguageId toLanguageId(const QString& languageCode);
  // id -> (code, display name)
  static const QMap<Tr::LanguageId, std::pair<QString, QString>>& langMap();

 private:
  QMap<Tr::LanguageId, QString> m_texts;

  // Written from the GUI thread, read wherever a text is fetched.
  static std::atomic<int> m_displayLanguage;
};
