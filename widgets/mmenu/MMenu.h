#pragma once
// The application's pop-up menu: a PopupBox shown in a dimming overlay over a window, by default
// at the mouse cursor. Its content is a column of rounded sections holding rows: titles, texts,
// action rows, horizontal action bars, rows that open a sub-menu (which takes the menu's place)
// and any widgets. A menu is one-shot: it hides when one of its action rows is chosen, before
// the action runs, and deletes itself afterwards; it also ends with its overlay.
#include <QList>

#include "look/SvgIcon.h"
#include "widgets/popup_box/PopupBox.h"

class ActionWidget;
class MAction;
class QAction;

namespace mmenu_impl {
class MMenuSection;
}

class MMenu : public PopupBox {
  Q_OBJECT

 public:
  explicit MMenu(QWidget* parent = nullptr);
  explicit MMenu(const QString& title, QWidget* parent = nullptr);
  ~MMenu() override;

  // Stands for the menu as a row of a parent menu; its text is the menu's title.
  MAction* menuAction() const { return m_menuAction; }

  void addTitle(const QString& text);
  void addText(const QString& text);
  void addAction(QAction* action);
  // The action belongs to the menu.
  MAction* addAction(const QString& text);
  MAction* addAction(const SvgIcon& icon, const QString& text);
  // Qt::Horizontal: one action bar holding all of them, destructive ones last; those actions
  // are not registered with the menu widget.
  void addActions(const QList<QAction*>& actions, Qt::Orientation orientation);
  // Choosing the row closes this menu and opens the sub-menu in its place. The sub-menu must
  // have this menu as its parent.
  void addMenu(MMenu* subMenu);
  void addWidget(QWidget* widget);
  // A negative index appends.
  void insertWidget(int index, QWidget* widget);
  // Later rows go to a new section.
  void beginSection();
  // Deletes every section with its rows; the actions stay registered and keep their owners.
  void clear();

  QList<mmenu_impl::MMenuSection*> sections() const;

 private slots:
  void onMenuActionTriggered();

 private:
  mmenu_impl::MMenuSection* getOrCreateLastSection();
  void relayout();
  void connectActionWidget(ActionWidget* actionWidget);

  MAction* m_menuAction = nullptr;
};
