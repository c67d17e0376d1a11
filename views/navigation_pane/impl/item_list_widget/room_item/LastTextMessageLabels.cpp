#include "views/navigation_pane/impl/item_list_widget/room_item/LastTextMessageLabels.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include "core/html_util/MarkupBounds.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "look/EmojiPictures.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "look/Typography.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model_types/TextMessage.h"
#include "views/navigation_pane/impl/Texts.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/DateChangeNotifier.h"

namespace navigation_pane_impl {

namespace {

TextMessageSearch* lastMessageLabelsSearchOf(Model* model, qint64 roomId) {
  return model->roomPool()->getOrCreateCRoom(roomId)->textMessageSearch();
}

bool isSearchChangedEventOfRoom(const ModelEvent& event, qint64 roomId) {
  return event.type() == ModelEventType::TextMessageSearchChanged &&
         static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId == roomId;
}

// The start of the collapsed text that its preview shows and looks one character past: a last
// message of megabytes costs what its preview shows. isFilled, when given, tells whether the text
// went on past it.
QString collapsedAsFarAsThePreviewReaches(const QString& text, bool* isFilled) {
  const qsizetype enough = MarkupBounds::MaxPreviewLength + 1;
  QString collapsed;
  collapsed.reserve(std::min(text.size(), enough + 1));
  bool inRun = false;
  for (qsizetype i = 0; i < text.size() && collapsed.size() <= enough; ++i) {
    if (text.at(i).isSpace()) {
      if (inRun) continue;
      inRun = true;
      collapsed.append(QLatin1Char(' '));
    } else {
      inRun = false;
      collapsed.append(text.at(i));
    }
  }
  if (isFilled) *isFilled = collapsed.size() > enough;
  return collapsed;
}

// What a line of the room list shows of the collapsed text: its preview, with no more colour emoji
// than the line shows, which are laid out as glyphs whenever the text or the font changes.
QString previewOf(const QString& collapsed) { return EmojiPictures::cutBeforeEmoji(MarkupBounds::preview(collapsed)); }

}  // namespace

LastTextMessageTextLabel::LastTextMessageTextLabel(qint64 roomId, Model* model, QWidget* parent)
    : MLabel(parent), m_roomId(roomId), m_model(model) {
  connectAndSetFont();
  refresh();
}

LastTextMessageTextLabel::LastTextMessageTextLabel(qint64 roomId, Model* model, const TextMessage& lastMessage,
                                                   QWidget* parent)
    : MLabel(parent), m_roomId(roomId), m_model(model) {
  connectAndSetFont();
  refresh(lastMessage);
}

void LastTextMessageTextLabel::connectAndSetFont() {
  setTextElidingEnabled(true);
  setFont(Typography::global()->bodyFont(this));
  connect(m_model, &Model::modelEvent, this, [this](const ModelEvent& event) { onModelEvent(event); });
  connect(m_model->engine(), &Engine::engineEvent, this, [this](const EngineEvent& event) { onEngineEvent(event); });
  connect(MPalette::instance(this), &MPalette::changed, this, [this] { refresh(); });
}

void LastTextMessageTextLabel::onModelEvent(const ModelEvent& event) {
  if (isSearchChangedEventOfRoom(event, m_roomId)) refresh();
}

void LastTextMessageTextLabel::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::ChatHistoryCleared:
      if (static_cast<const ChatHistoryClearedEngineEvent&>(event).roomId() == m_roomId) refresh();
      break;
    case EngineEventType::TextMessagesCreated: {
      const auto& created = static_cast<const TextMessagesCreatedEngineEvent&>(event);
      if (!created.textMessages().containsTextMessagesFromRoom(m_roomId)) break;
      const TextMessage latest = m_model->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(m_roomId);
      if (!latest.isNull() && latest.textMessageId() != m_textMessageId) refresh();
      break;
    }
    case EngineEventType::TextMessagesUpdated:
      if (static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages().containsByTextMessageId(
              m_textMessageId))
        refresh();
      break;
    case EngineEventType::TextMessageDeleted:
      if (static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().textMessageId() == m_textMessageId)
        refresh();
      break;
    default:
      break;
  }
}

QString LastTextMessageTextLabel::prefixText(const TextMessage& textMessage) const {
  return textMessage.userId() == m_model->myUserId() ? texts::youPrefix() : QString();
}

QList<TextMessageSearchResult*> LastTextMessageTextLabel::searchResults(qint64 textMessageId,
                                                                         int* currentIndex) const {
  QList<TextMessageSearchResult*> textResults;
  const TextMessageSearch* search = lastMessageLabelsSearchOf(m_model, m_roomId);
  if (search->searchResultsCount() == 0) return textResults;
  for (TextMessageSearchResult* result : search->searchResultsByTextMessageId(textMessageId)) {
    if (result->m_entityType != TextMessageSearchEntityType::TextMessageContent) continue;
    if (search->indexOf(result) == search->currentSearchResultIndex()) *currentIndex = int(textResults.size());
    textResults.append(result);
  }
  return textResults;
}

QString LastTextMessageTextLabel::collapseWhitespace(const QString& text, QList<TextHighlight>* highlights) {
  QString collapsed;
  collapsed.reserve(text.size());
  // For every character of the text: how many characters were removed before it.
  QList<int> removedBefore(text.size() + 1, 0);
  int removed = 0;
  bool inRun = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    removedBefore[i] = removed;
    if (text.at(i).isSpace()) {
      if (inRun) {
        ++removed;
        continue;
      }
      inRun = true;
      collapsed.append(QLatin1Char(' '));
    } else {
      inRun = false;
      collapsed.append(text.at(i));
    }
  }
  removedBefore[text.size()] = removed;
  if (highlights) {
    for (TextHighlight& highlight : *highlights) {
      const int start = qBound(0, highlight.textStart(), int(text.size()));
      const int end = qBound(start, highlight.textStart() + highlight.textLength(), int(text.size()));
      highlight.setTextStart(start - removedBefore[start]);
      highlight.setTextLength((end - removedBefore[end]) - (start - removedBefore[start]));
    }
  }
  return collapsed;
}

QString LastTextMessageTextLabel::collapsedPreview(const QString& text) {
  return previewOf(collapsedAsFarAsThePreviewReaches(text, nullptr));
}

QString LastTextMessageTextLabel::collapsedPreviewWithUserNames(const QString& text, const TextMessageUtil& util) {
  // The preview reads only the start of the named text, and naming a start of the text cut where
  // no tag is cut gives the start of the named text: start with a few lines' worth and take more
  // only while the named start is too short for the preview (names can be shorter than their tags,
  // and runs of white space collapse).
  for (qsizetype reach = 4 * MarkupBounds::MaxPreviewLength;; reach *= 2) {
    const qsizetype cut = TextMessageUtil::userTagSafeCut(text, reach);
    const bool isWhole = cut == text.size();
    const QString named = util.convertUserTagsToUserNames(isWhole ? text : text.left(cut), nullptr, nullptr);
    bool isFilled = false;
    const QString collapsed = collapsedAsFarAsThePreviewReaches(named, &isFilled);
    if (isFilled || isWhole) return previewOf(collapsed);
  }
}

void LastTextMessageTextLabel::refresh() {
  refresh(m_model->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(m_roomId));
}

void LastTextMessageTextLabel::refresh(const TextMessage& message) {
  if (message.isNull()) {
    m_textMessageId = -1;
    setText(QString());
    return;
  }
  m_textMessageId = message.textMessageId();
  int currentIndex = -1;
  const QList<TextMessageSearchResult*> hits = searchResults(m_textMessageId, &currentIndex);
  const TextMessageUtil util(m_model->engine());
  const QString tagged = util.textMessagePlainText(message, false, false, false);
  const QString prefix = prefixText(message);
  if (hits.isEmpty()) {
    setTextHighlights({});
    setText(prefix + collapsedPreviewWithUserNames(tagged, util));
    return;
  }
  const QString plain = util.convertUserTagsToUserNames(tagged, nullptr, nullptr);
  // Highlights are placed on the plain text first and then follow the collapse.
  const MPalette* palette = MPalette::instance(this);
  QList<TextHighlight> highlights;
  for (int i = 0; i < hits.size(); ++i) {
    const auto* hit = static_cast<const TextMessageSearchTextMessageContentResult*>(hits.at(i));
    highlights.append(TextHighlight(int(hit->m_startPosition), int(hit->m_endPosition - hit->m_startPosition + 1),
                                    palette->highlightSearch(i == currentIndex)));
  }
  const QString collapsed = previewOf(collapseWhitespace(plain, &highlights));
  // Marks past the end of the preview are left out, the one across it is shortened.
  QList<TextHighlight> shown;
  for (TextHighlight highlight : highlights) {
    const int end = std::min(highlight.textStart() + highlight.textLength(), int(collapsed.size()));
    if (highlight.textStart() >= end) continue;
    highlight.setTextLength(end - highlight.textStart());
    highlight.setTextStart(highlight.textStart() + int(prefix.size()));
    shown.append(highlight);
  }
  highlights = shown;
  setText(prefix + collapsed);
  setTextHighlights(highlights);
}

LastTextMessageTimeLabel::LastTextMessageTimeLabel(qint64 roomId, Model* model, QWidget* parent)
    : MLabel(parent), m_roomId(roomId), m_model(model) {
  connectAndStepFont();
  refresh();
}

LastTextMessageTimeLabel::LastTextMessageTimeLabel(qint64 roomId, Model* model, const TextMessage& lastMessage,
                                                   QWidget* parent)
    : MLabel(parent), m_roomId(roomId), m_model(model) {
  connectAndStepFont();
  refresh(lastMessage);
}

void LastTextMessageTimeLabel::connectAndStepFont() {
  FontUtil::stepFontSize(-1, this);
  connect(m_model->engine(), &Engine::engineEvent, this, [this](const EngineEvent& event) { onEngineEvent(event); });
  connect(m_model, &Model::modelEvent, this, [this](const ModelEvent& event) { onModelEvent(event); });
  connect(DateChangeNotifier::instance(), &DateChangeNotifier::dateChanged, this, [this] { refresh(); });
}

void LastTextMessageTimeLabel::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::TextMessagesCreated:
      if (static_cast<const TextMessagesCreatedEngineEvent&>(event).textMessages().containsTextMessagesFromRoom(
              m_roomId))
        refresh();
      break;
    case EngineEventType::TextMessagesUpdated:
      if (static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages().containsTextMessagesFromRoom(
              m_roomId))
        refresh();
      break;
    case EngineEventType::TextMessageDeleted:
      if (static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().roomId() == m_roomId) refresh();
      break;
    default:
      break;
  }
}

void LastTextMessageTimeLabel::onModelEvent(const ModelEvent& event) {
  if (isSearchChangedEventOfRoom(event, m_roomId)) refresh();
}

TextMessage LastTextMessageTimeLabel::refreshFromSearchEngine() {
  const TextMessageSearch* search = lastMessageLabelsSearchOf(m_model, m_roomId);
  if (search->searchResultsCount() == 0) return TextMessage();
  const TextMessageSearchResult* first = search->searchResultAt(0);
  if (!first) return TextMessage();
  return m_model->engine()->textMessageEngine()->findTextMessageByTextMessageId(first->textMessageId());
}

void LastTextMessageTimeLabel::refresh() {
  const TextMessage hit = refreshFromSearchEngine();
  showMessage(hit.isNull() ? m_model->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(m_roomId) : hit);
}

void LastTextMessageTimeLabel::refresh(const TextMessage& lastMessage) {
  const TextMessage hit = refreshFromSearchEngine();
  showMessage(hit.isNull() ? lastMessage : hit);
}

void LastTextMessageTimeLabel::showMessage(const TextMessage& message) {
  if (message.isNull()) {
    setText(QString());
    return;
  }
  const QDateTime created = QDateTime::fromMSecsSinceEpoch(message.createdUtcMillis());
  const QDate today = QDateTime::fromMSecsSinceEpoch(UtcClock::nowMillis()).date();
  const QLocale locale = QLocale::system();
  setText(created.date() == today ? locale.toString(created.time(), QLocale::ShortFormat)
                                  : locale.toString(created.date(), QLocale::ShortFormat));
}

}  // namespace navigation_pane_impl
