/*
 * Builds the menu as a column of sections and ties its life to the actions in it. The add methods
 * fetch the last section, creating one if there is none, and hand it a new row. A chosen row hides
 * the menu before its action runs and has it deleted later. A row for a sub-menu instead triggers
 * that menu's own action, whose handler retires the parent menu and opens the sub-menu.
 */
#include "widgets/mmenu/MMenu.h"

#include <QDebug>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mmenu/impl/MMenuRows.h"
#include "widgets/mmenu/impl/MMenuSection.h"
#include "widgets/overlay_widget/OverlayWidget.h"

using mmenu_impl::MMenuActionBar;
using mmenu_impl::MMenuSection;
using mmenu_impl::MMenuTextWidget;
using mmenu_impl::MMenuTitleWidget;

MMenu::MMenu(QWidget* parent) : MMenu(QString(), parent) {}

MMenu::MMenu(const QString& title, QWidget* parent) : PopupBox(parent) {
  m_menuAction = new MAction(title, this);
  setResizeToContents(true);
  connect(m_menuAction, &QAction::triggered, this, &MMenu::onMenuActionTriggered);
}

MMenu::~MMenu() = default;

QList<MMenuSection*> MMenu::sections() const {
  return findChildren<MMenuSection*>(QString(), Qt::FindDirectChildrenOnly);
}

MMenuSection* MMenu::getOrCreateLastSection() {
  const QList<MMenuSection*> existing = sections();
  // Child order is creation order, so the last child section is the lowest one in the menu.
  if (!existing.isEmpty()) return existing.last();
  auto* section = new MMenuSection(this);
  relayout();
  return section;
}

void MMenu::relayout() {
  // A widget takes no second layout while it has one. Deleting the layout leaves the child widgets
  // alive, and they are added again in creation order.
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(DpiInfo(this).dipToLogicalY(6));
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) box->addWidget(child);
}

void MMenu::connectActionWidget(ActionWidget* actionWidget) {
  // The menu is out of sight while the action runs, and gone afterwards.
  connect(actionWidget, &ActionWidget::beforeActionTrigger, this, &QWidget::hide);
  // The connection is to the action, so triggering it by another way than this row ends the menu
  // too.
  if (QAction* action = actionWidget->action()) connect(action, &QAction::triggered, this, &QObject::deleteLater);
}

void MMenu::addTitle(const QString& text) {
  // The section comes before the row: a new section triggers relayout(), which would otherwise
  // take in the row while it is still a direct child of the menu.
  MMenuSection* section = getOrCreateLastSection();
  section->addWidget(new MMenuTitleWidget(text, this));
}

void MMenu::addText(const QString& text) {
  MMenuSection* section = getOrCreateLastSection();
  section->addWidget(new MMenuTextWidget(text, this));
}

void MMenu::addAction(QAction* action) {
  if (!action) return;
  // Registers the action with the widget; the qualified name is needed because the overloads here
  // hide the base method.
  QWidget::addAction(action);
  MMenuSection* section = getOrCreateLastSection();
  auto* row = new ActionWidget(action, this);
  section->addWidget(row);
  connectActionWidget(row);
}

MAction* MMenu::addAction(const QString& text) {
  auto* action = new MAction(text, this);
  addAction(action);
  return action;
}

MAction* MMenu::addAction(const SvgIcon& icon, const QString& text) {
  auto* action = new MAction(icon, text, this);
  addAction(action);
  return action;
}

void MMenu::addActions(const QList<QAction*>& actions, Qt::Orientation orientation) {
  if (orientation == Qt::Vertical) {
    for (QAction* action : actions) addAction(action);
    return;
  }
  MMenuSection* section = getOrCreateLastSection();
  auto* bar = new MMenuActionBar(actions, this);
  section->addWidget(bar);
  for (ActionWidget* cell : bar->actionWidgets()) connectActionWidget(cell);
}

void MMenu::addMenu(MMenu* subMenu) {
  if (!subMenu) return;
  // A sub-menu is a child widget of this menu, so relayout() can put it into the column; hidden,
  // it takes no room there.
  subMenu->hide();
  MMenuSection* section = getOrCreateLastSection();
  // Not connected like the other rows: the sub-menu ends this menu itself when it opens.
  section->addWidget(new ActionWidget(subMenu->menuAction(), this));
}

void MMenu::addWidget(QWidget* widget) { insertWidget(-1, widget); }

void MMenu::insertWidget(int index, QWidget* widget) {
  if (!widget) return;
  getOrCreateLastSection()->insertWidget(index, widget);
}

void MMenu::beginSection() {
  new MMenuSection(this);
  relayout();
}

void MMenu::clear() {
  // Direct child widgets go, including sub-menus still parented here. The menu's own actions are
  // not widgets and survive. The next add method creates a new section.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

void MMenu::onMenuActionTriggered() {
  if (auto* parentMenu = qobject_cast<MMenu*>(parent())) {
    // The deletion is deferred to the event loop. Deleting the parent at once would destroy this
    // sub-menu, its child, in the middle of the slot.
    parentMenu->deleteLater();
    for (QObject* object = parentMenu->parent(); object; object = object->parent()) {
      if (auto* overlay = qobject_cast<OverlayWidget*>(object)) {
        // The sub-menu takes its parent's place over the same host; popupIn moves it out of the
        // parent menu before that is deleted.
        popupIn(overlay->parentWidget());
        return;
      }
    }
    qCritical() << "OverlayWidget not found in parent chain";
  }
  // Reached when the parent is not a menu, and also after the error above.
  popup();
}

#include "widgets/mmenu/moc_MMenu.cpp"
