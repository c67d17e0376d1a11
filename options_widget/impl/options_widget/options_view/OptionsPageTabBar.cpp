/*
 * Keeps the tabs and titles as plain child widgets, with no list or current index beside them:
 * tabs() reads the children, and the current tab is the one whose selected flag is set.
 * setOptionsTabSelected() sets that flag on one tab and clears it on the others but emits nothing;
 * its callers decide whether currentTabChanged() goes out.
 */
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBar.h"

#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "look/MPalette.h"
#include "options_widget/OptionsPage.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTab.h"
#include "options_widget/impl/options_widget/options_view/TitleTextWidget.h"
#include "widgets/carousel_widget/CarouselWidget.h"

namespace options_widget_impl {

const QString OptionsPageTabBar::SettingsGroup = QStringLiteral("OptionsPageListWidget");
const QString OptionsPageTabBar::CurrentOptionsPageKey = QStringLiteral("CurrentOptionsPage");

OptionsPageTabBar::OptionsPageTabBar(QWidget* parent) : QWidget(parent) {
  // Waits for the event loop, so the owner can add its tabs and choose one first. With this as
  // context, the call is dropped if the list is destroyed before.
  QTimer::singleShot(0, this, &OptionsPageTabBar::recallCurrentOptionsPage);
}

// The child tabs still exist here, as QWidget deletes them after this body. The selected tab's
// page must be alive too, since its name is read.
OptionsPageTabBar::~OptionsPageTabBar() { memorizeCurrentOptionsPage(); }

void OptionsPageTabBar::addTab(OptionsPage* page) {
  auto* tab = new OptionsPageTab(page, this);
  connect(tab, &OptionsPageTab::clicked, this, &OptionsPageTabBar::onTabClicked);
  relayout();
}

void OptionsPageTabBar::addTitleText(const QString& text) {
  new TitleTextWidget(text, this);
  relayout();
}

QList<OptionsPageTab*> OptionsPageTabBar::tabs() const {
  return findChildren<OptionsPageTab*>(QString(), Qt::FindDirectChildrenOnly);
}

OptionsPageTab* OptionsPageTabBar::currentOptionsPageTab() const {
  for (OptionsPageTab* tab : tabs()) {
    if (tab->isSelected()) return tab;
  }
  return nullptr;
}

OptionsPage* OptionsPageTabBar::currentOptionsPage() const {
  OptionsPageTab* tab = currentOptionsPageTab();
  return tab ? tab->page() : nullptr;
}

void OptionsPageTabBar::setCurrentTab(const QString& name) {
  OptionsPageTab* previous = currentOptionsPageTab();
  OptionsPageTab* found = findTab(name);
  setOptionsTabSelected(found);
  // An unknown name still emits, with that name, if a tab was selected before; naming the current
  // tab again emits nothing.
  if (found != previous) emit currentTabChanged(name);
}

void OptionsPageTabBar::setCurrentTabHighlightEnabled(bool enabled) {
  for (OptionsPageTab* tab : tabs()) tab->setSelectedHighlightEnabled(enabled);
}

OptionsPageTab* OptionsPageTabBar::findTab(const QString& name) const {
  for (OptionsPageTab* tab : tabs()) {
    if (tab->page() && tab->page()->name() == name) return tab;
  }
  return nullptr;
}

void OptionsPageTabBar::setOptionsTabSelected(OptionsPageTab* tab) {
  for (OptionsPageTab* each : tabs()) each->setSelected(each == tab);
}

void OptionsPageTabBar::onTabClicked(OptionsPageTab* clickedTab) {
  bool allowChange = false;
  // The answer comes back through a pointer to a local, so the listener must be connected
  // directly; with no listener the click is ignored.
  emit changeCurrentTabPermissionRequested(&allowChange);
  if (!allowChange) return;
  setOptionsTabSelected(clickedTab);
  // Unlike setCurrentTab(), this emits also for a click on the tab that is already current.
  if (OptionsPage* page = currentOptionsPage()) emit currentTabChanged(page->name());
}

void OptionsPageTabBar::recallCurrentOptionsPage() {
  // In a carousel the list is the first thing shown; jumping to a page would hide it.
  for (QObject* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
    if (qobject_cast<CarouselWidget*>(ancestor)) return;
  }
  QSettings settings;
  settings.beginGroup(SettingsGroup);
  const QString name = settings.value(CurrentOptionsPageKey).toString();
  if (name.isEmpty() || currentOptionsPageTab()) return;
  OptionsPageTab* tab = findTab(name);
  // A remembered name that no tab has gives null here: nothing was selected, so nothing changes
  // and no signal goes out.
  setOptionsTabSelected(tab);
  if (tab) emit currentTabChanged(name);
}

void OptionsPageTabBar::memorizeCurrentOptionsPage() {
  OptionsPage* page = currentOptionsPage();
  if (!page) return;
  QSettings settings;
  settings.beginGroup(SettingsGroup);
  settings.setValue(CurrentOptionsPageKey, page->name());
}

void OptionsPageTabBar::relayout() {
  // A widget takes a new layout only once the old one is gone; deleting a layout leaves its
  // widgets alive. The new box then takes tabs and titles alike in child order.
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->setAlignment(Qt::AlignTop);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) box->addWidget(child);
}

void OptionsPageTabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), MPalette::instance(this)->bg(1));
}

}  // namespace options_widget_impl

#include "options_widget/impl/options_widget/options_view/moc_OptionsPageTabBar.cpp"
