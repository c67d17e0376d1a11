/*
 * Moves one room's view between its main thread and a discussion, and brings the right page
 * forward before acting on a message. Requests to scroll to or edit a message first pass through
 * openMessengerForTextMessage(), which may switch pages, and then go to whichever page is current.
 * Page 0 holds the room's own messenger, and a discussion is added to its right. Going back to
 * page 0 discards the discussion on a later turn of the event loop, so opening another one first
 * clears what is left over. Engine events about deleted users or a cleared history bring page 0
 * back and reset it.
 */
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"

#include <QDebug>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/DiscussionChart.h"
#include "model_types/TextMessage.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"

namespace room_widget_impl {

TextMessengerCarousel::TextMessengerCarousel(ViewContext* viewContext, qint64 roomId, QWidget* parent)
    : CarouselWidget(parent), m_viewContext(viewContext), m_roomId(roomId) {
  // Added before anything else because roomMessenger() finds this page by index 0, and
  // openDiscussion() stops at that index when it clears older pages.
  addWidget(new TextMessenger(roomId, -1, viewContext, this));
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &TextMessengerCarousel::onEngineEvent);
  // Queued, so pages are removed after the carousel has finished the change that it announces, not
  // in the middle of it.
  connect(this, &CarouselWidget::currentChanged, this, &TextMessengerCarousel::onCurrentMessengerChanged,
          Qt::QueuedConnection);
  // The signal names a room and the lambda drops requests for other rooms. The queued call goes
  // away with the carousel, which is its context object.
  connect(
      viewContext, &ViewContext::showFirstUnreadTextMessageInRoomRequested, this,
      [this](qint64 requestedRoomId) {
        if (requestedRoomId == m_roomId) scrollToFirstUnreadTextMessage();
      },
      Qt::QueuedConnection);
  connect(viewContext, &ViewContext::replyToTextMessageRequested, this,
          &TextMessengerCarousel::onReplyToTextMessageRequested);
}

TextMessengerCarousel::~TextMessengerCarousel() = default;

TextMessenger* TextMessengerCarousel::roomMessenger() const { return dynamic_cast<TextMessenger*>(widgetAt(0)); }

TextMessenger* TextMessengerCarousel::currentMessenger() const {
  return dynamic_cast<TextMessenger*>(currentWidget());
}

bool TextMessengerCarousel::isRoomMessengerOpened() const {
  TextMessenger* current = currentMessenger();
  return current && current->isRoomMainMessenger();
}

bool TextMessengerCarousel::isDiscussionOpened() const {
  TextMessenger* current = currentMessenger();
  return current && current->isDiscussionMessenger();
}

// The switch has to take effect at once, since the scroll goes to the page that is current right
// after it. If the message is not found, the page stays as it was and still receives the call.
void TextMessengerCarousel::scrollToTextMessage(qint64 textMessageId) {
  openMessengerForTextMessage(textMessageId);
  if (TextMessenger* current = currentMessenger()) current->scrollToTextMessage(textMessageId);
}

void TextMessengerCarousel::scrollToTextMessage(qint64 textMessageId, int textPosition, int verticalMargin,
                                                bool isVerticalMarginFixed) {
  openMessengerForTextMessage(textMessageId);
  if (TextMessenger* current = currentMessenger())
    current->scrollToTextMessage(textMessageId, textPosition, verticalMargin, isVerticalMarginFixed);
}

void TextMessengerCarousel::scrollToAttachment(qint64 textMessageId, qint64 attachmentId) {
  openMessengerForTextMessage(textMessageId);
  if (TextMessenger* current = currentMessenger()) current->scrollToAttachment(textMessageId, attachmentId);
}

void TextMessengerCarousel::editTextMessage(qint64 textMessageId) {
  openMessengerForTextMessage(textMessageId);
  if (TextMessenger* current = currentMessenger()) current->editTextMessage(textMessageId);
}

// Reuses the current page only if it already shows this discussion. From the room page (parent
// -1), opening 42 builds a new messenger; a second call for 42 while that page is current only
// applies the position and takes the focus.
void TextMessengerCarousel::openDiscussion(qint64 topTextMessageId, OpenDiscussionPosition position) {
  TextMessenger* messenger = currentMessenger();
  const bool isNew = !messenger || messenger->parentTextMessageId() != topTextMessageId;
  if (isNew) {
    // A discussion just left may still stand right of the current page until its queued removal:
    // the slide must reach the new page, not that one.
    dropPagesAfterCurrent();
    messenger = new TextMessenger(m_roomId, topTextMessageId, m_viewContext, this);
    addWidget(messenger);
  }
  // Unchanged matches neither branch. Callers that scroll to a particular message themselves pass
  // it, so that no jump to an end competes with theirs.
  if (position == OpenDiscussionPosition::Bottom)
    messenger->scrollDown();
  else if (position == OpenDiscussionPosition::Top)
    messenger->scrollUp();
  if (isNew) {
    slideForward();
    // Whatever stood between the room and the new discussion (an older discussion) goes.
    for (QWidget* before = previousWidget(); before && before != widgetAt(0); before = previousWidget()) {
      removeWidget(before);
      // Deferred deletion lets a call that started inside the old page return before the page is
      // destroyed.
      before->deleteLater();
    }
  }
  messenger->setFocus(Qt::OtherFocusReason);
}

void TextMessengerCarousel::dropPagesAfterCurrent() {
  // The comparison with currentWidget() ends the loop should nextWidget() hand back the current
  // page itself, which has to stay.
  for (QWidget* after = nextWidget(); after && after != currentWidget(); after = nextWidget()) {
    removeWidget(after);
    after->deleteLater();
  }
}

// Works from the page that is current when this queued call runs; the index only tells that the
// room page had come to the front. A discussion is thus not kept for later: opening it again
// builds a new messenger.
void TextMessengerCarousel::onCurrentMessengerChanged(int index) {
  if (index == 0) dropPagesAfterCurrent();
}

// A comment belongs to its parent's discussion. A top-level message is shown in the room, except
// when it heads the discussion already open: with the discussion of 42 in front, 42 stays there
// and 43 switches to the room page.
void TextMessengerCarousel::openMessengerForTextMessage(qint64 textMessageId) {
  const TextMessage textMessage =
      m_viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId);
    return;
  }
  if (textMessage.isComment()) {
    openDiscussion(textMessage.parentTextMessageId(), OpenDiscussionPosition::Unchanged);
    return;
  }
  TextMessenger* current = currentMessenger();
  if (current && current->parentTextMessageId() == textMessageId) {
    current->setFocus(Qt::OtherFocusReason);
  } else if (current != roomMessenger()) {
    setCurrentWidget(roomMessenger());
  }
}

// Searches from the nearest place outwards: the open discussion, then the room's main thread, then
// some other discussion. With 5 and 9 unread and the discussion of 9 open, it goes to 9 although 5
// comes earlier.
void TextMessengerCarousel::scrollToFirstUnreadTextMessage() {
  Model* model = m_viewContext->model();
  TextMessageEngine* engine = model->engine()->textMessageEngine();
  const FlatSet<qint64> unread =
      engine->unreadTextMessagesSummaryByUserId(model->myUserId()).unreadTextMessageIdsByRoomId(m_roomId);
  if (unread.isEmpty()) return;
  const DiscussionChart chart = engine->discussionChartByRoomId(m_roomId);

  TextMessenger* current = currentMessenger();
  if (current && current->isDiscussionMessenger()) {
    const qint64 top = current->parentTextMessageId();
    FlatSet<qint64> discussion = chart.childrenTextMessageIds(top);
    // The top message counts as part of its discussion, so the user is not sent to the room page
    // when that message is itself unread.
    discussion.insert(top);
    for (qint64 id : unread) {
      if (discussion.contains(id)) {
        current->scrollToTextMessage(id);
        return;
      }
    }
  }
  for (qint64 id : unread) {
    if (chart.topLevelTextMessageIds().contains(id)) {
      if (currentMessenger() != roomMessenger()) setCurrentWidget(roomMessenger());
      roomMessenger()->scrollToTextMessage(id);
      return;
    }
  }
  // Reached only if no unread message is in the open discussion or at the room's top level. Taking
  // the first element as the oldest relies on the set's order.
  const qint64 oldest = *unread.begin();
  const TextMessage textMessage = engine->findTextMessageByTextMessageId(oldest);
  if (textMessage.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(oldest);
  } else if (textMessage.isComment()) {
    openDiscussion(textMessage.parentTextMessageId(), OpenDiscussionPosition::Unchanged);
    // openDiscussion() has just made that discussion's messenger current, which is why the pointer
    // is used without a test.
    currentMessenger()->scrollToTextMessage(oldest);
  } else {
    // The chart did not list the message as top-level, yet the message is no comment either: the
    // two disagree, so nothing is scrolled.
    qCritical() << "Text message parent expected";
  }
}

void TextMessengerCarousel::onReplyToTextMessageRequested(qint64 textMessageId) {
  const TextMessage textMessage =
      m_viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull() || textMessage.roomId() != m_roomId) return;
  TextMessenger* current = currentMessenger();
  if (!current) return;
  // The room page quotes only top-level messages, a discussion page only comments and its own top
  // message. A request that does not fit is dropped without switching pages.
  const bool fits = current->isRoomMainMessenger()
                        ? !textMessage.isComment()
                        : textMessage.isComment() || textMessageId == current->parentTextMessageId();
  if (fits) current->quoteTextMessage(textMessageId);
}

void TextMessengerCarousel::onEngineEvent(const EngineEvent& event) {
  // Each cast relies on the type value matching the event's class, so a new case needs the class
  // that belongs to its value.
  switch (event.type().value()) {
    case EngineEventType::UserDeleted:
      handle(static_cast<const UserDeletedEngineEvent&>(event));
      break;
    case EngineEventType::ChatHistoryCleared:
      handle(static_cast<const ChatHistoryClearedEngineEvent&>(event));
      break;
    default:
      break;
  }
}

// Switching comes before the reset, so a user in a discussion is taken out of it; the page left
// behind is then dropped through onCurrentMessengerChanged().
void TextMessengerCarousel::showRoomMessengerReset() {
  if (currentMessenger() != roomMessenger()) setCurrentWidget(roomMessenger());
  roomMessenger()->resetTextMessages();
}

// A company's synchronisation deletes users a share at a time, each its own event: the history was
// built anew for every one of them, thousands of times over while the room stayed open.
void TextMessengerCarousel::handle(const UserDeletedEngineEvent&) {
  if (m_isResetForDeletedUsersPending) return;
  m_isResetForDeletedUsersPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the reset, so that a deletion reported while the reset runs schedules
        // another one instead of being lost.
        m_isResetForDeletedUsersPending = false;
        showRoomMessengerReset();
      },
      Qt::QueuedConnection);
}

// Unlike a deleted user, a cleared history concerns one room, and it is handled at once without
// waiting for the next turn.
void TextMessengerCarousel::handle(const ChatHistoryClearedEngineEvent& event) {
  if (event.roomId() == m_roomId) showRoomMessengerReset();
}

}  // namespace room_widget_impl

#include "views/room_widget/impl/text_messenger/moc_TextMessengerCarousel.cpp"
