/*
 * Condenses the state of all open profiles into a few answers: how many messages are unread,
 * whether talking to any room is enabled, and whether some or all networks are online. Nothing is
 * cached; each query walks through the current tabs. Signals from the tabs, networks and models
 * are merged into updated(), which carries no data, so listeners query again.
 */
#include "app/MainWidgetsSummaryInfo.h"

#include "app/CentralTabWidget.h"
#include "app/MainWindow.h"
#include "app/main_widget/MainWidget.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model/ModelEventType.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "model/ModelUtil.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "view_util/ViewContext.h"

// The window's CentralTabWidget must already exist. Tabs that are open by now are connected here,
// later ones through mainWidgetCreated.
MainWidgetsSummaryInfo::MainWidgetsSummaryInfo(MainWindow* mainWindow, QObject* parent)
    : QObject(parent), m_mainWindow(mainWindow) {
  CentralTabWidget* tabs = m_mainWindow->centralTabWidget();
  connect(tabs, &CentralTabWidget::mainWidgetCreated, this, &MainWidgetsSummaryInfo::onMainWidgetCreated);
  connect(tabs, &CentralTabWidget::mainWidgetDeleted, this, &MainWidgetsSummaryInfo::onMainWidgetDeleted);
  for (MainWidget* mainWidget : tabs->mainWidgets()) connectMainWidget(mainWidget);
}

// Returns an empty list when there is no window or tab widget, so the queries need no checks of
// their own.
QList<MainWidget*> MainWidgetsSummaryInfo::mainWidgets() const {
  return m_mainWindow && m_mainWindow->centralTabWidget() ? m_mainWindow->centralTabWidget()->mainWidgets()
                                                         : QList<MainWidget*>();
}

void MainWidgetsSummaryInfo::connectMainWidget(MainWidget* mainWidget) {
  ViewContext* viewContext = mainWidget->viewContext();
  connect(viewContext->network(), &Network::networkStateChanged, this, &MainWidgetsSummaryInfo::onNetworkStateChanged);
  connect(viewContext->model(), &Model::modelEvent, this, &MainWidgetsSummaryInfo::onModelEvent);
}

void MainWidgetsSummaryInfo::onMainWidgetCreated(MainWidget* mainWidget) {
  connectMainWidget(mainWidget);
  emit updated();
}

void MainWidgetsSummaryInfo::onMainWidgetDeleted(MainWidget*) { emit updated(); }

void MainWidgetsSummaryInfo::onNetworkStateChanged() { emit updated(); }

// Model events of other types are dropped, which spares listeners needless refreshes.
void MainWidgetsSummaryInfo::onModelEvent(const ModelEvent& modelEvent) {
  switch (modelEvent.type().value()) {
    case ModelEventType::UnreadTextMessagesSummaryChanged:
    case ModelEventType::IntercomStateChanged:
      emit updated();
      break;
    default:
      break;
  }
}

// Profiles with 3 and 4 unread messages give 7; no profiles give 0.
int MainWidgetsSummaryInfo::unreadTextMessagesCount() const {
  int count = 0;
  for (MainWidget* mainWidget : mainWidgets())
    count += mainWidget->viewContext()->model()->unreadTextMessagesSummary().unreadTextMessagesTotalCount();
  return count;
}

bool MainWidgetsSummaryInfo::isTalkToAnyRoomEnabled() const {
  for (MainWidget* mainWidget : mainWidgets()) {
    if (ModelUtil::isTalkToAnyRoomEnabled(mainWidget->viewContext()->model())) return true;
  }
  return false;
}

bool MainWidgetsSummaryInfo::isOneOrMoreNetworksOnline() const {
  for (MainWidget* mainWidget : mainWidgets()) {
    if (mainWidget->viewContext()->network()->networkState() == NetworkState::LoggedIn) return true;
  }
  return false;
}

// Without the check for an empty list, having no profiles would count as all online. With one of
// two networks logged in, this returns false and isOneOrMoreNetworksOnline() returns true.
bool MainWidgetsSummaryInfo::isAllNetworksOnline() const {
  const QList<MainWidget*> widgets = mainWidgets();
  if (widgets.isEmpty()) return false;
  for (MainWidget* mainWidget : widgets) {
    if (mainWidget->viewContext()->network()->networkState() != NetworkState::LoggedIn) return false;
  }
  return true;
}

#include "app/moc_MainWidgetsSummaryInfo.cpp"
