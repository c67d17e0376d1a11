#pragma once
// A user-visible text in up to ten languages, shown in the process-wide display language with
// English as the fallback.
//
// The client writes every text with all ten languages named, in the order of their ids:
//
//   static const Tr tr({.de = "Speichern", .en = "Save", .es = "Guardar", .fr = "Enregistrer",
//                       .hu = "Mentés", .ro = "Salvează", .ru = "Сохранить", .tr = "Kaydet",
//                       .uk = "Зберегти", .zh = "保存"});
//
// A language left out, named twice, put out of order or written as "" does not compile.
//
// A few texts are translated into some languages only and show the English text in the others; they
// name the languages they have, English always among them:
//
//   static const Tr tr = Tr::inSomeLanguages({.de = "Profile", .en = "Profiles", .ru = "Профили"});
//
// A text that is the same English text in every language is a plain string, not a Tr. The map
// constructor stays for texts whose languages are data; the sources check of the tests names every
// client text that uses it without all ten languages.
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <cstddef>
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

  // One language's member of a text: a non-empty UTF-8 string literal. There is no default, so
  // that a language missing from Texts is a compile error rather than an empty text.
  class Text {
   public:
    template <std::size_t N>
    consteval Text(const char (&utf8)[N]) : m_utf8(utf8), m_size(N - 1) {
      if (N <= 1)
        throw "a translated text needs words in every language";
    }
    Text() = delete;

    QString toString() const { return QString::fromUtf8(m_utf8, qsizetype(m_size)); }

   private:
    const char* m_utf8;
    std::size_t m_size;
  };

  // The ten languages in the order of LanguageId, written with designated initializers.
  struct Texts {
    Text de;
    Text en;
    Text es;
    Text fr;
    Text hu;
    Text ro;
    Text ru;
    Text tr;
    Text uk;
    Text zh;
  };

  // A member of SomeTexts: left out, its language shows the English text.
  class OptionalText {
   public:
    consteval OptionalText() = default;
    template <std::size_t N>
    consteval OptionalText(const char (&utf8)[N]) : m_utf8(utf8), m_size(N - 1) {
      if (N <= 1)
        throw "leave a language out instead of giving it an empty text";
    }

    bool isAbsent() const { return m_utf8 == nullptr; }
    QString toString() const { return QString::fromUtf8(m_utf8, qsizetype(m_size)); }

   private:
    const char* m_utf8 = nullptr;
    std::size_t m_size = 0;
  };

  // The languages of a text that only some of them translate, in the order of LanguageId; English
  // cannot be left out.
  struct SomeTexts {
    OptionalText de{};
    Text en;
    OptionalText es{};
    OptionalText fr{};
    OptionalText hu{};
    OptionalText ro{};
    OptionalText ru{};
    OptionalText tr{};
    OptionalText uk{};
    OptionalText zh{};
  };

  Tr(const Texts& texts);
  static Tr inSomeLanguages(const SomeTexts& texts);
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
