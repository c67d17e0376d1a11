// 10,000 stored messages, one sixth each of plain text, plain text with links, plain text with
// mentions, plain text with emoji, HTML and Markdown (both with anchors and mentions), each built
// with the display builder into a document widget (in a window) and laid out at 480 px
// (heightForWidth), as the message history does. The baseline puts the same visible text (the
// built document's plain text) into a new QTextDocument with setPlainText and lays it out at the
// same width. Steps of the builder are measured apart (text-only builder, display builder without
// layout) to show where the time goes. Every benchmark takes the messages in turn, one per
// iteration; the ratios are printed per kind and for the mix. With --benchmark_repetitions=N the
// ratios are those of the medians.
//
// Hostile messages (a line of megabytes, ten thousand nested tables, a hundred thousand emoji, a
// picture ten million pixels high...) come into view the way a message does in the history: built
// by the display builder, shown in a document widget, laid out at 480 px and its first page of
// 480 x 700 painted, the emoji picture cache emptied first. Each is printed in milliseconds and as
// a ratio to the same for an ordinary message.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/UserEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "views/message_kit/GenericTextDocumentWidget.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/TextDocumentBuilder.h"
#include "look/EmojiPictures.h"
#include "HostileMessages.h"

namespace {

constexpr int kMessageCount = 10000;
constexpr int kWidth = 480;
constexpr int kKinds = 6;
const char* const kKindNames[kKinds] = {"plain", "links", "mentions", "emoji", "html", "markdown"};

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<engine_impl::EngineImpl> engine;
  // Per kind, the messages and the visible texts of their documents.
  std::vector<TextMessage> messages[kKinds + 1];
  std::vector<QString> visibleTexts[kKinds + 1];
};

QString sentence(int index) {
  static const char* const words[] = {"the", "release", "is", "planned", "for", "next", "week", "please",
                                      "check", "the", "numbers", "before", "we", "ship", "it"};
  QString text;
  for (int i = 0; i < 12 + index % 20; ++i) {
    if (i > 0) text += QLatin1Char(' ');
    text += QLatin1String(words[(index + i * 7) % 15]);
  }
  return text;
}

QString storedText(int kind, int index) {
  const QString body = sentence(index);
  switch (kind) {
    case 0:
      return body;
    case 1:
      return body + QStringLiteral(" see https://wiki.example/page/%1 or www.example.com/a%1 and mail ann@example.com")
                        .arg(index);
    case 2:
      return QStringLiteral("@user#%1 and @user#%2: ").arg(1 + index % 50).arg(1 + (index + 7) % 50) + body +
             QStringLiteral(" cc @@all");
    case 3:
      return body + QString::fromUtf8(" \xF0\x9F\x98\x80\xF0\x9F\x8E\xAF done \xF0\x9F\x91\x8D");
    case 4:
      return QStringLiteral("<p><b>Note</b> ") + body +
             QStringLiteral(" <a href='https://x.example/%1'>details</a> for @user#%2</p><ul><li>one</li><li>two</li></ul>")
                 .arg(index)
                 .arg(1 + index % 50);
    default:
      return QStringLiteral("**Note** ") + body +
             QStringLiteral(" [details](https://x.example/%1) for @user#%2\n\n- one\n- two").arg(index).arg(1 + index % 50);
  }
}

TextMarkupType markupOf(int kind) {
  if (kind == 4) return TextMarkupType::TextHtml;
  if (kind == 5) return TextMarkupType::TextMarkdown;
  return TextMarkupType::TextPlain;
}

Fixture& fixture() {
  static Fixture* f = [] {
    auto* f = new Fixture;
    auto* database = new StorageImpl(f->dir.filePath("profile/" + StorageImpl::databaseFileName()), nullptr);
    f->engine = std::make_unique<engine_impl::EngineImpl>(StorageCache::createImpl(database, nullptr), nullptr);
    for (int id = 1; id <= 50; ++id) {
      f->engine->userEngine()->createUser(User(id, QStringLiteral("user.%1").arg(id), QString(), UserStatus::Active,
                                               false, UserProperties(), 1, 1));
    }
    text_message_view_kit::TextDocumentBuilder textOnly(f->engine.get());
    for (int index = 0; index < kMessageCount; ++index) {
      const int kind = index % kKinds;
      const TextMessage message(index + 1, 1, 1, 0, TextMessageType::Regular, markupOf(kind), storedText(kind, index),
                                TextMessageProperties(), 1, 1);
      std::unique_ptr<QTextDocument> document(textOnly.createMessageBodyTextDocument(message));
      for (const int slot : {kind, kKinds}) {
        f->messages[slot].push_back(message);
        f->visibleTexts[slot].push_back(document->toPlainText());
      }
    }
    return f;
  }();
  return *f;
}

// The slot of the state: a kind, or kKinds for the mix.
int slotOf(const benchmark::State& state) { return int(state.range(0)); }

void BuiltAndLaidOut(benchmark::State& state) {
  const std::vector<TextMessage>& messages = fixture().messages[slotOf(state)];
  // In a window with its native window made, as the history's widgets are: the layout asks its
  // paint device for the DPI at every line, and a widget outside any window looks for the screen
  // under its position each time.
  QWidget window;
  window.winId();
  text_message_view_kit::GenericTextDocumentWidget widget(&window);
  widget.setGlyphsCacheEnabled(true);
  widget.resize(kWidth, 100);
  text_message_view_kit::TextDocumentBuilder builder(fixture().engine.get(), nullptr, &widget);
  size_t next = 0;
  for (auto _ : state) {
    widget.setDocument(builder.createMessageBodyTextDocument(messages[next]));
    benchmark::DoNotOptimize(widget.heightForWidth(kWidth));
    next = (next + 1) % messages.size();
  }
}

// Built for a document widget, which would lay it out when showing it: the builder alone.
void DisplayBuilderOnly(benchmark::State& state) {
  const std::vector<TextMessage>& messages = fixture().messages[slotOf(state)];
  text_message_view_kit::GenericTextDocumentWidget widget;
  text_message_view_kit::TextDocumentBuilder builder(fixture().engine.get(), nullptr, &widget);
  size_t next = 0;
  for (auto _ : state) {
    delete builder.createMessageBodyTextDocument(messages[next]);
    next = (next + 1) % messages.size();
  }
}

void TextOnlyBuilder(benchmark::State& state) {
  const std::vector<TextMessage>& messages = fixture().messages[slotOf(state)];
  text_message_view_kit::TextDocumentBuilder builder(fixture().engine.get());
  size_t next = 0;
  for (auto _ : state) {
    delete builder.createMessageBodyTextDocument(messages[next]);
    next = (next + 1) % messages.size();
  }
}

void PlainTextLaidOut(benchmark::State& state) {
  const std::vector<QString>& texts = fixture().visibleTexts[slotOf(state)];
  QWidget widget;
  size_t next = 0;
  for (auto _ : state) {
    QTextDocument document;
    document.setDefaultFont(widget.font());
    document.setPlainText(texts[next]);
    document.setTextWidth(kWidth);
    benchmark::DoNotOptimize(document.size().height());
    next = (next + 1) % texts.size();
  }
}

const std::vector<bench_support::HostileMessage>& hostileMessages() {
  static const auto* messages = new std::vector<bench_support::HostileMessage>(bench_support::hostileMessages());
  return *messages;
}

void HostileMessageInView(benchmark::State& state) {
  const bench_support::HostileMessage& hostile = hostileMessages().at(size_t(state.range(0)));
  const TextMessage message(1, 1, 1, 0, TextMessageType::Regular, hostile.markup, hostile.text, TextMessageProperties(),
                            1, 1);
  QImage page(kWidth, 700, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    EmojiPictures::instance()->clearCache();
    text_message_view_kit::GenericTextDocumentWidget widget;
    widget.setGlyphsCacheEnabled(true);
    widget.resize(kWidth, 700);
    text_message_view_kit::TextDocumentBuilder builder(fixture().engine.get(), nullptr, &widget);
    widget.setDocument(builder.createMessageBodyTextDocument(message));
    benchmark::DoNotOptimize(widget.heightForWidth(kWidth));
    widget.render(&page);
  }
}

const char* const kBenchmarks[] = {"PlainTextLaidOut", "BuiltAndLaidOut", "DisplayBuilderOnly", "TextOnlyBuilder"};

void registerBenchmarks() {
  for (int slot = 0; slot <= kKinds; ++slot) {
    benchmark::RegisterBenchmark(kBenchmarks[0], PlainTextLaidOut)->Arg(slot)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kBenchmarks[1], BuiltAndLaidOut)->Arg(slot)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kBenchmarks[2], DisplayBuilderOnly)->Arg(slot)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kBenchmarks[3], TextOnlyBuilder)->Arg(slot)->Unit(benchmark::kMicrosecond);
  }
  for (size_t kind = 0; kind < hostileMessages().size(); ++kind) {
    benchmark::RegisterBenchmark(("HostileMessageInView/" + hostileMessages()[kind].name).c_str(), HostileMessageInView)
        ->Arg(int64_t(kind))
        ->Unit(benchmark::kMillisecond);
  }
}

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
  fixture();
  registerBenchmarks();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nOne message built and laid out at %d px, as a ratio to setPlainText and layout of its visible text:\n",
              kWidth);
  std::printf("  %-9s  %12s  %12s  %16s  %20s  %18s\n", "kind", "plain (us)", "built (us)", "built+laid out",
              "display builder only", "text-only builder");
  for (int slot = 0; slot <= kKinds; ++slot) {
    const std::string arg = "/" + std::to_string(slot);
    const double baseline = reporter.nanoseconds(std::string(kBenchmarks[0]) + arg);
    if (baseline <= 0) continue;
    const double built = reporter.nanoseconds(std::string(kBenchmarks[1]) + arg);
    std::printf("  %-9s  %12.1f  %12.1f  %15.2fx  %19.2fx  %17.2fx\n", slot == kKinds ? "mix" : kKindNames[slot],
                baseline, built, built / baseline,
                reporter.nanoseconds(std::string(kBenchmarks[2]) + arg) / baseline,
                reporter.nanoseconds(std::string(kBenchmarks[3]) + arg) / baseline);
  }
  const auto hostileTime = [&](size_t kind) {
    const bench_support::HostileMessage& hostile = hostileMessages()[kind];
    return reporter.nanoseconds("HostileMessageInView/" + hostile.name + "/" + std::to_string(kind));
  };
  const double plainInView = hostileTime(0);
  if (plainInView > 0) {
    std::printf("\nOne message coming into view (built, laid out at %d px, first page painted), against an "
                "ordinary message:\n",
                kWidth);
    std::printf("  %-26s  %10s  %10s\n", "message", "ms", "ratio");
    for (size_t kind = 0; kind < hostileMessages().size(); ++kind) {
      const double time = hostileTime(kind);
      if (time <= 0) continue;
      std::printf("  %-26s  %10.2f  %9.1fx\n", hostileMessages()[kind].name.c_str(), time, time / plainInView);
    }
  }
  benchmark::Shutdown();
  return 0;
}
