#pragma once
// The commands on one text message that its context menu, the task board's sticky-note menu and
// the menu behind a message's number label offer: reply, discussion, the three type changes, edit,
// the three ways of attaching files, delete and copying the message's link. A caller makes one set
// per message each time it builds its menu and gives it a parent; the set and its actions go with
// that parent. Each action shows and enables itself from its own permission and does its job when
// triggered. A set is never rebuilt: fresh texts (after a type change) need a new set.
#include <QList>
#include <QObject>
#include <QtGlobal>

class QAction;
class ViewContext;

class TextMessageActions : public QObject {
 public:
  // For a message the local data does not hold: eleven distinct inert actions without text.
  static TextMessageActions* createImpl(qint64 textMessageId, ViewContext* viewContext, QObject* parent);
  // Puts a fresh set into every message's context menu; called once at start-up.
  static void registerInTextMessageMenus();

  virtual QAction* replyToTextMessageAction() const = 0;
  virtual QAction* openDiscussionAction() const = 0;
  virtual QAction* changeTextMessageTypeToRegularAction() const = 0;
  virtual QAction* changeTextMessageTypeToIssueAction() const = 0;
  virtual QAction* changeTextMessageTypeToMeetingAction() const = 0;
  virtual QAction* editTextMessageTextAction() const = 0;
  virtual QAction* attachFileAction() const = 0;
  virtual QAction* attachFilesFromClipboardAction() const = 0;
  virtual QAction* attachScreenAreaActionAction() const = 0;
  virtual QAction* deleteTextMessageAction() const = 0;
  virtual QAction* copyTextMessageLinkAction() const = 0;
  // Reply, the type changes (Regular, Issue, Meeting), edit, the three attach actions and delete;
  // neither the discussion nor the copy-link action.
  virtual QList<QAction*> allTextMessageActions() const = 0;

 protected:
  explicit TextMessageActions(QObject* parent) : QObject(parent) {}
};
