#pragma once
// The parts of a message bubble that later components build: the footer's time and read state,
// the quote, the attachments list, the reactions bar, the discussion link, the issue and meeting
// tool bars, the search marks and the menus. Each component fills its entry once at start-up;
// an empty entry means the part does not exist in this build, and the bubble leaves its place
// empty instead of showing something that does nothing.
#include <QImage>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;
class QWidget;
class TextMessageUserReactions;
class TextMessageWidgetNeeds;
class ViewContext;

namespace text_message_view_kit {
class GenericTextDocumentWidget;
}

struct TextMessageWidgetSlots {
  static TextMessageWidgetSlots& instance();

  using NeedsWidget = std::function<QWidget*(TextMessageWidgetNeeds* needs, QWidget* parent)>;

  NeedsWidget timeLabel;
  NeedsWidget readIndicator;
  NeedsWidget unreadCommentsIndicator;
  NeedsWidget discussionLink;
  std::function<QWidget*(ViewContext*, qint64 quotedTextMessageId, QWidget* parent)> quote;

  // The list of the message's attachments and its look-ups (null when none).
  NeedsWidget attachments;
  std::function<QWidget*(QWidget* attachments, qint64 attachmentId)> attachmentWidgetById;
  std::function<QWidget*(QWidget* attachments, const QPoint& pos)> attachmentWidgetAt;
  std::function<qint64(QWidget* attachmentWidget)> attachmentIdOf;

  NeedsWidget reactions;
  std::function<void(QWidget* reactions, const TextMessageUserReactions&)> refreshReactions;

  std::function<QWidget*(qint64 textMessageId, ViewContext*, QWidget* parent)> issueToolBar;
  std::function<QWidget*(qint64 textMessageId, ViewContext*, QWidget* parent)> meetingToolBar;

  // Marks the room's search hits in one document widget; owned by parent.
  std::function<QObject*(TextMessageWidgetNeeds*, text_message_view_kit::GenericTextDocumentWidget*, QObject* parent)>
      textSearchHandler;

  // Pop-ups of a right click: the message's menu (with the link, image URL and image under the
  // pointer) and an attachment's menu.
  std::function<void(TextMessageWidgetNeeds*, QWidget* bubble, const QString& link, const QUrl& imageUrl,
                     const QImage& image)>
      popupTextMessageContextMenu;
  std::function<void(qint64 attachmentId, TextMessageWidgetNeeds*)> popupAttachmentContextMenu;
  // A click on a link in the text.
  std::function<void(ViewContext*, const QUrl& url)> handleUrlClick;
  // The image viewer of an inline image.
  std::function<QWidget*(const QImage& image, const QString& title, QWidget* parent)> createImageViewer;
};
