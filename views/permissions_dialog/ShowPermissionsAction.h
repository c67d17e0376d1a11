#pragma once
// Opens the permissions dialog for one scope: the permissions common to all users or one user's,
// globally or in one public room (-1 stands for "no user" and "no room"). The action is always
// enabled; what the viewer may change is settled inside the dialog. Menus create it through the
// factories and own it.
#include <QtGlobal>

#include "view_util/InteractiveAction.h"

class ShowPermissionsAction : public InteractiveAction {
 public:
  static ShowPermissionsAction* createForCommonToAllInGlobalScope(ViewContext* viewContext, QObject* parent);
  static ShowPermissionsAction* createForIndividualInGlobalScope(qint64 userId, ViewContext* viewContext,
                                                                 QObject* parent);
  static ShowPermissionsAction* createForCommonToAllInSpecificPublicRoom(qint64 roomId, ViewContext* viewContext,
                                                                         QObject* parent);
  static ShowPermissionsAction* createForIndividualInSpecificPublicRoom(qint64 userId, qint64 roomId,
                                                                        ViewContext* viewContext, QObject* parent);

  qint64 userId() const { return m_userId; }
  qint64 roomId() const { return m_roomId; }

  void onTriggered() override;

 private:
  ShowPermissionsAction(qint64 userId, qint64 roomId, ViewContext* viewContext, QObject* parent);

  qint64 m_userId;
  qint64 m_roomId;
};
