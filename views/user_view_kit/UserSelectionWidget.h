#pragma once
// A given set of users as tiles (check box, round picture, display name) flowing in up to four
// columns, of which the user ticks one or several; the issue assignee dialogs read the ticked
// users back on every edit. GUI thread only.
#include <QList>
#include <QPointer>
#include <QWidget>

#include "core/prime/FlatSet.h"
#include "view_util/ClickableWidgetBase.h"

class MCheckBox;
class MCheckBoxesGroup;
class UserDisplayNameLabel;
class UserPictureWidget;
class ViewContext;

// One tile: a click anywhere on it flips its box while it is checkable.
class UserSelectionItemWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  UserSelectionItemWidget(qint64 userId, ViewContext* viewContext, QWidget* parent);

  qint64 userId() const { return m_userId; }
  MCheckBox* checkBox() const { return m_checkBox; }
  UserPictureWidget* pictureWidget() const { return m_pictureWidget; }
  UserDisplayNameLabel* nameLabel() const { return m_nameLabel; }

  // Not checkable: the box is hidden and clicks do nothing.
  void setCheckable(bool checkable);

 signals:
  void toggled(bool isChecked);

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
  MCheckBox* m_checkBox;
  UserPictureWidget* m_pictureWidget;
  UserDisplayNameLabel* m_nameLabel;
  QMetaObject::Connection m_boxToTile;
  QMetaObject::Connection m_clickToBox;
};

class UserSelectionWidget : public QWidget {
  Q_OBJECT

 public:
  UserSelectionWidget(ViewContext* viewContext, QWidget* parent);

  // New tiles, unticked, in ascending order of the ids; emits no edited().
  void setUsers(const FlatSet<qint64>& userIds);
  // Emits no edited(); ids without a tile are ignored.
  void setSelectedUsers(const FlatSet<qint64>& userIds);
  FlatSet<qint64> selectedUsers() const;
  // Single selection shows radio buttons in one exclusive group.
  void setMultiSelectionEnabled(bool enabled);
  bool isMultiSelectionEnabled() const { return m_group.isNull(); }
  void setSelectable(bool selectable);
  bool isSelectable() const { return m_isSelectable; }
  QList<UserSelectionItemWidget*> items() const;

 public slots:
  void relayout();

 signals:
  // A tile's box was toggled by the user.
  void edited();

 private:
  void onUserSelectionItemWidgetToggled();
  void applyModeTo(UserSelectionItemWidget* item);

  ViewContext* m_viewContext;
  QPointer<MCheckBoxesGroup> m_group;
  bool m_isSelectable = true;
};
