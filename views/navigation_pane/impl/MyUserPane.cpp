/*
 * Builds the user's own strip and keeps it in step with the model and the network. The pane lays
 * out picture, buttons and presence button, and repaints on intercom changes. The presence button
 * recomputes its icon and text in refresh() whenever the network state or the user's own presence
 * changes, and a click on it acts according to the network state. Choosing a status in its menu
 * sends a request to the server; the display follows once the model reports the change.
 */
#include "views/navigation_pane/impl/MyUserPane.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model/ModelEventType.h"
#include "model/ModelEvents.h"
#include "model/ModelUtil.h"
#include "model/UserPool.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/SetPresenceStatusRequest.h"
#include "view_util/CoreActions.h"
#include "view_util/MenuMaker.h"
#include "view_util/ViewContext.h"
#include "view_util/ViewUtilResources.h"
#include "views/navigation_pane/impl/SyncProgress.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"

namespace navigation_pane_impl {

namespace my_user_pane_texts {

const QString& initializingText() {
  // Static, so the table of translations is built once, on the first call.
  static const Tr tr({.de = "Initialisierung",
                      .en = "Initializing",
                      .es = "Inicializando",
                      .fr = "Initialisation",
                      .hu = "Inicializálás",
                      .ro = "Inițializare",
                      .ru = "Инициализация",
                      .tr = "Başlatılıyor",
                      .uk = "Ініціалізація",
                      .zh = "正在初始化"});
  return tr.text();
}

}  // namespace my_user_pane_texts

// --- The pane ---

MyUserPane::MyUserPane(ViewContext* viewContext, QWidget* parent) : QWidget(parent), m_viewContext(viewContext) {
  Model* model = viewContext->model();
  m_pictureWidget = new UserPictureWidget(model->myUserId(), -1, viewContext, this);
  m_presenceStatusButton = new MyPresenceStatusButton(viewContext, this);
  m_buttonsBar = new MyUserPaneButtonsBar(viewContext, this);
  // Must precede the next line, which reads height() to make the picture a square as tall as the
  // strip.
  setFixedHeight(DpiInfo(this).dipToLogicalY(60));
  m_pictureWidget->setFixedSize(height(), height());

  auto* clickWatcher = new MouseClickWatcher(m_pictureWidget);
  clickWatcher->setAnimationEnabled(true);
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, [viewContext] {
    // The menu maker is fetched at the time of the click and may be null; the click then does
    // nothing.
    if (MenuMaker* menuMaker = viewContext->menuMaker()) menuMaker->popupUserMenuPane(viewContext->model()->myUserId());
  });
  connect(clickWatcher, &MouseClickWatcher::rightButtonClicked, this, [viewContext] {
    if (MenuMaker* menuMaker = viewContext->menuMaker())
      menuMaker->popupUserContextMenu(viewContext->model()->myUserId());
  });
  connect(model, &Model::modelEvent, this, &MyUserPane::onModelEvent);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_pictureWidget);
  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // This stretch and the one after the presence button centre the two rows vertically in the
  // strip.
  column->addStretch();
  column->addWidget(m_buttonsBar, 0, Qt::AlignRight);
  column->addWidget(m_presenceStatusButton);
  column->addStretch();
  layout->addLayout(column, 1);
}

void MyUserPane::onModelEvent(const ModelEvent& event) {
  // A repaint is enough: paintEvent asks the model afresh whether the user is talking, and no flag
  // is kept here.
  if (event.type() == ModelEventType::IntercomStateChanged) update();
}

void MyUserPane::paintEvent(QPaintEvent*) {
  const MPalette* palette = MPalette::instance(this);
  QColor fill = palette->bg(2);
  if (ModelUtil::isTalkToAnyRoomEnabled(m_viewContext->model()))
    fill = ColorUtil::combineColors(QList<QColor>{fill, QColor(255, 0, 0, 64)});
  QPainter painter(this);
  painter.fillRect(QRect(0, 0, width(), height()), fill);
  // Drawn after the fill, which would otherwise cover the edge line.
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::BottomEdge, &painter);
}

// --- The buttons bar ---

MyUserPaneButtonsBarButton::MyUserPaneButtonsBarButton(QAction* action, QWidget* parent) : MButton(action, parent) {}

MyUserPaneButtonsBar::MyUserPaneButtonsBar(ViewContext* viewContext, QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(1));
  layout->setSpacing(0);
  // Takes up the spare width, pushing the spinner and the buttons to the right.
  layout->addStretch();
  layout->addWidget(new SyncProgressSpinner(viewContext, this));
  // The core actions exist once the main widget made them; a view context without them (a bare
  // test stack) shows the spinner alone.
  const CoreActions* actions = viewContext->coreActions();
  if (!actions) return;
  // The order of this list is the order of the buttons from left to right, after the spinner.
  for (QAction* action : {actions->toggleCameraShotsAction(), actions->optionsAction(), actions->openMainMenuAction()}) {
    auto* button = new MyUserPaneButtonsBarButton(action, this);
    button->setStyle(MButtonStyleRound::global());
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(button);
  }
}

// --- The presence button ---

MyPresenceStatusButton::MyPresenceStatusButton(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  m_iconWidget = new SvgIconWidget(this);
  m_iconWidget->setMonochrome(false);
  const DpiInfo dpi(this);
  m_iconWidget->setFixedSize(dpi.dipToLogicalSize(16, 16));
  m_label = new MLabel(this);
  m_label->setTextElidingEnabled(true);
  m_label->setTextContrastLevel(1);
  // The display depends on two sources, so both are watched: the model for the presence and the
  // network for the connection state.
  connect(viewContext->model(), &Model::modelEvent, this, &MyPresenceStatusButton::onModelEvent);
  connect(viewContext->network(), &Network::networkStateChanged, this, &MyPresenceStatusButton::onNetworkStateChanged);
  auto* clickWatcher = new MouseClickWatcher(this);
  clickWatcher->setAnimationEnabled(true);
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, &MyPresenceStatusButton::onClicked);
  connect(clickWatcher, &MouseClickWatcher::rightButtonClicked, this, &MyPresenceStatusButton::onClicked);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(6), dpi.dipToLogicalY(4), dpi.dipToLogicalX(4), dpi.dipToLogicalY(4));
  layout->setSpacing(dpi.dipToLogicalX(6));
  layout->addWidget(m_iconWidget, 0);
  layout->addWidget(m_label, 1);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The signals tell only of later changes, so the first icon and text have to be set here.
  refresh();
}

void MyPresenceStatusButton::onModelEvent(const ModelEvent& event) {
  // The type check has to come first, as the static_cast below is valid only for this kind of
  // event. Changes of other users' presence are then dropped.
  if (event.type() != ModelEventType::PresenceStatusChanged) return;
  if (static_cast<const PresenceStatusChangedModelEvent&>(event).concerns(m_viewContext->model()->myUserId()))
    refresh();
}

void MyPresenceStatusButton::onNetworkStateChanged() { refresh(); }

// Serves both the left and the right mouse button. The state is read at the time of the click, so
// the action fits the current connection even if the label was drawn earlier.
void MyPresenceStatusButton::onClicked() {
  switch (m_viewContext->network()->networkState().value()) {
    // With no connection a click offers the login dialog.
    case NetworkState::Offline:
    case NetworkState::ServerUnreachable:
      m_viewContext->showLoginDialog();
      break;
    // While a login is still under way a click breaks it off through logout().
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
      m_viewContext->network()->logout();
      break;
    case NetworkState::LoggedIn:
      MyPresenceStatusContextMenu::popup(m_viewContext);
      break;
    // A logout already running is left to finish; the click has no effect.
    case NetworkState::LoggingOut:
      break;
  }
}

void MyPresenceStatusButton::refresh() {
  const NetworkState state = m_viewContext->network()->networkState();
  // The connection state takes precedence: unless logged in, the user's presence is not looked at,
  // so a status left over in the model is not shown.
  if (state != NetworkState::LoggedIn) {
    m_iconWidget->setSvgIcon(ViewUtilResources::global().networkStateIcon(state));
    m_label->setText(state.displayName());
    return;
  }
  Model* model = m_viewContext->model();
  // The own user may not be in the pool yet; getOrCreateCUser spares this code a null case.
  const PresenceStatus status = model->userPool()->getOrCreateCUser(model->myUserId())->presenceStatus();
  if (status.isOnline()) {
    m_iconWidget->setSvgIcon(ViewUtilResources::global().presenceStatusIcon(status));
    m_label->setText(status.displayName());
  } else {
    // The server has not told the status yet.
    m_iconWidget->setSvgIcon(ViewUtilResources::global().presenceStatusIcon(PresenceStatus::Undefined));
    m_label->setText(my_user_pane_texts::initializingText() + QStringLiteral("…"));
  }
}

// --- The presence menu ---

void MyPresenceStatusContextMenu::popup(ViewContext* viewContext) {
  auto* menu = new MyPresenceStatusContextMenu(viewContext, nullptr);
  menu->popupIn(viewContext->hostWidgetForPopupIn());
}

MyPresenceStatusContextMenu::MyPresenceStatusContextMenu(ViewContext* viewContext, QWidget* parent)
    : MMenu(parent), m_viewContext(viewContext) {
  // Outside a logged-in session the menu stays empty, without even the login/logout entry. The
  // presence button opens it only in the LoggedIn state.
  if (viewContext->network()->networkState() != NetworkState::LoggedIn) return;
  // Statuses that don't count as online get no entry; going offline is left to the logout action
  // in the section below.
  for (const PresenceStatus& status : PresenceStatus::all())
    if (status.isOnline()) addSetPresenceStatusAciton(status);
  if (const CoreActions* actions = viewContext->coreActions()) {
    beginSection();
    addAction(actions->userLoginLogoutAction());
  }
}

// One slot serves all status entries, so each action carries its status as an integer in the
// dynamic property "status". onActionTriggered reads it back under the same name; the two strings
// must stay equal.
MAction* MyPresenceStatusContextMenu::addSetPresenceStatusAciton(const PresenceStatus& status) {
  auto* action = new MAction(ViewUtilResources::global().presenceStatusIcon(status), status.displayName(), this);
  addAction(action);
  action->setProperty("status", int(status.value()));
  connect(action, &QAction::triggered, this, &MyPresenceStatusContextMenu::onActionTriggered);
  return action;
}

void MyPresenceStatusContextMenu::onActionTriggered() {
  // sender() is null when the slot is called directly rather than by a signal, and then no request
  // is sent.
  const auto* action = qobject_cast<const QAction*>(sender());
  if (!action) return;
  const PresenceStatus status = PresenceStatus::fromInt(action->property("status").toInt());
  // Neither the model nor the button is touched here. The button changes when a
  // PresenceStatusChanged event for the own user arrives.
  m_viewContext->network()->sendUserTriggeredRequest(SetPresenceStatusRequest(Request::nextRequestId(), status), this);
}

}  // namespace navigation_pane_impl

#include "views/navigation_pane/impl/moc_MyUserPane.cpp"
