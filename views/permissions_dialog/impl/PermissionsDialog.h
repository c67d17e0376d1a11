#pragma once
// The permissions of one scope in three tabs: global rights, all private chats, group chats (with
// the room's and the member's levels when the scope names them). The tables decide what the
// viewer may edit; the dialog only chooses them. One dialog per scope and profile.
#include <QWidget>

class QTabWidget;
class ViewContext;

namespace permissions_dialog_impl {

class PermissionsDialog : public QWidget {
 public:
  PermissionsDialog(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);

  static void popup(qint64 userId, qint64 roomId, ViewContext* viewContext);
  static QString titleText();

  QTabWidget* tabWidget() const { return m_tabWidget; }

 private:
  QTabWidget* m_tabWidget;
};

}  // namespace permissions_dialog_impl
