/*
 * Answers questions about the message a widget shows and starts a few operations on it. The
 * functions keep no state of their own: they take the message id and the view context from
 * TextMessageWidgetNeeds and look everything else up in the model and engine on each call, so the
 * answers follow the local data. Most build on textMessage(), roomId() or commentIds(). The
 * comparisons of id sets work by binary search and merging, and so depend on FlatSet iterating in
 * ascending order. The web resource cache stands apart, being shared by the whole application.
 */
#include "views/text_message_widget/TextMessageWidgetUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>

#include <algorithm>
#include <iterator>
#include <QDebug>

#include "controller/Controller.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/permission_watchers/CreateAttachmentForExistingTextMessagePermissionWatcher.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/DiscussionChart.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/TextMessageTextExtractor.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/web_resources/WebResourceCache.h"

namespace text_message_widget_impl {

Model* Util::model(const TextMessageWidgetNeeds* needs) { return needs->viewContext()->model(); }

Engine* Util::engine(const TextMessageWidgetNeeds* needs) { return model(needs)->engine(); }

TextMessage Util::textMessage(const TextMessageWidgetNeeds* needs) {
  return engine(needs)->textMessageEngine()->findTextMessageByTextMessageId(needs->textMessageId());
}

TextMessage Util::previousTextMessage(const TextMessageWidgetNeeds* needs) {
  return previousTextMessage(needs, textMessage(needs));
}

// Finds the neighbour before the message in the list the widget belongs to, and gives a null
// message when there is none. The overload with a message spares a second lookup when the caller
// already holds it.
TextMessage Util::previousTextMessage(const TextMessageWidgetNeeds* needs, const TextMessage& message) {
  if (message.isNull()) return TextMessage();
  TextMessageEngine* messages = engine(needs)->textMessageEngine();
  const DiscussionChart chart = messages->discussionChartByRoomId(message.roomId());
  FlatSet<qint64> thread;
  // A top message id of -1 stands for the room's own list of top-level messages; any other value
  // names the message whose comments form the list.
  if (needs->topTextMessageId() == -1) {
    thread = chart.topLevelTextMessageIds();
  } else {
    // The head of a discussion has nothing before it and is not to be searched among its own
    // comments.
    if (message.textMessageId() == needs->topTextMessageId()) return TextMessage();
    thread = chart.childrenTextMessageIds(needs->topTextMessageId());
  }
  // With the thread {3, 8, 15}, message 8 is found at the second place and yields 3. Message 3 is
  // found at the beginning and yields null, as stepping back from there would leave the set.
  // Message 9 lands on 15, which is not equal, so an id outside the thread also yields null.
  const auto found = std::lower_bound(thread.begin(), thread.end(), message.textMessageId());
  if (found == thread.end() || *found != message.textMessageId() || found == thread.begin()) return TextMessage();
  return messages->findTextMessageByTextMessageId(*(found - 1));
}

bool Util::isMyMessage(const TextMessageWidgetNeeds* needs) {
  return model(needs)->isMyTextMessage(needs->textMessageId());
}

// Days are compared in the local time zone, since QDateTime converts to local time here. Two
// messages of one author at 23:59 and 00:01 local time count as different days although only two
// minutes lie between them. A null message on either side gives false.
bool Util::isSameAuthorAndDay(const TextMessage& a, const TextMessage& b) {
  if (a.isNull() || b.isNull()) return false;
  return a.userId() == b.userId() && QDateTime::fromMSecsSinceEpoch(a.createdUtcMillis()).date() ==
                                         QDateTime::fromMSecsSinceEpoch(b.createdUtcMillis()).date();
}

// False for the first message of a list as well, because its previous message is null.
bool Util::isAfterOwnMessage(const TextMessageWidgetNeeds* needs) {
  return isSameAuthorAndDay(textMessage(needs), previousTextMessage(needs));
}

qint64 Util::roomId(const TextMessageWidgetNeeds* needs) { return textMessage(needs).roomId(); }

Room Util::room(const TextMessageWidgetNeeds* needs) {
  return engine(needs)->roomEngine()->findRoomByRoomId(roomId(needs));
}

bool Util::isUnread(const TextMessageWidgetNeeds* needs) {
  const FlatSet<qint64> unread = model(needs)->unreadTextMessagesSummary().unreadTextMessageIdsByRoomId(roomId(needs));
  return std::binary_search(unread.begin(), unread.end(), needs->textMessageId());
}

// A message that is already read causes no engine call, so this may be called repeatedly for the
// same widget.
void Util::markAsRead(const TextMessageWidgetNeeds* needs) {
  if (!isUnread(needs)) return;
  engine(needs)->textMessageEngine()->markAsReadTextMessagesByTextMessageIds(FlatSet<qint64>({needs->textMessageId()}),
                                                                            model(needs)->myUserId());
}

QString Util::messagePlainText(const TextMessageWidgetNeeds* needs) {
  const TextMessage message = textMessage(needs);
  if (message.isNull()) return QString();
  return text_message_view_kit::TextMessageTextExtractor(engine(needs)).extractOverallText(message, 0, -1);
}

// Tells whether files may be dropped on the message at this moment. The watcher lives on the stack
// for this single question and does not follow later permission changes, so callers have to ask
// again for each new drop.
bool Util::acceptDrops(const TextMessageWidgetNeeds* needs) {
  // Without the message there is nothing to attach to; the missing id is logged and the drop
  // refused.
  if (textMessage(needs).isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(needs->textMessageId());
    return false;
  }
  const CreateAttachmentForExistingTextMessagePermissionWatcher watcher(needs->textMessageId(),
                                                                         model(needs)->myUserId(), engine(needs),
                                                                         nullptr);
  return watcher.permission().isGranted();
}

void Util::uploadFiles(const TextMessageWidgetNeeds* needs, const QList<QString>& files) {
  needs->viewContext()->controller()->startAttachFilesWorkflow(needs->textMessageId(), files);
}

QSize Util::userPictureSize(const DpiInfo& dpi, bool compact) { return dpi.dipToLogicalSize(compact ? 20 : 32); }

FlatSet<qint64> Util::commentIds(const TextMessageWidgetNeeds* needs) {
  return engine(needs)->textMessageEngine()->discussionChartByRoomId(roomId(needs)).childrenTextMessageIds(
      needs->textMessageId());
}

int Util::commentsCount(const TextMessageWidgetNeeds* needs) { return int(commentIds(needs).size()); }

// The unread ids cover the whole room, so they are cut down to this message's comments. Comments
// {5, 7, 9} and unread ids {2, 7, 9, 11} give {7, 9}, in ascending order.
QList<qint64> Util::unreadCommentIds(const TextMessageWidgetNeeds* needs) {
  const FlatSet<qint64> comments = commentIds(needs);
  QList<qint64> result;
  // Skips the fetch of the room's unread ids for a message without comments.
  if (comments.isEmpty()) return result;
  const FlatSet<qint64> unread = model(needs)->unreadTextMessagesSummary().unreadTextMessageIdsByRoomId(roomId(needs));
  std::set_intersection(comments.begin(), comments.end(), unread.begin(), unread.end(), std::back_inserter(result));
  return result;
}

int Util::unreadCommentsCount(const TextMessageWidgetNeeds* needs) { return int(unreadCommentIds(needs).size()); }

// Creates the cache on first use and keeps the pointer as a dynamic property of the application
// object, not in a static variable. The cache is thus tied to that object, and a new application
// object starts with a new one.
WebResourceCache* Util::webResourceCache() {
  static const char* const property = "text_message_widget_impl::web_resource_cache";
  QCoreApplication* app = QCoreApplication::instance();
  if (auto* cache = app->property(property).value<WebResourceCache*>()) return cache;
  auto* manager = new QNetworkAccessManager();
  WebResourceCache* cache = WebResourceCache::createImpl(manager, app);
  // The manager has to exist before the cache that is built with it, so it starts without a parent
  // and is handed over here; from then on it is destroyed together with the cache.
  manager->setParent(cache);
  app->setProperty(property, QVariant::fromValue(cache));
  return cache;
}

}  // namespace text_message_widget_impl
