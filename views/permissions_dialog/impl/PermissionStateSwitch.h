#pragma once
// One cell of the permission tables: the state of one right at one level, as an icon, and, for a
// viewer who may edit that level, a menu of the states the level may take. The switch holds the
// right's chain of levels from the broadest down to its own; it never talks to the server: its
// owner hears editedByUser(), sends the change and hands it the stored chain again.
#include <QPointer>
#include <QWidget>

#include "model_types/PermissionState.h"
#include "model_types/PermissionStateChain.h"
#include "widgets/mmenu/MMenu.h"

class SvgIconWidget;

namespace permissions_dialog_impl {

class PermissionStateSwitchContextMenu : public MMenu {
  Q_OBJECT

 public:
  explicit PermissionStateSwitchContextMenu(QWidget* parent);

  // One entry per state the chain's last level may take; none is marked current.
  void setPermissionStateChain(const PermissionStateChain& chain);
  static QString toActionText(const PermissionState& state);

 signals:
  void permissionStateSelected(const PermissionState& permissionState);

 private slots:
  void onMenuActionTriggered();
};

class PermissionStateSwitch : public QWidget {
  Q_OBJECT

 public:
  explicit PermissionStateSwitch(QWidget* parent = nullptr);

  // An equal chain changes nothing and emits nothing.
  void setPermissionStateChain(const PermissionStateChain& chain);
  const PermissionStateChain& permissionStateChain() const { return m_chain; }
  // A read-only switch shows its state and ignores clicks.
  void setReadOnly(bool readOnly);
  bool isReadOnly() const;

  SvgIconWidget* iconWidget() const { return m_iconWidget; }
  // The menu of the last click while it is open.
  PermissionStateSwitchContextMenu* menu() const { return m_menu; }

 signals:
  void changed();
  void editedByUser();

 protected:
  bool event(QEvent* event) override;

 private slots:
  void onClicked();
  void onPermissionStateSelected(const PermissionState& permissionState);

 private:
  void refresh();

  SvgIconWidget* m_iconWidget;
  PermissionStateChain m_chain;
  QPointer<PermissionStateSwitchContextMenu> m_menu;
};

}  // namespace permissions_dialog_impl
