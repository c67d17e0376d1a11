#include "core/internationalization/Tr.h"

#include <QDebug>

std::atomic<int> Tr::m_displayLanguage{Tr::English};

Tr::Tr(const Texts& texts)
    : m_texts{{Tr::German, texts.de.toString()},    {Tr::English, texts.en.toString()},
              {Tr::Spanish, texts.es.toString()},   {Tr::French, texts.fr.toString()},
              {Tr::Hungarian, texts.hu.toString()}, {Tr::Romanian, texts.ro.toString()},
              {Tr::Russian, texts.ru.toString()},   {Tr::Turkish, texts.tr.toString()},
              {Tr::Ukrainian, texts.uk.toString()}, {Tr::Chinese, texts.zh.toString()}} {}

Tr Tr::inSomeLanguages(const SomeTexts& texts) {
  const std::pair<Tr::LanguageId, const OptionalText*> others[] = {
      {Tr::German, &texts.de},    {Tr::Spanish, &texts.es}, {Tr::French, &texts.fr},
      {Tr::Hungarian, &texts.hu}, {Tr::Romanian, &texts.ro}, {Tr::Russian, &texts.ru},
      {Tr::Turkish, &texts.tr},   {Tr::Ukrainian, &texts.uk}, {Tr::Chinese, &texts.zh}};
  QMap<Tr::LanguageId, QString> map{{Tr::English, texts.en.toString()}};
  for (const auto& [language, text] : others) {
    if (!text->isAbsent())
      map.insert(language, text->toString());
  }
  return Tr(map);
}

const QString& Tr::text() const {
  static const QString nullText;
  const auto display = m_texts.constFind(displayLanguage());
  if (display != m_texts.constEnd() && !display->isEmpty())
    return *display;
  const auto english = m_texts.constFind(Tr::English);
  if (english != m_texts.constEnd() && !english->isEmpty())
    return *english;
  return nullText;
}

void Tr::setDisplayLanguage(Tr::LanguageId languageId) {
  m_displayLanguage.store(languageId, std::memory_order_relaxed);
}

Tr::LanguageId Tr::displayLanguage() {
  return static_cast<Tr::LanguageId>(m_displayLanguage.load(std::memory_order_relaxed));
}

const QMap<Tr::LanguageId, std::pair<QString, QString>>& Tr::langMap() {
  static const QMap<Tr::LanguageId, std::pair<QString, QString>> map{
      {Tr::German, {QStringLiteral("de"), QStringLiteral("Deutsch - German")}},
      {Tr::English, {QStringLiteral("en"), QStringLiteral("English")}},
      {Tr::Spanish, {QStringLiteral("es"), QStringLiteral("Español - Spanish")}},
      {Tr::French, {QStringLiteral("fr"), QStringLiteral("Français - French")}},
      {Tr::Hungarian, {QStringLiteral("hu"), QStringLiteral("Magyar - Hungarian")}},
      {Tr::Romanian, {QStringLiteral("ro"), QStringLiteral("Română - Romanian")}},
      {Tr::Russian, {QStringLiteral("ru"), QStringLiteral("Русский - Russian")}},
      {Tr::Turkish, {QStringLiteral("tr"), QStringLiteral("Türkçe - Turkish")}},
      {Tr::Ukrainian, {QStringLiteral("uk"), QStringLiteral("Українська - Ukrainian")}},
      {Tr::Chinese, {QStringLiteral("zh"), QStringLiteral("汉语 - Chinese")}},
  };
  return map;
}

QList<Tr::LanguageId> Tr::allLanguageIds() {
  static const QList<Tr::LanguageId> ids = langMap().keys();
  return ids;
}

QString Tr::toLanguageName(Tr::LanguageId languageId) {
  const auto it = langMap().constFind(languageId);
  if (it == langMap().constEnd())
    return QString();
  return it->second;
}

QString Tr::toLanguageCode(Tr::LanguageId languageId) {
  const auto it = langMap().constFind(languageId);
  if (it == langMap().constEnd()) {
    qCritical() << "Language code not found by languageId:" << int(languageId);
    return QStringLiteral("en");
  }
  return it->first;
}

Tr::LanguageId Tr::toLanguageId(const QString& languageCode) {
  const auto& map = langMap();
  for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
    if (it->first == languageCode)
      return it.key();
  }
  qCritical() << "LanguageId not found by languageCode:" << languageCode;
  return Tr::English;
}
