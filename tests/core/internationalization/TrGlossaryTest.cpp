// The client's texts name the system's own things with the words of GLOSSARY.md: the words the
// glossary turned down (a second word for a room, a meeting's word for a discussion, the type
// Task's word for an issue) appear in no text.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "TrSourceScan.h"
#include "support/QtPrinters.h"

namespace {

// One rule of the glossary test. The language must be spelled as a key of TrSourceText::byLanguage
// ("French", not "fr"): an unknown key yields an empty text, so the row would never find anything.
// A null unlessEnglish means the word is rejected whatever the English text says.
struct RejectedWord {
  const char* language;
  const char* word;      // a pattern, matched without regard to case
  const char* unlessEnglish;  // the word stays right where the English text says this
  const char* glossary;  // what the glossary says instead
};

// Written as the glossary's "Why these words" explains them.
const QList<RejectedWord>& rejectedWords() {
  // Stems without a closing \b catch inflected forms: "sarcin" finds "Sarcină" and "задач" finds
  // "Задача". The lookahead in the чат rows tells a chat from a room: "Open existing chat" permits
  // the word, while "Leave this Chat Room" does not, because "Room" follows.
  static const QList<RejectedWord> words{
      {"French", "\\bdiscussions?\\b", "discussion", "a chat is a conversation; a discussion is a message's"},
      {"French", "\\bsalles?\\b", nullptr, "a room is a salon"},
      {"Russian", "\\bчат", "\\bchats?\\b(?!\\s+rooms?\\b)", "a room is a комната; чат names the two kinds of chat"},
      {"Ukrainian", "\\bчат", "\\bchats?\\b(?!\\s+rooms?\\b)", "a room is a кімната; чат names the two kinds of chat"},
      {"Chinese", "聊天室", nullptr, "a room is 房间"},
      {"Hungarian", "megbeszél", nullptr, "a discussion is beszélgetés, a meeting értekezlet"},
      {"Hungarian", "kaputelefon", nullptr, "the intercom is hangosbeszélő"},
      {"Turkish", "\\bileti(?:\\b|ler|yi|si|ye|nin|ni)", nullptr, "a message is mesaj"},
      {"German", "\\bmeetings?\\b", nullptr, "a meeting is a Besprechung"},
      {"Romanian", "ședinț", nullptr, "a meeting is an întâlnire"},
      {"Russian", "совещан", nullptr, "a meeting is a встреча"},
      {"Ukrainian", "нарад", nullptr, "a meeting is a зустріч"},
      // An issue has its own word in every language; the type Task's word names only the type.
      {"German", "aufgabe", "\\btasks?\\b|\\bsubtasks?\\b", "an issue is a Ticket"},
      {"Spanish", "\\btareas?\\b", "\\btasks?\\b|\\bsubtasks?\\b", "an issue is an incidencia"},
      {"French", "tâche", "\\btasks?\\b|\\bsubtasks?\\b", "an issue is a ticket"},
      {"Hungarian", "feladat", "\\btasks?\\b|\\bsubtasks?\\b", "an issue is a jegy"},
      {"Romanian", "sarcin", "\\btasks?\\b|\\bsubtasks?\\b", "an issue is a tichet"},
      {"Russian", "задач", "\\btasks?\\b|\\bsubtasks?\\b", "an issue is a тикет"},
      {"Turkish", "görev", "\\btasks?\\b|\\bsubtasks?\\b", "an issue is a talep"},
      {"Ukrainian", "завдан", "\\btasks?\\b|\\bsubtasks?\\b", "an issue is a тікет"},
      {"Chinese", "任务", "\\btasks?\\b|\\bsubtasks?\\b", "an issue is 问题"},
  };
  return words;
}

// Unicode properties are needed for the Cyrillic rows: without them \b knows ASCII word characters
// only, and "\bчат" would find no boundary before its first letter. The table's words are UTF-8,
// hence fromUtf8.
QRegularExpression pattern(const char* text) {
  return QRegularExpression(QString::fromUtf8(text), QRegularExpression::CaseInsensitiveOption |
                                                         QRegularExpression::UseUnicodePropertiesOption);
}

// Gives one line for each pair of a rule and a text that breaks it. The rules form the outer loop,
// so findings follow the order of the table first and the order of the texts second, and one text
// can appear under several rules.
QStringList glossaryFindings(const QList<TrSourceText>& texts) {
  QStringList findings;
  for (const RejectedWord& rejected : rejectedWords()) {
    const QRegularExpression word = pattern(rejected.word);
    // The default pattern is empty and would match any text, so it is consulted below only when
    // unlessEnglish is set.
    const QRegularExpression allowed = rejected.unlessEnglish ? pattern(rejected.unlessEnglish) : QRegularExpression();
    for (const TrSourceText& text : texts) {
      // A language the text lacks gives an empty string, which none of the rejected patterns
      // match. A missing English text is empty too, so it excuses nothing.
      const QString translated = text.byLanguage.value(QLatin1String(rejected.language));
      const QString english = text.byLanguage.value(QStringLiteral("English"));
      if (!word.match(translated).hasMatch() || (rejected.unlessEnglish && allowed.match(english).hasMatch()))
        continue;
      // The last four values go in through a single arg() call because texts may hold %1
      // themselves; chained calls would replace placeholders inside a text already inserted.
      findings.append(QStringLiteral("%1:%2 \"%3\": %4 \"%5\" (%6)")
                          .arg(text.file)
                          .arg(text.line)
                          .arg(english, QLatin1String(rejected.language), translated,
                               QString::fromUtf8(rejected.glossary)));
    }
  }
  return findings;
}

TEST(TrGlossaryTest, ARejectedWordIsNamedWithItsTextUnlessTheEnglishSaysIt) {
  const char* source = R"(
static const Tr a({.de = "Bestehenden Chat öffnen", .en = "Open existing chat", .es = "Abrir el chat existente",
                   .fr = "Ouvrir la discussion existante", .hu = "Meglévő csevegés megnyitása",
                   .ro = "Deschide chatul existent", .ru = "Открыть существующий чат", .tr = "Mevcut sohbeti aç",
                   .uk = "Відкрити наявний чат", .zh = "打开现有聊天"});
static const Tr b({.de = "Diskussion", .en = "Discussion", .es = "Discusión", .fr = "Discussion",
                   .hu = "Beszélgetés", .ro = "Discuție", .ru = "Обсуждение", .tr = "Tartışma",
                   .uk = "Обговорення", .zh = "讨论"});
static const Tr c({.de = "Raum verlassen", .en = "Leave this Chat Room", .es = "Abandonar la sala",
                   .fr = "Quitter le salon", .hu = "Kilépés a szobából", .ro = "Părăsește camera",
                   .ru = "Покинуть этот чат", .tr = "Odadan ayrıl", .uk = "Залишити кімнату", .zh = "退出此房间"});
static const Tr d({.de = "Ticket erstellen", .en = "New Issue", .es = "Nueva incidencia", .fr = "Nouveau ticket",
                   .hu = "Új jegy", .ro = "Tichet nou", .ru = "Новая задача", .tr = "Yeni talep", .uk = "Новий тікет",
                   .zh = "新问题"});
static const Tr e({.de = "Aufgabe", .en = "Task", .es = "Tarea", .fr = "Tâche", .hu = "Feladat", .ro = "Sarcină",
                   .ru = "Задача", .tr = "Görev", .uk = "Завдання", .zh = "任务"});)";
  // The path is only a label for the findings; no such file is opened.
  EXPECT_EQ(glossaryFindings(readTrTexts(QStringLiteral("views/x/impl/Msg.cpp"), QString::fromUtf8(source))),
            (QStringList{"views/x/impl/Msg.cpp:2 \"Open existing chat\": French \"Ouvrir la discussion existante\" "
                         "(a chat is a conversation; a discussion is a message's)",
                         "views/x/impl/Msg.cpp:9 \"Leave this Chat Room\": Russian \"Покинуть этот чат\" (a room is a "
                         "комната; чат names the two kinds of chat)",
                         "views/x/impl/Msg.cpp:12 \"New Issue\": Russian \"Новая задача\" (an issue is a тикет)"}));
}

TEST(TrGlossaryTest, EveryClientTextUsesTheGlossarysWords) {
  // QUELDA_SOURCE_DIR must expand to a string literal naming the source root.
  const QString root = QStringLiteral(QUELDA_SOURCE_DIR);
  QList<TrSourceText> texts;
  for (const QString& file : clientSourceFiles(root)) {
    QFile source(root + QLatin1Char('/') + file);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << qPrintable(file);
    texts += readTrTexts(file, QString::fromUtf8(source.readAll()));
  }
  // With no texts read there would be no findings either, and the test would pass without having
  // checked anything.
  EXPECT_GT(texts.size(), 500);
  const QStringList findings = glossaryFindings(texts);
  EXPECT_TRUE(findings.isEmpty()) << findings.size() << " texts to mend:\n" << qPrintable(findings.join(QLatin1Char('\n')));
}

}  // namespace
