#pragma once
// The parts of a message bubble that later components build: the footer's time and read state,
// the quote, the attachments list, the reactions bar, the discussion link, the issue and meeting
// tool bars, the search marks and the menus. The parts this component builds itself are filled in
// by the constructor; every other component fills its entry once at start-up. An empty entry
// means the part does not exist in this build, and the bubble leaves its place empty instead of
// showing something that does nothing.
#include <QImage>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <QList>

#include <QStringList>
#include <functional>

class QAction;
class QObject;
class QWidget;
class TextMessageUserReactions;
class TextMessageWidgetNeeds;
class ViewContext;

namespace text_message_view_kit {
class GenericTextDocumentWidget;
}

// The rows of a message's and an attachment's context menus that other components build; a null
// factory or a null action leaves its row out.
struct TextMessageMenuRows {
  // The commands on a message, made once per menu with the menu as parent.
  struct MessageActions {
    QAction* reply = nullptr;
    QAction* openDiscussion = nullptr;
    QAction* copyTextMessageLink = nullptr;
    QAction* editText = nullptr;
    QAction* attachFile = nullptr;
    QAction* attachFilesFromClipboard = nullptr;
    QAction* attachScreenArea = nullptr;
    QAction* changeTypeToRegular = nullptr;
    QAction* changeTypeToIssue = nullptr;
    QAction* changeTypeToMeeting = nullptr;
    QAction* deleteTextMessage = nullptr;
  };

  std::function<MessageActions(qint64 textMessageId, ViewContext*, QObject* parent)> messageActions;
  std::function<QAction*(const QString& link, QObject* parent)> openLink;
  std::function<QAction*(const QString& link, QObject* parent)> copyLink;
  std::function<QAction*(TextMessageWidgetNeeds*, QObject* parent)> copySelection;
  std::function<QAction*(const QImage& image, QObject* parent)> copyImage;
  std::function<QAction*(const QImage& image, QObject* parent)> saveImage;
  std::function<QAction*(const QUrl& imageUrl, QObject* parent)> copyImageAddress;
  std::function<QAction*(TextMessageWidgetNeeds*, QObject* parent)> copyMessage;
  std::function<QAction*(TextMessageWidgetNeeds*, QObject* parent)> selectMessage;
  std::function<QAction*(TextMessageWidgetNeeds*, QObject* parent)> markAllCommentsAsRead;
  // An attachment's own commands.
  std::function<QList<QAction*>(qint64 attachmentId, ViewContext*, QObject* parent)> attachmentActions;
};

struct TextMessageWidgetSlots {
  // With this component's own parts filled in.
  TextMessageWidgetSlots();
  static TextMessageWidgetSlots& instance();
  // The names of the entries still empty (the menu rows' included), as Table::entry.
  QStringList emptySlots() const;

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
  // One row of the attachments list: the attachment's own widget.
  std::function<QWidget*(qint64 attachmentId, ViewContext*, QWidget* parent)> createAttachmentWidget;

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
  TextMessageMenuRows menuRows;
  // A click on a link in the text.
  std::function<void(ViewContext*, const QUrl& url)> handleUrlClick;
  // A user's profile, opened from the list of users who reacted.
  std::function<void(qint64 userId, ViewContext*)> openUserProfile;
  // The image viewer of an inline image, saving where the profile saves.
  std::function<QWidget*(const QImage& image, const QString& title, ViewContext*, QWidget* parent)> createImageViewer;
};
