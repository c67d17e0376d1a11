#pragma once
// The bubble of one message: title, quote, text, attachments, reactions, time, read state,
// discussion link and the issue or meeting tool bar in one tailed, rounded shape. It decides
// which parts exist, follows changes of its message, takes clicks, selections and dropped files,
// and answers text queries over the title and body as one combined text (title characters, one
// separator position when both exist, body characters).
#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class Attachment;
class EngineEvent;
class QMimeData;
class TextMessage;
class TextMessageWidgetNeeds;
class TextMessagesCreatedEngineEvent;
class TextMessagesUpdatedEngineEvent;
class TextMessageDeletedEngineEvent;
class UserUpdatedEngineEvent;

namespace text_message_widget_impl {

class TextDocumentWidget;
class TextMessageBubbleDrawer;
class TextMessageContentBodyWidget;
class TextMessageContentTitleWidget;

class TextMessageBubble : public QWidget {
 public:
  TextMessageBubble(TextMessageWidgetNeeds* needs, QWidget* parent);
  ~TextMessageBubble() override;

  TextMessageWidgetNeeds* needs() const { return m_needs; }
  TextMessageBubbleDrawer* drawer() const { return m_drawer; }
  QWidget* quote() const { return m_quote; }
  TextMessageContentTitleWidget* title() const { return m_title; }
  TextMessageContentBodyWidget* body() const { return m_body; }
  QWidget* attachments() const { return m_attachments; }
  QWidget* reactions() const { return m_reactions; }
  QWidget* timeLabel() const { return m_timeLabel; }
  QWidget* readIndicator() const { return m_readIndicator; }
  QWidget* discussionLink() const { return m_discussionLink; }
  QWidget* toolBar() const { return m_toolBar; }

  void updateContent(const TextMessage& message);
  void adjustChildrenFonts();
  void layoutWidgets();
  void resetTextMessageQuoteWidget(qint64 quotedTextMessageId);

  void onSingleClick(const QPoint& pos);
  void onDoubleClick(const QPoint& pos);
  void onTripleClick(const QPoint& pos);
  void onSelectionChanged();
  void getSelection(int* position, int* length, bool* whole) const;
  void select(int position, int length);
  bool isTextSelectable() const;
  bool hasText() const;
  int textLength() const;
  QString text() const;
  int textPositionAt(const QPoint& point, Qt::HitTestAccuracy accuracy) const;
  QPoint coordForTextPos(int position) const;
  QRect textRect(int position, int length) const;
  QWidget* attachmentWidget(qint64 attachmentId) const;
  QRect attachmentRect(qint64 attachmentId) const;
  void markAsRead();
  void openImage(const QImage& image, const QUrl& url);
  bool isClickable() const;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void onEngineEvent(const EngineEvent& event);
  void handle(const UserUpdatedEngineEvent& event);
  void handle(const TextMessagesCreatedEngineEvent& event);
  void handle(const TextMessagesUpdatedEngineEvent& event);
  void handle(const TextMessageDeletedEngineEvent& event);
  void handle(const Attachment& attachment);
  bool hasAttachments() const;
  void makeAttachments();

  // A title or body counts when its document is not empty; it is shown when also not hidden.
  bool titleCounts() const;
  bool bodyCounts() const;
  bool titleShown() const;
  bool bodyShown() const;
  TextDocumentWidget* textWidgetAt(const QPoint& pos) const;
  void reportSelectionToPane(int position, int length);
  bool isDropAcceptable(const QPointF& position, Qt::DropActions actions, const QMimeData* data) const;
  void onDragOver(QDropEvent* event);
  template <typename T>
  void deleteChild(T** child);

  TextMessageWidgetNeeds* m_needs;
  QWidget* m_quote = nullptr;
  TextMessageContentTitleWidget* m_title = nullptr;
  TextMessageContentBodyWidget* m_body = nullptr;
  QWidget* m_attachments = nullptr;
  QWidget* m_reactions = nullptr;
  QWidget* m_timeLabel = nullptr;
  QWidget* m_readIndicator = nullptr;
  QWidget* m_discussionLink = nullptr;
  QWidget* m_toolBar = nullptr;
  bool m_toolBarIsMeeting = false;
  qint64 m_quotedTextMessageId = -1;
  TextMessageBubbleDrawer* m_drawer = nullptr;
  QPointer<QObject> m_dropAccenter;
};

}  // namespace text_message_widget_impl
