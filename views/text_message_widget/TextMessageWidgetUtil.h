#pragma once
// What every part of one message widget reads about its message, always from the engine at the
// moment of use rather than from a copy: the message, its predecessor in the thread, its room,
// its unread state and its comments.
#include <QList>
#include <QSize>
#include <QString>

#include "core/prime/FlatSet.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"

class DpiInfo;
class Engine;
class Model;
class TextMessageWidgetNeeds;
class WebResourceCache;

namespace text_message_widget_impl {

class Util {
 public:
  static Model* model(const TextMessageWidgetNeeds* needs);
  static Engine* engine(const TextMessageWidgetNeeds* needs);

  // The null message when not stored.
  static TextMessage textMessage(const TextMessageWidgetNeeds* needs);
  // The message shown just before this one in the same thread; null for the first one and for the
  // top message of a discussion.
  static TextMessage previousTextMessage(const TextMessageWidgetNeeds* needs);
  // The same, for the message of the needs already fetched.
  static TextMessage previousTextMessage(const TextMessageWidgetNeeds* needs, const TextMessage& message);
  static bool isMyMessage(const TextMessageWidgetNeeds* needs);
  static bool isAfterOwnMessage(const TextMessageWidgetNeeds* needs);
  static qint64 roomId(const TextMessageWidgetNeeds* needs);
  static Room room(const TextMessageWidgetNeeds* needs);
  static bool isUnread(const TextMessageWidgetNeeds* needs);
  static void markAsRead(const TextMessageWidgetNeeds* needs);
  static QString messagePlainText(const TextMessageWidgetNeeds* needs);
  static bool acceptDrops(const TextMessageWidgetNeeds* needs);
  static void uploadFiles(const TextMessageWidgetNeeds* needs, const QList<QString>& files);
  static QSize userPictureSize(const DpiInfo& dpi, bool compact);
  static FlatSet<qint64> commentIds(const TextMessageWidgetNeeds* needs);
  static int commentsCount(const TextMessageWidgetNeeds* needs);
  static QList<qint64> unreadCommentIds(const TextMessageWidgetNeeds* needs);
  static int unreadCommentsCount(const TextMessageWidgetNeeds* needs);

  // The one cache of web images of the process, made on first use over a network access manager
  // of its own and kept on the application object.
  static WebResourceCache* webResourceCache();

  // Same author and same local calendar day; false when either is null.
  static bool isSameAuthorAndDay(const TextMessage& a, const TextMessage& b);
};

}  // namespace text_message_widget_impl
