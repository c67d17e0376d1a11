// A text of 10,000 words (American words, every tenth misspelt, every twenty-fifth German) checked
// through SpellChecker with the "English (USA)" and "German" dictionaries: cut by its tokenizer,
// every word token asked. The baseline asks Hunspell::spell directly for the same words, English
// first and German for the words English rejects, as the two dictionaries do. Prints the cost of
// the spell checker as a ratio to the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <hunspell/hunspell.hxx>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "config/ApplicationConfig.h"
#include "views/spell_checker/SpellChecker.h"
#include "views/spell_checker/impl/SpellCheckerConfig.h"

namespace {

// Compares two routes over the same words: one walks a running text through the tokenizer and the
// spell checker, the other asks Hunspell about a ready list. makeText fills the text and the list
// in step, so both routes meet the words in the same order. main prepares the settings, waits for
// the checker's dictionaries and fills the global pointers before the benchmarks run, because the
// benchmark functions read them unchecked. The ratio therefore includes cutting the text.
constexpr int kWordCount = 10000;
const char* const kGermanWords[] = {"Haus", "Straße", "Fenster", "gemütlich", "Brötchen", "schön", "Wörter"};

// The text is the words joined by separators; a change to one must be made to the other, or the
// two benchmarks no longer do the same work.
struct BenchText {
  QString text;
  std::vector<std::string> words;  // UTF-8, in text order
};

BenchText makeText() {
  QFile file(QStringLiteral("/usr/share/dict/words"));
  QStringList dictionary;
  if (file.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QString word = QString::fromUtf8(line).trimmed();
      // The minimum of three letters is what makes the swap of word[1] and word[2] below valid.
      if (word.size() > 2 && !word.contains(QLatin1Char('\''))) dictionary.append(word);
    }
  }
  BenchText result;
  if (dictionary.isEmpty()) return result;
  for (int i = 0; i < kWordCount; ++i) {
    // Steps through the list with wrap-around instead of taking its start. With 100,000 entries, i
    // = 13 gives 102,947 and so entry 2,947. Nothing is random, so the same list gives the same
    // text.
    QString word = dictionary.at(int((qint64(i) * 7919) % dictionary.size()));
    // Tested before the tenth, so it wins where both apply: i = 50 is German. That makes 400
    // German words and 800 with swapped letters, of which a word like "book" stays as it was.
    if (i % 25 == 0) {
      // The seven words repeat: i = 175 gives 7 % 7 = 0, "Haus" again.
      word = QString::fromUtf8(kGermanWords[(i / 25) % std::size(kGermanWords)]);
    } else if (i % 10 == 0) {
      std::swap(word[1], word[2]);
    }
    result.words.push_back(word.toStdString());
    result.text += word;
    // The full stop wins over the comma: i = 59 meets both conditions and gets ". ".
    result.text += i % 12 == 11 ? QStringLiteral(". ") : (i % 5 == 4 ? QStringLiteral(", ") : QStringLiteral(" "));
  }
  return result;
}

const BenchText& benchText() {
  // Built at the first call, which is main's check for an empty list, so reading the file is not
  // timed.
  static const BenchText text = makeText();
  return text;
}

SpellChecker* g_spellChecker = nullptr;

void SpellCheckerOverTheText(benchmark::State& state) {
  const QString& text = benchText().text;
  for (auto _ : state) {
    int wrong = 0;
    // Made anew in each iteration, since reading the tokens uses it up.
    SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer(text, 0);
    while (tokenizer.hasNextToken()) {
      const SpellCheckerTextToken token = tokenizer.nextToken();
      if (token.tokenType() == SpellCheckerTextToken::TokenTypeWord && !g_spellChecker->isWordCorrect(token.data())) {
        ++wrong;
      }
    }
    benchmark::DoNotOptimize(wrong);
    // Shown for both benchmarks, so that a difference in their verdicts is visible beside the
    // times.
    state.counters["wrong"] = wrong;
  }
  state.SetItemsProcessed(state.iterations() * kWordCount);
}

std::unique_ptr<Hunspell> g_english;
std::unique_ptr<Hunspell> g_german;

void RawHunspellSpell(benchmark::State& state) {
  for (auto _ : state) {
    int wrong = 0;
    for (const std::string& word : benchText().words) {
      // German is asked only after English says no, so a German word costs two lookups and a
      // correct English one costs one.
      if (!g_english->spell(word) && !g_german->spell(word)) ++wrong;
    }
    benchmark::DoNotOptimize(wrong);
    state.counters["wrong"] = wrong;
  }
  state.SetItemsProcessed(state.iterations() * kWordCount);
}

BENCHMARK(RawHunspellSpell)->Unit(benchmark::kMillisecond);
BENCHMARK(SpellCheckerOverTheText)->Unit(benchmark::kMillisecond);

std::unique_ptr<Hunspell> loadHunspell(const QString& folder, const QString& code) {
  const QString base = QCoreApplication::applicationDirPath() + "/../share/quelda/lex/" + folder + "/" + code;
  // The converted paths are temporaries that last until the constructor returns.
  return std::make_unique<Hunspell>((base + ".aff").toLocal8Bit().constData(), (base + ".dic").toLocal8Bit().constData());
}

// Waits until both dictionaries have loaded: "recieve" is wrong only when both can judge it.
bool waitForDictionaries(SpellChecker* checker) {
  QEventLoop loop;
  QObject::connect(checker, &SpellChecker::configured, &loop, &QEventLoop::quit);
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  // The word is asked again after each wake-up, because one signal need not mean that both
  // dictionaries are there. If both are loaded already, the loop is not entered.
  for (int round = 0; round < 20 && checker->isWordCorrect(QStringLiteral("recieve")); ++round) loop.exec();
  return !checker->isWordCorrect(QStringLiteral("recieve"));
}

}  // namespace

int main(int argc, char** argv) {
  // Settings and the user dictionary go to a throw-away place.
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  QStandardPaths::setTestModeEnabled(true);
  // setPath does not affect QSettings objects that already exist, so it comes before the
  // configuration is made.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + "/settings");
  QCoreApplication application(argc, argv);
  QCoreApplication::setOrganizationName("Quelda");
  QCoreApplication::setApplicationName("Quelda Spell Checker Bench");
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags it knows; what is left is a mistake on the command line.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (benchText().words.empty()) {
    std::fprintf(stderr, "No word list: install wamerican (scripts/install-deps.sh).\n");
    return 1;
  }

  ApplicationConfig config;
  Profile* profile = config.getOrCreateProfile(QStringLiteral("bench"));
  auto* checker = new SpellChecker(profile, profile);
  spell_checker_impl::SpellCheckerConfig section = spell_checker_impl::SpellCheckerConfig::getFrom(profile);
  section.m_dictionaries = {QStringLiteral("English (USA)"), QStringLiteral("German")};
  section.saveTo(profile);
  QCoreApplication::processEvents();
  if (!waitForDictionaries(checker)) {
    std::fprintf(stderr, "The dictionaries did not load: build spell_checker_dictionaries.\n");
    return 1;
  }
  g_spellChecker = checker;
  // Separate instances from the files on disk, loaded before the run so that loading is not timed.
  g_english = loadHunspell(QStringLiteral("English (USA)"), QStringLiteral("en_US"));
  g_german = loadHunspell(QStringLiteral("German"), QStringLiteral("de_DE"));

  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double baseline = reporter.time("RawHunspellSpell");
  const double checked = reporter.time("SpellCheckerOverTheText");
  if (baseline > 0 && checked > 0) {
    std::printf("\n%d words checked through SpellChecker, as a ratio to raw Hunspell::spell: %6.2f x\n", kWordCount,
                checked / baseline);
  }
  benchmark::Shutdown();
  return 0;
}
