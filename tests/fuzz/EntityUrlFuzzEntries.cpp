/*
 * Decodes an input once and runs two checks on the same text: one reads the whole text as a single
 * clicked link, the other finds the links inside it and cuts each. A failure returns its message
 * at once, so the second check runs only when the first held. Qt's message handler is replaced
 * while one input is checked.
 */
#include "EntityUrlFuzzEntries.h"

#include <QUrl>

#include "FuzzCheck.h"
#include "core/html_util/HrefToken.h"
#include "core/html_util/HrefTokenizer.h"
#include "views/message_kit/EntityUrl.h"

using text_message_view_kit::EntityUrl;

namespace entity_url_fuzz {

namespace {

// Entity links with ids that do not fit log their id; thousands of lines a second would only slow
// the fuzzer.
class QuietLog {
 public:
  // The handler is process-wide, so messages from other threads are dropped too until the
  // destructor puts the previous one back.
  QuietLog() : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(m_previous); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  QtMessageHandler m_previous;
};

QString checkClickedLink(const QString& text) {
  const EntityUrl entity = EntityUrl::fromUrl(QUrl(text, QUrl::TolerantMode));
  if (entity.m_entityType == EntityUrl::None) {
    FUZZ_CHECK(entity.m_entityId == -1, "no entity but an id");
    return {};
  }
  FUZZ_CHECK(entity.m_entityId >= 0, "an entity with a negative id");
  const QString written = entity.toUrlString();
  FUZZ_CHECK(!written.isEmpty(), "an entity writes no link");
  // Entities are compared rather than texts, so the input may be spelled differently from the
  // written link.
  FUZZ_CHECK(EntityUrl::fromUrl(QUrl(written)) == entity, "a written entity link reads otherwise");
  return {};
}

QString checkCutLinks(const QString& text) {
  for (const HrefToken& token : HrefTokenizer().tokenize(text)) {
    HrefToken cut = token;
    EntityUrl::processQueldaUrlInHrefToken(&cut);
    if (cut == token) continue;
    FUZZ_CHECK(cut.type() == token.type() && cut.startIndex() == token.startIndex(), "cutting moved a link");
    // Every text starts with the empty text, so emptiness needs its own test.
    FUZZ_CHECK(!cut.text().isEmpty() && token.text().startsWith(cut.text()), "a cut link is not a start of the link");
    FUZZ_CHECK(EntityUrl::isSchemeValid(cut.toUrl()), "a cut link lost its scheme");
  }
  return {};
}

}  // namespace

QString checkEntityUrlInput(const QByteArray& input) {
  QuietLog quiet;
  const QString text = fuzz_text::textOf(input);
  FUZZ_CHECK_NESTED(checkClickedLink(text));
  FUZZ_CHECK_NESTED(checkCutLinks(text));
  return {};
}

}  // namespace entity_url_fuzz
