/*
 * Tests the source scan twice over: first on short made-up sources with known findings, then on
 * the client's real sources, where no finding may remain. The table in cases() pairs each source
 * with the exact lines that findingsOf() must return, so the wording and order of the messages are
 * part of what is tested. The last test reads the files that clientSourceFiles() lists and prints
 * all findings together.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "TrSourceScan.h"

namespace {

// Every source is scanned under the same made-up path, which is why each expected finding starts
// with it. The path is not opened.
QStringList findingsOf(const char* source) {
  QStringList texts;
  for (const TrSourceFinding& finding : scanTrSource(QStringLiteral("views/x/impl/Msg.cpp"), QString::fromUtf8(source)))
    texts.append(finding.toString());
  return texts;
}

// The findings are compared as a whole list, so an extra, missing or reordered one fails the case.
// An empty list means that the source must pass.
struct Case {
  const char* name;
  const char* source;
  QStringList findings;
};

// A complete text in both ways of writing it, then each fault the scan must name.
const QList<Case>& cases() {
  static const QList<Case> table{
      {"complete texts", R"(
const QString& Msg::save() {
  static const Tr tr({.de = "Speichern", .en = "Save", .es = "Guardar", .fr = "Enregistrer", .hu = "Mentés",
                      .ro = "Salvează", .ru = "Сохранить", .tr = "Kaydet", .uk = "Зберегти", .zh = "保存"});
  static const Tr map({{Tr::German, QStringLiteral("Ja")}, {Tr::English, "Yes"}, {Tr::Spanish, "Sí"},
                       {Tr::French, "Oui"}, {Tr::Hungarian, "Igen"}, {Tr::Romanian, "Da"}, {Tr::Russian, "Да"},
                       {Tr::Turkish, "Evet"}, {Tr::Ukrainian, "Так"}, {Tr::Chinese, "是"}});
  return tr.text();
})",
       {}},
      {"map literal lacking languages", R"(
  static const Tr tr({{Tr::German, "Übernehmen"},
                      {Tr::English, "Apply"}});)",
       {"views/x/impl/Msg.cpp:2 \"Apply\": lacks Spanish, French, Hungarian, Romanian, Russian, Turkish, Ukrainian, "
        "Chinese"}},
      {"empty, blank and non-literal members count as missing", R"(
Tr({{Tr::German, QString("")}, {Tr::English, "Default"}, {Tr::Spanish, " "}, {Tr::French, french},
    {Tr::Hungarian, "Alapértelmezett"}, {Tr::Romanian, "Implicit"}, {Tr::Russian, "По умолчанию"},
    {Tr::Turkish, "Varsayılan"}, {Tr::Ukrainian, "За замовчуванням"}, {Tr::Chinese, "默认"}}))",
       {"views/x/impl/Msg.cpp:2 \"Default\": lacks German, Spanish, French"}},
      {"map assembled at run time", R"(
Tr helperTr(const char* english) {
  QMap<Tr::LanguageId, QString> map;
  map.insert(Tr::English, QString::fromUtf8(english));
  return Tr(map);
})",
       {"views/x/impl/Msg.cpp:3: assembles the languages of a text at run time; write them as Tr::Texts"}},
      {"placeholders differ from the English ones", R"(
static const Tr tr({.de = "Die %1 wird gelöscht", .en = "The %1 will be deleted", .es = "Se eliminará %1",
                    .fr = "Sera supprimé", .hu = "A(z) %1 törlődik", .ro = "%1 va fi șters", .ru = "%1 будет удалено",
                    .tr = "%1 %2 silinecek", .uk = "%1 буде видалено", .zh = "%1 将被删除"});)",
       {"views/x/impl/Msg.cpp:2 \"The %1 will be deleted\": French has the placeholders {} where English has {%1}",
        "views/x/impl/Msg.cpp:2 \"The %1 will be deleted\": Turkish has the placeholders {%1 %2} where English has "
        "{%1}"}},
      {"English copied into a Cyrillic or Chinese text", R"(
static const Tr tr({.de = "Raum löschen", .en = "Delete room", .es = "Eliminar sala", .fr = "Supprimer le salon",
                    .hu = "Szoba törlése", .ro = "Șterge camera", .ru = "Delete room", .tr = "Odayı sil",
                    .uk = "Видалити кімнату", .zh = "Delete room"});)",
       {"views/x/impl/Msg.cpp:2 \"Delete room\": Russian is the English text",
        "views/x/impl/Msg.cpp:2 \"Delete room\": Chinese is the English text"}},
      {"a text in some languages names English and leaves the others out", R"(
static const Tr a = Tr::inSomeLanguages({.de = "Profile", .en = "Profiles", .ru = "Профили"});
static const Tr b = Tr::inSomeLanguages({.de = "Symbole", .ru = " "});
static const Tr c = Tr::inSomeLanguages({.en = "%1 users", .fr = "utilisateurs", .zh = "%1 users"});
static const Tr d({.de = "Profile", .en = "Profiles", .ru = "Профили"});)",
       {"views/x/impl/Msg.cpp:3: lacks English, Russian",
        "views/x/impl/Msg.cpp:4 \"%1 users\": French has the placeholders {} where English has {%1}",
        "views/x/impl/Msg.cpp:4 \"%1 users\": Chinese is the English text",
        "views/x/impl/Msg.cpp:5 \"Profiles\": lacks Spanish, French, Hungarian, Romanian, Turkish, Ukrainian, "
        "Chinese"}},
      {"names, codes and markup may stay as they are", R"(
static const Tr a({.de = "SMTP", .en = "SMTP", .es = "SMTP", .fr = "SMTP", .hu = "SMTP", .ro = "SMTP", .ru = "SMTP",
                   .tr = "SMTP", .uk = "SMTP", .zh = "SMTP"});
static const Tr b({.de = "<b>Quelda</b> %1", .en = "<b>Quelda</b> %1", .es = "<b>Quelda</b> %1",
                   .fr = "<b>Quelda</b> %1", .hu = "<b>Quelda</b> %1", .ro = "<b>Quelda</b> %1",
                   .ru = "<b>Quelda</b> %1", .tr = "<b>Quelda</b> %1", .uk = "<b>Quelda</b> %1",
                   .zh = "<b>Quelda</b> %1"});)",
       {}},
      {"comments, strings and other designated lists are not texts", R"(
// static const Tr tr({{Tr::German, "Hallo"}});
/* QMap<Tr::LanguageId, QString> */
const char* example = "{{Tr::German, \"x\"}} QMap<Tr::LanguageId";
const Size size{.width = 3, .height = 4};)",
       {}},
      {"texts for Qt's translation files", R"(
  title = QCoreApplication::translate("Backend", "Window chosen on the desktop");
  label->setText(tr("Name"));
  static const char* const kind = QT_TR_NOOP("Screen");
  painter.translate(-origin);
  transform.translate(1, 2);)",
       {"views/x/impl/Msg.cpp:2: a text for Qt's translation files, which hold no client texts; write it as Tr::Texts",
        "views/x/impl/Msg.cpp:3: a text for Qt's translation files, which hold no client texts; write it as Tr::Texts",
        "views/x/impl/Msg.cpp:4: a text for Qt's translation files, which hold no client texts; write it as Tr::Texts"}},
      {"a text in a macro body is read too", R"(
#define OLD_TEXT(name, de, en) \
  static const Tr name({{Tr::German, de}, {Tr::English, en}});
#include "core/internationalization/Tr.h")",
       {"views/x/impl/Msg.cpp:3: lacks German, English, Spanish, French, Hungarian, Romanian, Russian, Turkish, "
        "Ukrainian, Chinese"}},
  };
  return table;
}

// EXPECT lets the loop go on after a failure, so one run shows every case that is off, each by its
// name.
TEST(TrSourcesTest, ScanNamesTheTextAndTheMissingLanguage) {
  for (const Case& c : cases())
    EXPECT_EQ(findingsOf(c.source), c.findings) << c.name;
}

// The first case holds two complete texts, but only the one written with .de = ... is counted; the
// map literal is not. The case must therefore stay first in the table.
TEST(TrSourcesTest, ScanCountsTheTextsItRead) {
  EXPECT_EQ(countTrTexts(QString::fromUtf8(cases().first().source)), 1);
}

// Every text of the client, wherever it is written and whether or not a test ever calls it.
TEST(TrSourcesTest, EveryClientTextHasAllTenLanguages) {
  const QString root = QStringLiteral(QUELDA_SOURCE_DIR);
  const QStringList files = clientSourceFiles(root);
  // A known file must be in the list, which shows that root points at the sources. ASSERT stops
  // here because the rest would say nothing about the client otherwise.
  ASSERT_TRUE(files.contains(QStringLiteral("core/internationalization/impl/TrCommon.cpp"))) << qPrintable(root);
  // Tr.cpp belongs to the class itself and is kept out of the list, so that its own language map
  // is not taken for a client text.
  ASSERT_FALSE(files.contains(QStringLiteral("core/internationalization/impl/Tr.cpp")));
  QStringList findings;
  int texts = 0;
  for (const QString& file : files) {
    QFile source(root + QLatin1Char('/') + file);
    // A file that cannot be read ends the test with its name; skipping it would leave its texts
    // unchecked.
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << qPrintable(file);
    const QString text = QString::fromUtf8(source.readAll());
    // Counting is a pass of its own over the same source. It gives the number of designated lists
    // only, so the minimum below is met without the map literals.
    texts += countTrTexts(text);
    for (const TrSourceFinding& finding : scanTrSource(file, text))
      findings.append(finding.toString());
  }
  EXPECT_GT(texts, 500);   // the scan read the client, not an empty folder
  // All findings are gathered first and printed one to a line, so that a single run lists
  // everything there is to mend.
  EXPECT_TRUE(findings.isEmpty()) << findings.size() << " texts to mend:\n"
                                  << qPrintable(findings.join(QLatin1Char('\n')));
}

}  // namespace
