#pragma once
// The private chat actions of a profile: "Create Private Chat" (the find-people window), one
// action for the whole profile, and the go-to-private-chat action of one user ("Start new private
// chat" or "Open existing chat").
#include <QObject>
#include <QtGlobal>

class QAction;
class ViewContext;

class PrivateChatActions : public QObject {
  Q_OBJECT

 public:
  // The context's one instance, made as its child on first use.
  static PrivateChatActions* instance(ViewContext* viewContext);

  // The same action on every call.
  virtual QAction* createPrivateRoomAction() const = 0;
  // A new action on every call, owned by the parent.
  virtual QAction* createGoToPrivateChatAction(qint64 userId, QObject* parent) const = 0;

 protected:
  explicit PrivateChatActions(QObject* parent) : QObject(parent) {}
};
