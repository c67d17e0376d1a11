/*
 * Provides the tab bar of the main window, the plus button inside it and the context menus of its
 * tabs. The button has no tab of its own: the last tab is made wider by the button's width, and
 * painting and indicator placement then leave that strip free. Indicator images are drawn over the
 * finished tabs and repainted when they report a change. The menus act through the profile and the
 * shared actions, and closing a tab means making its profile inactive, after which
 * CentralTabWidget removes the page.
 */
#include "app/impl/CentralTabWidgetParts.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QStyleOptionTab>

#include "app/CentralTabWidget.h"
#include "app/MainWindow.h"
#include "app/impl/ShellActions.h"
#include "app/MainWidgetTabIndicators.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/WelcomeWidget.h"
#include "config/Profile.h"
#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "view_util/AppContext.h"
#include "view_util/CoreActions.h"
#include "view_util/GlobalActions.h"
#include "view_util/ViewContext.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace app_impl {
namespace {

// The static object is built once and outlives every call, so the returned reference stays valid.
const QString& profileTitle() {
  static const Tr tr({.de = "Profil",
                      .en = "Profile",
                      .es = "Perfil",
                      .fr = "Profil",
                      .hu = "Profil",
                      .ro = "Profil",
                      .ru = "Профиль",
                      .tr = "Profil",
                      .uk = "Профіль",
                      .zh = "配置文件"});
  return tr.text();
}

// A null context or null actions just make the menus leave out their last section.
GlobalActions* globalActionsOf(AppContext* appContext) { return appContext ? appContext->globalActions() : nullptr; }

}  // namespace

NewTabButton::NewTabButton(MainWindowTabBar* tabBar) : MButton(Glyphs::plus(), tabBar), m_tabBar(tabBar) {
  setStyle(MButtonStyleLightSmall::global());
  // Puts the button beneath its sibling widgets in the bar, so it does not cover them where they
  // overlap.
  lower();
  tabBar->installEventFilter(this);
  connect(this, &MButton::clicked, this, &NewTabButton::onClicked);
}

bool NewTabButton::eventFilter(QObject* object, QEvent* event) {
  if (object != m_tabBar) {
    qCritical() << "m_mainWindowTabBar expected;";
  } else if (event->type() == QEvent::Paint) {
    // Following the paint event keeps the button at the last tab after each insertion, move or
    // resize without watching these one by one. Setting an unchanged geometry does nothing, so
    // this does not keep causing new paints.
    adjustGeometry();
  }
  // The event is only observed; returning true would stop the bar from painting itself.
  return false;
}

void NewTabButton::adjustGeometry() {
  const QSize size = sizeHint();
  if (m_tabBar->count() > 0) {
    const QRect last = m_tabBar->QTabBar::tabRect(m_tabBar->count() - 1);
    // QRect::right() is the last pixel inside, hence the + 1: with right() at 199 and a button 20
    // wide, x is 180 and the button covers 180 to 199. A height of 20 in a tab 30 high gives an
    // offset of 5 from the top.
    setGeometry(last.right() - size.width() + 1, last.top() + (last.height() - size.height()) / 2, size.width(),
                size.height());
  } else {
    setGeometry(size.width() / 2, (m_tabBar->height() - size.height()) / 2, size.width(), size.height());
  }
}

void NewTabButton::onClicked() {
  // Outside a MainWindow the cast gives null and the click does nothing.
  if (auto* mainWindow = qobject_cast<MainWindow*>(window())) (new OpenExistingApplicationProfileContextMenu(mainWindow, this))->popup();
}

// The button pointer starts as null because the setters may already make the bar ask for size
// hints, which newTabButtonWidth() then answers without a button.
MainWindowTabBar::MainWindowTabBar(CentralTabWidget* tabWidget)
    : QTabBar(tabWidget), m_tabWidget(tabWidget), m_newTabButton(nullptr) {
  setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  setDocumentMode(true);
  setMovable(true);
  // Qt hides the bar while it has fewer than two tabs, and the button inside it goes with it.
  setAutoHide(true);
  m_newTabButton = new NewTabButton(this);
}

int MainWindowTabBar::newTabButtonWidth() const {
  // isHidden() asks about the button itself and not its parents, so the width is already reserved
  // before the window is shown.
  return m_newTabButton && !m_newTabButton->isHidden() ? m_newTabButton->sizeHint().width() : 0;
}

// The part of a tab that is free for its content. For a last tab from 0 to 199 and a button 20
// wide, right() becomes 179.
QRect MainWindowTabBar::tabGeometry(int index) const {
  QRect rect = tabRect(index);
  if (index == count() - 1) rect.setRight(rect.right() - newTabButtonWidth());
  return rect;
}

QSize MainWindowTabBar::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  // Every tab gets this extra width, and the last one the button's width as well. With a base
  // width of 80, 16 added and a button of 20, an inner tab asks for 96 and the last for 116.
  size.rwidth() += DpiInfo(this).dipToLogicalSize(16).width();
  if (index == count() - 1) size.rwidth() += newTabButtonWidth();
  return size;
}

void MainWindowTabBar::initStyleOption(QStyleOptionTab* option, int tabIndex) const {
  QTabBar::initStyleOption(option, tabIndex);
  // Must take off the same width that tabSizeHint() added, or the tab's label would be laid out
  // under the button.
  if (tabIndex == count() - 1) option->rect.setRight(option->rect.right() - newTabButtonWidth());
}

void MainWindowTabBar::tabInserted(int index) {
  // QTabWidget puts the page into its stack before it inserts the tab, so the page can already be
  // found by its index here.
  if (auto* mainWidget = qobject_cast<MainWidget*>(m_tabWidget->widget(index))) {
    // The unique connection keeps a page that is inserted again from causing two updates for each
    // change.
    connect(MainWidgetTabIndicators::instance(mainWidget), &MainWidgetTabIndicators::updated, this,
            qOverload<>(&QWidget::update), Qt::UniqueConnection);
  }
  QTabBar::tabInserted(index);
}

void MainWindowTabBar::paintEvent(QPaintEvent* event) {
  // The tabs are painted first; images drawn before them would be covered.
  QTabBar::paintEvent(event);
  QPainter painter(this);
  for (int i = 0; i < count(); ++i) {
    auto* mainWidget = qobject_cast<MainWidget*>(m_tabWidget->widget(i));
    if (!mainWidget) continue;
    const QImage& image = MainWidgetTabIndicators::instance(mainWidget)->image();
    if (image.isNull()) continue;
    const int right = tabGeometry(i).right() + 1;
    // The image width counts device pixels, while the painter uses logical ones. An image 32 wide
    // with a ratio of 2 takes 16, so with the edge at 180 it starts at x = 164.
    const int x = int(right - image.width() / image.devicePixelRatio());
    painter.drawImage(QPoint(x, 0), image);
  }
}

void CentralTabWidgetContextMenu::popup(CentralTabWidget* tabWidget, QContextMenuEvent* event) {
  // The event's position is relative to the tab widget and tabAt() expects the bar's coordinates.
  // Off the tabs it returns -1, and no menu opens.
  const int index = tabWidget->tabBar()->tabAt(tabWidget->tabBar()->mapFrom(tabWidget, event->pos()));
  QWidget* widget = index >= 0 ? tabWidget->widget(index) : nullptr;
  // Typed as the base class so that popup() below is the one without arguments, not the static
  // function of this class.
  MMenu* menu = nullptr;
  if (auto* mainWidget = qobject_cast<MainWidget*>(widget)) {
    menu = new CentralTabWidgetContextMenu(mainWidget);
  } else if (auto* welcomeWidget = qobject_cast<WelcomeWidget*>(widget)) {
    menu = new CentralTabWidgetContextMenu(welcomeWidget);
  }
  if (menu) menu->popup();
}

CentralTabWidgetContextMenu::CentralTabWidgetContextMenu(MainWidget* mainWidget) : MMenu(mainWidget) {
  ViewContext* viewContext = mainWidget->viewContext();
  addTitle(viewContext->profile());
  // The login entry is added only when the view context has core actions.
  if (CoreActions* coreActions = viewContext->coreActions()) addAction(coreActions->userLoginLogoutAction());
  beginSection();
  addCloseProfileAction(viewContext->profile());
  addAction(new CloseAndCleanupLocalStorageAction(mainWidget, this));
  if (GlobalActions* globalActions = globalActionsOf(viewContext->appContext())) {
    beginSection();
    addAction(globalActions->showApplicationProfilesAction());
  }
}

CentralTabWidgetContextMenu::CentralTabWidgetContextMenu(WelcomeWidget* welcomeWidget) : MMenu(welcomeWidget) {
  addTitle(welcomeWidget->profile());
  addCloseProfileAction(welcomeWidget->profile());
  if (GlobalActions* globalActions = globalActionsOf(welcomeWidget->appContext())) {
    beginSection();
    addAction(globalActions->showApplicationProfilesAction());
  }
}

void CentralTabWidgetContextMenu::addTitle(Profile* profile) {
  MMenu::addTitle(profileTitle() + QStringLiteral(": ") + profile->profileName());
}

void CentralTabWidgetContextMenu::addCloseProfileAction(Profile* profile) {
  MAction* close = MMenu::addAction(TrCommon::close());
  // The profile is the context object, so the connection ends with it. Making it inactive leads
  // CentralTabWidget to remove the page that owns this menu, but with deleteLater, so the menu
  // still exists while its signal is being handled. If no other profile is active, the first one
  // in tab order is activated again.
  connect(close, &QAction::triggered, profile, [profile] { profile->setActive(false); }, Qt::DirectConnection);
}

}  // namespace app_impl

#include "app/impl/moc_CentralTabWidgetParts.cpp"
