#pragma once
// The lower pane of the messenger of a room or of a discussion: the rich-text editor with its tool
// bar, files, reply quote and send button. It sends new messages and edits of existing ones to the
// server and keeps an unsent draft per profile, room and discussion while its messenger is gone.
// The room widget makes one per messenger, shows it while the user may write there, and calls it
// to reply to or to edit a message. GUI thread only.
#include <QWidget>

class ViewContext;

class TextMessageEditorView : public QWidget {
  Q_OBJECT

 public:
  // parentTextMessageId: the discussion's top-level message, or 0 (any id not above 0) for the
  // room's main thread. The caller owns the view through its parent.
  static TextMessageEditorView* createImpl(qint64 roomId, qint64 parentTextMessageId, ViewContext* viewContext,
                                           QWidget* parent);

 public slots:
  // -1 leaves the edit mode and clears the view.
  virtual void setEditingTextMessageId(qint64 editingTextMessageId) = 0;
  virtual void quoteTextMessage(qint64 textMessageIdToReply) = 0;

 protected:
  explicit TextMessageEditorView(QWidget* parent) : QWidget(parent) {}
};
