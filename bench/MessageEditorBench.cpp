// Typing a 10,000-character message key by key into the message editor: text signs turn into
// emoticon objects (the symbolic mode, so that every sign is substituted), a spell checker marks
// unknown words, and every keystroke is recorded by the editor's undo stack. The baseline sends the
// same key events to a plain QTextEdit. A line break (Return, configured to break the line) follows
// every 60 or so characters, as a long message is written. One iteration types the whole message
// into a fresh widget; the ratio of the two is printed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor/TextMessageEditorSpellChecker.h"
#include "views/message_editor/TextMessageEditorViewConfig.h"

namespace {

constexpr int kCharacterCount = 10000;

class BenchEditorConfig : public TextMessageEditorViewConfig {
 public:
  BenchEditorConfig() : TextMessageEditorViewConfig(nullptr) {}
  EnterKeyBehavior enterKeyBehavior() const override { return EnterKeyBehavior::NewLineByEnterSendBySendButton; }
  QFont font(const QPaintDevice*) const override { return QFont(); }
  QFont monospacedFont(const QPaintDevice*) const override { return QFont(); }
  Qt::LayoutDirection layoutDirection() const override { return Qt::LeftToRight; }
  void setLayoutDirection(Qt::LayoutDirection) override {}
  bool isSymbolicEmoticonsReplaceEnabled() const override { return m_symbolic; }
  bool m_symbolic = true;
  bool isSendFilesAllowed() const override { return true; }
};

// Words of the message are right, anything else is wrong; split at white space.
class BenchSpellChecker : public TextMessageEditorSpellChecker {
 public:
  BenchSpellChecker() : TextMessageEditorSpellChecker(nullptr) {}
  bool isEnabled() const override { return true; }
  bool isWordCorrect(const QString& word) const override {
    static const QStringList known = {"the", "release", "is", "planned", "for", "next", "week", "please", "check"};
    return known.contains(word);
  }
  QList<QString> suggestionList(const QString&) const override { return {}; }
  void addWordToUserDictionary(const QString&) override {}
  QList<TextToken> splitTextIntoTokens(const QString& text) const override {
    QList<TextToken> tokens;
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
      if (i < text.size() && !text[i].isSpace()) continue;
      if (i > start) tokens.append(TextToken(TextToken::Word, text.mid(start, i - start), start));
      start = i + 1;
    }
    return tokens;
  }
  void showSpellCheckerOptions() const override {}
  void setWordIgnored(const QString&) override {}
  bool isSeparator(unsigned short c) const override { return QChar(c).isSpace(); }
};

// Words, misspellings and emoticons (text signs or emoji), with a line break about every 60
// characters.
QString makeMessageText(bool symbolic) {
    const char* const signs[] = {":-)", ";)", ":D"};
    const char* const emoji[] = {"\xF0\x9F\x99\x82", "\xF0\x9F\x98\x89", "\xF0\x9F\x98\x83"};
    const char* const* smileys = symbolic ? signs : emoji;
    const char* const pieces[] = {"the", "release", smileys[0], "is", "plannned", "for", "next", smileys[1], "week",
                                  "pleese", "check", smileys[2]};
    QString result;
    int lineLength = 0;
    for (int i = 0; result.size() < kCharacterCount; ++i) {
      const QString piece = QString::fromUtf8(pieces[i % 12]);
      result += piece;
      lineLength += int(piece.size()) + 1;
      if (lineLength > 60) {
        result += QLatin1Char('\n');
        lineLength = 0;
      } else {
        result += QLatin1Char(' ');
      }
    }
    result.truncate(kCharacterCount);
    if (result.back().isHighSurrogate()) result.chop(1);
    return result;
}

const QString& messageText(bool symbolic) {
  static const QString signs = makeMessageText(true);
  static const QString emoji = makeMessageText(false);
  return symbolic ? signs : emoji;
}

// One key event per character; a surrogate pair is one character.
void typeInto(QWidget* target, const QString& message) {
  for (int i = 0; i < message.size(); ++i) {
    const bool newLine = message[i] == QLatin1Char('\n');
    const int length = message[i].isHighSurrogate() ? 2 : 1;
    const int key = newLine ? int(Qt::Key_Return) : int(Qt::Key_unknown);
    const QString text = newLine ? QStringLiteral("\r") : message.mid(i, length);
    i += length - 1;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
  }
}

QWidget* innermostFocusProxy(QWidget* widget) {
  while (widget->focusProxy()) widget = widget->focusProxy();
  return widget;
}

// Argument 1: text signs in the symbolic mode; 0: emoji in the Unicode mode (the editor view's).
void PlainTextEditTyping(benchmark::State& state) {
  const QString& message = messageText(state.range(0) != 0);
  for (auto _ : state) {
    QTextEdit edit;
    edit.resize(480, 200);
    edit.show();
    typeInto(&edit, message);
    benchmark::DoNotOptimize(edit.document()->characterCount());
  }
}

void MessageEditorTyping(benchmark::State& state) {
  BenchEditorConfig config;
  config.m_symbolic = state.range(0) != 0;
  const QString& message = messageText(config.m_symbolic);
  BenchSpellChecker checker;
  for (auto _ : state) {
    std::unique_ptr<TextMessageEditor> editor(TextMessageEditor::createInstance(&config, nullptr));
    editor->resize(480, 200);
    editor->setSpellChecker(&checker);
    editor->show();
    typeInto(innermostFocusProxy(editor.get()), message);
    benchmark::DoNotOptimize(editor->isUndoAvailable());
  }
}

const char* const kBaseline = "PlainTextEditTyping";
const char* const kEditor = "MessageEditorTyping";

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
      m_nanoseconds[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }
  double nanoseconds(const std::string& name) const {
    const auto it = m_nanoseconds.find(name);
    return it == m_nanoseconds.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> m_nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const int symbolic : {0, 1}) {
    benchmark::RegisterBenchmark(kBaseline, PlainTextEditTyping)->Arg(symbolic)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kEditor, MessageEditorTyping)->Arg(symbolic)->Unit(benchmark::kMillisecond);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nAbout %d characters typed into the message editor (emoticon substitution, spell marks, undo), as a "
              "ratio to a plain QTextEdit:\n", kCharacterCount);
  for (const int symbolic : {0, 1}) {
    const std::string arg = "/" + std::to_string(symbolic);
    const double baseline = reporter.nanoseconds(kBaseline + arg);
    if (baseline <= 0) continue;
    std::printf("  %-34s %6.2f x\n", symbolic ? "text signs, symbolic mode:" : "emoji, Unicode mode (editor view):",
                reporter.nanoseconds(kEditor + arg) / baseline);
  }
  benchmark::Shutdown();
  return 0;
}
