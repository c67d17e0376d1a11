#pragma once
// The administrator's "Manage Users" window: every user of the local data as a card (picture with
// the administrator mark and presence, display name, user name) in a grid of up to ten columns,
// filled row by row in the sorter's order, under a tool bar with the import and create-user
// buttons and a search field. A card's left click opens the user's menu pane, a right click the
// user's context menu. Rows are virtualised: only rows on screen have widgets.
#include <QList>
#include <QWidget>

#include "view_util/InteractiveAction.h"
#include "widgets/pile_widget/PileWidgetItem.h"

class MButton;
class MLineEdit;
class PileWidget;
class UserDisplayNameLabel;
class UserNameLabel;
class ViewContext;

namespace user_actions_impl {

class AsyncUserSorter;

class ManageUsersAction : public InteractiveAction {
  Q_OBJECT

 public:
  explicit ManageUsersAction(ViewContext* viewContext);

  static ManageUsersAction* instance(ViewContext* viewContext);

  void onTriggered() override;
};

class ManageUsersToolBar : public QWidget {
  Q_OBJECT

 public:
  ManageUsersToolBar(ViewContext* viewContext, QWidget* parent);

  MButton* importButton() const { return m_importButton; }
  MButton* createUserButton() const { return m_createUserButton; }
  MLineEdit* searchField() const { return m_searchField; }

 signals:
  void searchPhraseChanged(const QString& phrase);

 private:
  ViewContext* m_viewContext;
  MButton* m_importButton;
  MButton* m_createUserButton;
  MLineEdit* m_searchField;
};

class UserTableWidget : public QWidget {
 public:
  UserTableWidget(ViewContext* viewContext, QWidget* parent);

  void setSearchPhrase(const QString& phrase);
  void setNumberOfColumns(int numberOfColumns);
  int numberOfColumns() const { return m_numberOfColumns; }
  void refresh();
  // The sorter's list in rows of the column count; none while the count is 0.
  QList<QList<qint64>> rowsOfUserIds() const;

  PileWidget* pile() const { return m_pile; }
  AsyncUserSorter* sorter() const { return m_sorter; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ViewContext* m_viewContext;
  PileWidget* m_pile;
  int m_numberOfColumns = 0;
  AsyncUserSorter* m_sorter;
};

class ManageUsersWidget : public QWidget {
 public:
  explicit ManageUsersWidget(ViewContext* viewContext);

  static ManageUsersWidget* popup(ViewContext* viewContext);
  static const QString& titleText();

  ManageUsersToolBar* toolBar() const { return m_toolBar; }
  UserTableWidget* table() const { return m_table; }

 private:
  ManageUsersToolBar* m_toolBar;
  UserTableWidget* m_table;
};

class UserTableRowItem : public PileWidgetItem {
 public:
  UserTableRowItem(const QList<qint64>& userIds, int numberOfColumns, ViewContext* viewContext,
                   const QString& searchPhrase, PileWidget* pile);
  ~UserTableRowItem() override;

  const QList<qint64>& userIds() const { return m_userIds; }
  void onViewportEnter() override;
  void onViewportLeave() override;

 private:
  QList<qint64> m_userIds;
  int m_numberOfColumns;
  ViewContext* m_viewContext;
  QString m_searchPhrase;
};

class UserTableRowWidget : public QWidget {
 public:
  UserTableRowWidget(const QList<qint64>& userIds, int numberOfColumns, ViewContext* viewContext,
                     const QString& searchPhrase, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int m_numberOfColumns;
};

class UserTableItemWidget : public QWidget {
 public:
  UserTableItemWidget(qint64 userId, ViewContext* viewContext, QWidget* parent);

  qint64 userId() const { return m_userId; }
  UserDisplayNameLabel* displayNameLabel() const { return m_displayNameLabel; }
  UserNameLabel* userNameLabel() const { return m_userNameLabel; }
  void setTextHighlight(const QString& phrase);

 private:
  QWidget* createUserPictureWidget();

  qint64 m_userId;
  ViewContext* m_viewContext;
  UserDisplayNameLabel* m_displayNameLabel;
  UserNameLabel* m_userNameLabel;
};

}  // namespace user_actions_impl
