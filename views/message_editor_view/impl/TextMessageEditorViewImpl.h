#pragma once
#include <QImage>
#include <QList>
#include <QString>

#include "look/ImageUtil.h"
#include "views/message_editor_view/TextMessageEditorView.h"
#include "views/message_editor_view/impl/ToolBar.h"

class AttachmentPreviewListWidget;
class ErrorBanner;
class MButton;
class RequestWatcher;
class Response;
class TextMessage;
class TextMessageEditor;

namespace text_message_editor_view_impl {

class CancelableQuoteWidget;
class SendTextMessageButton;
class TextCompleterImpl;
class TextMessageEditorViewConfigImpl;

// What one request carried, so that its answer resets only that: text typed, files added or
// choices made after sending stay.
struct SentEditorContent {
  qint64 editingTextMessageId = -1;
  qint64 quoteTextMessageId = -1;
  QString text;
  QList<QString> attachmentFiles;
  ToolBarChoices choices;
};

class TextMessageEditorViewImpl : public TextMessageEditorView {
  Q_OBJECT

 public:
  TextMessageEditorViewImpl(qint64 roomId, qint64 parentTextMessageId, ViewContext* viewContext, QWidget* parent);
  ~TextMessageEditorViewImpl() override;

  qint64 roomId() const { return m_roomId; }
  qint64 parentTextMessageId() const { return m_parentTextMessageId; }
  bool isInDiscussion() const;
  ViewContext* viewContext() const { return m_viewContext; }
  qint64 editingTextMessageId() const { return m_editingTextMessageId; }

  ToolBar* toolBar() const { return m_toolBar; }
  // Made on first use: most editors never get a file.
  AttachmentPreviewListWidget* attachmentPreviews();
  CancelableQuoteWidget* quoteWidget() const { return m_quoteWidget; }
  // Says why a pasted picture is not attached; hidden until one is refused, shown until the next
  // paste, the next send, Escape in the editor or a click on it.
  ErrorBanner* pictureProblemBanner() const { return m_pictureProblemBanner; }
  TextMessageEditor* editor() const { return m_editor; }
  SendTextMessageButton* sendButton() const { return m_sendButton; }
  MButton* cancelEditingButton() const { return m_cancelEditingButton; }
  // Null in private rooms.
  TextCompleterImpl* completer() const { return m_completer; }

  void addFilesToAttach(const QList<QString>& filePathNames);
  void addPastedFilesToAttach(const QList<QString>& filePathNames);
  void addImageToAttach(const QImage& image);
  // A picture that another program offered, as the bytes it came in.
  void addPictureToAttach(const QByteArray& bytes, const QByteArray& formatHint);
  TextMessage makeTextMessageFromCurrentEditorData() const;
  // After a dialog that had the keyboard (the file dialog): the window and the composer take it,
  // wherever it was before and wherever the window manager would leave it.
  void takeKeyboardBack();

 public slots:
  void setEditingTextMessageId(qint64 editingTextMessageId) override;
  void quoteTextMessage(qint64 textMessageIdToReply) override;
  void onContentTypeChanged();
  void cancelEditing();
  void sendTextMessageToServer(const QString& text);
  void onCancelEditingButtonClicked();
  void cancelEditingWithConfirmation();
  void onEditLastTextMessageRequested();
  void onTypingStatusChanged(bool isTypingActive);
  void onEditorTextChanged();
  void sendCurrentTextMessageToServer();
  void adjustControls();
  void adjustSendButtonAvailability();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layoutControls();
  void saveState();
  void loadState();
  void sendMessage(const TextMessage& message, const SentEditorContent& sent);
  void holdSendUntilAnswered(RequestWatcher* watcher);
  void onResponse(const Response& response, qint64 textMessageId, const SentEditorContent& sent);
  void resetAfterAnswer(qint64 textMessageId, const SentEditorContent& sent);
  void setTextMessageEditingAccent(qint64 oldEditingId, qint64 newEditingId);
  void submitAttachmentsWhenKnown(qint64 textMessageId, const QList<QString>& files);
  void showPictureProblem(ImageUtil::PictureProblem problem, const QSize& declaredSize);
  void reportTypingState(bool isTyping);
  bool hasAttachmentFiles() const;
  bool isPreparingPictures() const;
  bool editKeepsFiles(qint64 editingTextMessageId) const;
  QList<QString> attachmentFiles() const;
  void clearPictureProblem();
  bool isPictureProblemShown() const;
  void onEscapeInEditor();

  qint64 m_roomId;
  qint64 m_parentTextMessageId;
  ViewContext* m_viewContext;
  ToolBar* m_toolBar;
  AttachmentPreviewListWidget* m_attachmentPreviews = nullptr;
  ErrorBanner* m_pictureProblemBanner;
  CancelableQuoteWidget* m_quoteWidget;
  TextMessageEditorViewConfigImpl* m_config;
  TextMessageEditor* m_editor;
  SendTextMessageButton* m_sendButton;
  MButton* m_cancelEditingButton;
  TextCompleterImpl* m_completer = nullptr;
  qint64 m_editingTextMessageId = -1;
  // A send made while pictures were being prepared waits for them; one at a time.
  bool m_isSendWaitingForPictures = false;
  // A send with files until its answer: one at a time, so that no files go twice.
  bool m_isSendWithFilesWaitingForAnswer = false;
};

}  // namespace text_message_editor_view_impl
