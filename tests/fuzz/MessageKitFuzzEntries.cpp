/*
 * Builds messages from arbitrary text and drives them through the document builder, the text
 * extraction, the quote and the Markdown widget, checking the documents on the way. FuzzProfile
 * sets up an engine with two users and publishes it through a pointer that the checks share, so a
 * profile must be alive before a check or warmUp runs. Each check silences Qt's log for its own
 * duration and returns the first failure as text.
 */
#include "MessageKitFuzzEntries.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "DocumentWalk.h"
#include "FileOpenGuard.h"
#include "FuzzCheck.h"
#include "core/html_util/MarkupBounds.h"
#include "engine/Engine.h"
#include "engine/TextMessageUtil.h"
#include "engine/UserEngine.h"
#include "engine/impl/EngineImpl.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageType.h"
#include "model_types/User.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"
#include "views/message_kit/GenericTextDocumentWidget.h"
#include "views/message_kit/TextDocument.h"
#include "views/message_kit/TextDocumentBuilder.h"
#include "views/message_kit/TextMessageQuoteWidget.h"
#include "views/message_kit/TextMessageTextExtractor.h"

using text_message_view_kit::GenericTextDocumentWidget;
using text_message_view_kit::TextDocument;
using text_message_view_kit::TextDocumentBuilder;
using text_message_view_kit::TextMessageTextExtractor;

namespace message_kit_fuzz {

namespace {

// Borrowed from the living FuzzProfile, which sets it in its constructor and clears it in its
// destructor. Keep one profile at a time: a second would replace the pointer, and the end of
// either clears it.
Engine* profileEngine = nullptr;

// The documents log what they cannot read; thousands of lines a second would only slow the fuzzer.
class QuietLog {
 public:
  // The handler belongs to the whole process, so the previous one is kept and put back by the
  // destructor, also when a failed check returns early.
  QuietLog() : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(m_previous); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  QtMessageHandler m_previous;
};

constexpr int kLayoutWidth = 400;

User profileUser(qint64 userId, const QString& userName) {
  return User(userId, userName, QString(), UserStatus::Active, false, UserProperties(), 1000 + userId, 2000 + userId);
}

TextMessage messageOf(const QString& text, TextMarkupType markup, TextMessageType type) {
  TextMessageProperties properties;
  // Only a meeting carries a duration. The values are constants, not the current time, so an input
  // gives the same message in every run.
  if (type.value() == TextMessageType::Meeting) {
    properties.setDateTimeDuration(DateTimeDuration(1772616600000, 45 * 60 * 1000));
  }
  return TextMessage(1, 5, 1, 0, type, markup, text, properties, 1, 1);
}

QString checkTextOnlyDocuments(const TextMessage& message) {
  // Built without a parent widget, so the document is owned here and freed on every return.
  const std::unique_ptr<TextDocument> full(TextDocumentBuilder(profileEngine).createFullMessageTextDocument(message));
  FUZZ_CHECK_NESTED(document_walk::checkDocument(full.get()));
  (void)TextMessageTextExtractor(profileEngine).extractOverallText(message, 0, -1);
  return {};
}

QString checkDisplayedDocuments(const TextMessage& message) {
  // Owns the documents built below: as its children they are deleted with it, on an early return
  // too. That is why their parent is checked and they are not deleted by hand.
  QWidget widget;
  const TextDocumentBuilder builder(profileEngine, nullptr, &widget);
  TextDocument* title = builder.createTitleTextDocument(message);
  FUZZ_CHECK(title->parent() == &widget, "a displayed document without its widget");
  TextDocument* full = builder.createFullMessageTextDocument(message);
  FUZZ_CHECK(full->parent() == &widget, "a displayed document without its widget");
  FUZZ_CHECK_NESTED(document_walk::checkDocument(full));
  document_walk::layOutAndPaint(full, kLayoutWidth);
  return {};
}

QString pngDataUrl() {
  // Encoded in memory and carried in the URL itself, so the warm-up texts can show a picture
  // without a file or a network.
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

}  // namespace

// The order matters: the folder must exist and be allowed in the file guard before the storage is
// given a path inside it.
FuzzProfile::FuzzProfile() : m_folder(std::make_unique<QTemporaryDir>()) {
  // The profile's own database files are the client's to open at any time.
  fuzz_guard::allow(m_folder->path().toStdString() + "/");
  auto* database = new StorageImpl(m_folder->filePath("profile/" + StorageImpl::databaseFileName()), nullptr);
  m_engine = std::make_unique<engine_impl::EngineImpl>(StorageCache::createImpl(database, nullptr), nullptr);
  // The ids 5 and 6 are those that the mentions in the warm-up text name.
  m_engine->userEngine()->createUser(profileUser(5, QStringLiteral("ann")));
  m_engine->userEngine()->createUser(profileUser(6, QStringLiteral("bob")));
  // Published last, when the users are there.
  profileEngine = m_engine.get();
}

FuzzProfile::~FuzzProfile() {
  // Cleared before the engine goes, so that the pointer never dangles. The engine then ends before
  // the folder member, while the files it uses still exist.
  profileEngine = nullptr;
  m_engine.reset();
}

Engine* FuzzProfile::engine() const { return m_engine.get(); }

QString checkMarkdownInput(const QByteArray& input) {
  // Without a profile the builders would work on a null engine, so the check reports it as a
  // failure.
  FUZZ_CHECK(profileEngine != nullptr, "no profile");
  QuietLog quiet;
  // As the client reads every message: bounded first (and the bounds are fuzzed with it).
  const QString text = MarkupBounds::boundMarkdown(fuzz_text::textOf(input)).text;
  (void)TextMessageQuoteWidget::quoteTextOf(messageOf(text, TextMarkupType::TextMarkdown, TextMessageType::Regular),
                                            text);
  GenericTextDocumentWidget widget;
  widget.setMarkdown(text);
  FUZZ_CHECK_NESTED(document_walk::checkDocument(widget.document()));
  document_walk::layOutAndPaint(widget.document(), kLayoutWidth);
  (void)widget.document()->toHtml();
  (void)widget.document()->toMarkdown();
  return {};
}

QString checkMessageMarkupInput(const QByteArray& input) {
  FUZZ_CHECK(profileEngine != nullptr, "no profile");
  if (input.isEmpty()) return {};
  QuietLog quiet;
  // Unsigned, because a negative char would give a negative index below. With five markups, 0xE8
  // (232) picks index 2, as 232 % 5 = 2, a meeting, as bit 3 is set, and all three flags of the
  // plain text.
  const quint8 choice = quint8(input.at(0));
  // The index depends on the size of the list: adding a markup changes which one the first byte of
  // a saved input selects.
  const TextMarkupType markup = TextMarkupType::all().at(choice % TextMarkupType::all().size());
  const TextMessageType type = (choice & 0x08) != 0 ? TextMessageType::Meeting : TextMessageType::Regular;
  const TextMessage message = messageOf(fuzz_text::textOf(input.mid(1)), markup, type);
  FUZZ_CHECK_NESTED(checkTextOnlyDocuments(message));
  FUZZ_CHECK_NESTED(checkDisplayedDocuments(message));
  (void)TextMessageUtil(profileEngine)
      .textMessagePlainText(message, (choice & 0x20) != 0, (choice & 0x40) != 0, (choice & 0x80) != 0);
  return {};
}

// Needs a living FuzzProfile: the results are dropped, so without one the checks would return at
// once and load nothing.
void warmUp() {
  const QString image = pngDataUrl();
  const QStringList texts{
      QString::fromUtf8("Hello @user#5 and @user#6, see https://example.com/a?b=c \xF0\x9F\x98\x80 :-)"),
      QStringLiteral("<p><b>bold</b> <i>it</i> <a href='https://example.com'>link</a> <img src='%1'> "
                     "<table><tr><td>cell</td></tr></table><ul><li>item</li></ul><pre>code</pre></p>")
          .arg(image),
      QStringLiteral("# Head\n\n*it* **bold** `code` [link](https://example.com) ![pic](%1)\n\n"
                     "| a | b |\n|---|---|\n| 1 | 2 |\n\n- [x] done\n> quote\n\n```\nfence\n```\n")
          .arg(image),
      QStringLiteral("\\frac{a}{b}"),
  };
  for (const QString& text : texts) {
    const QByteArray bytes = text.toUtf8();
    (void)checkMarkdownInput(bytes);
    // The plain bytes 0 to 4 give every markup as a regular message without flags. Combined with
    // 0xE8 they become 232 to 236, which modulo 5 are 2, 3, 4, 0 and 1: every markup again, as a
    // meeting with all flags.
    for (char markup = 0; markup < 5; ++markup) {
      (void)checkMessageMarkupInput(char(markup) + bytes);
      (void)checkMessageMarkupInput(char(markup | 0xE8) + bytes);
    }
  }
}

}  // namespace message_kit_fuzz
