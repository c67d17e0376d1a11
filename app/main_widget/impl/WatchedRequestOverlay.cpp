/*
 * Covers a window while one request awaits its answer, and moves between three contents: a
 * spinner, a timeout notice and an error panel. Each state empties the overlay and builds its own
 * layout. Two timers running from construction drive the showing and the timeout, while the
 * network's messages bring the end, matched by request id. The overlay stays alive after the
 * timeout, so a late answer still closes it or turns it into the error panel.
 */
#include "app/main_widget/impl/WatchedRequestOverlay.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "core/time/GreenTimer.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessage.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "protocol/ResponseError.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/overlay_widget/FocusReturn.h"
#include "widgets/progress_indicators/ProgressSpinner.h"

namespace main_widget_impl {

namespace {

const QString& noResponseFromServerText() {
  static const Tr tr({.de = "Keine Antwort vom Server",
                      .en = "No response from server",
                      .es = "No hay respuesta del servidor",
                      .fr = "Pas de réponse du serveur",
                      .hu = "Nem érkezett válasz a kiszolgálótól",
                      .ro = "Niciun răspuns de la server",
                      .ru = "Нет ответа от сервера",
                      .tr = "Sunucudan yanıt yok",
                      .uk = "Немає відповіді від сервера",
                      .zh = "服务器无响应"});
  return tr.text();
}

const QString& stopWaitingText() {
  static const Tr tr({.de = "Nicht mehr warten",
                      .en = "Stop waiting",
                      .es = "Dejar de esperar",
                      .fr = "Ne plus attendre",
                      .hu = "Várakozás leállítása",
                      .ro = "Nu mai aștepta",
                      .ru = "Не ждать",
                      .tr = "Beklemeyi bırak",
                      .uk = "Не чекати",
                      .zh = "停止等待"});
  return tr.text();
}

// Begins with the source itself and climbs the parents to the first widget, so a source that is no
// widget, such as a model object owned by a view, still finds its window. Null for a null source
// or a chain without widgets.
QWidget* windowOfSource(QObject* source) {
  for (QObject* object = source; object; object = object->parent()) {
    if (auto* widget = qobject_cast<QWidget*>(object)) return widget->window();
  }
  return nullptr;
}

}  // namespace

WatchedRequestOverlay* WatchedRequestOverlay::start(ViewContext* viewContext, RequestWatcher* watcher) {
  QWidget* window = windowOfSource(watcher->source());
  if (!window) window = QApplication::activeWindow();
  if (!window) {
    qCritical() << "Cannot find window";
    return nullptr;
  }
  return new WatchedRequestOverlay(viewContext, watcher, window);
}

// Copies what it needs from the watcher, which is not kept. The focus widget is noted here, before
// a button of the overlay can take the focus.
WatchedRequestOverlay::WatchedRequestOverlay(ViewContext* viewContext, RequestWatcher* watcher, QWidget* window)
    : QWidget(window),
      m_viewContext(viewContext),
      m_requestId(watcher->request().requestId()),
      m_isShowResponseErrorToUser(watcher->isShowResponseErrorToUser()),
      m_timer(new GreenTimer(this)),
      m_focusWidget(window->focusWidget()),
      m_fillColor(0, 0, 0, 128) {
  // A child hidden explicitly stays hidden when its parent is shown, so the overlay does not
  // appear early together with the window.
  hide();
  // A duplicate was cancelled, so no answer with its id is to be waited for. Nothing is connected
  // yet, and the overlay goes away unseen; start() still returns it, valid until the event loop
  // deletes it.
  if (watcher->isRequestCanceledDueToDuplication()) {
    deleteLater();
    return;
  }
  window->installEventFilter(this);
  coverWindow();
  connect(m_viewContext->network(), &Network::networkMessage, this, &WatchedRequestOverlay::onNetworkMessage);
  setStateRequestInProgress();
  // Counted from construction and not from the showing: the spinner is visible from 1500 to 8000
  // ms, thus for 6.5 s at most.
  m_timer->setInterval(kTimeoutMillis);
  connect(m_timer, &GreenTimer::timeout, this, &WatchedRequestOverlay::setStateRequestTimeout);
  m_timer->start();
  // An answer without an error after 400 ms deletes the overlay before this is due, so quick
  // requests cause no flicker.
  GreenTimer::singleShot(kShowDelayMillis, this, [this] { show(); });
}

// By the kit's rules: the window may have turned to another tab since the request went out, or a
// window the user has gone on to may hold the keyboard now. No surface is named: a guarded pointer
// to the layer made in its own destructor is null by the time the hand-back runs, and nothing of
// the layer is left to hold the focus then.
WatchedRequestOverlay::~WatchedRequestOverlay() { FocusReturn::giveBackLater(m_focusWidget, nullptr, nullptr); }

void WatchedRequestOverlay::setStateRequestInProgress() {
  cleanup();
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  auto* spinner = new ProgressSpinner(this);
  spinner->setFixedSize(DpiInfo(this).dipToLogical(QSize(64, 64)));
  layout->addWidget(spinner);
}

void WatchedRequestOverlay::setStateRequestTimeout() {
  cleanup();
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->setSpacing(dpi.dipToLogicalY(16));
  auto* spinner = new ProgressSpinner(this);
  spinner->setFixedSize(dpi.dipToLogical(QSize(48, 48)));
  layout->addWidget(spinner, 0, Qt::AlignHCenter);
  auto* label = new MLabel(noResponseFromServerText(), this);
  FontUtil::stepFontSize(3, label);
  layout->addWidget(label, 0, Qt::AlignHCenter);
  auto* button = new MButton(stopWaitingText(), this);
  // Stops the waiting and not the request: nothing is sent to the server.
  connect(button, &MButton::clicked, this, &QObject::deleteLater);
  layout->addWidget(button, 0, Qt::AlignHCenter);
  button->setFocusLater();
}

void WatchedRequestOverlay::setStateResponseError(const QString& text) {
  cleanup();
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  auto* panel = new QWidget(this);
  // Gives the text an opaque ground; without it the label would stand directly on the dimmed
  // window.
  panel->setAutoFillBackground(true);
  panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  layout->addWidget(panel);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setAlignment(Qt::AlignCenter);
  panelLayout->setSpacing(dpi.dipToLogicalY(16));
  // The text comes from the server: shown as it is, never read as markup.
  auto* label = new QLabel(panel);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  FontUtil::stepFontSize(1, label);
  panelLayout->addWidget(label, 0, Qt::AlignHCenter);
  auto* okButton = new MButton(TrCommon::ok(), panel);
  connect(okButton, &MButton::clicked, this, &QObject::deleteLater);
  panelLayout->addWidget(okButton, 0, Qt::AlignHCenter);
  okButton->setFocusLater();
  // At once, also within the first second and a half; shown after its content, the panel is
  // laid out and usable right away.
  show();
}

// Must run before a state builds its content, since a widget takes no second layout while it has
// one. The children are deleted at once, which suits the present callers: the constructor, the
// timer and the network slot, none of them a click on a child. The timer is no widget, so the
// search leaves it alone.
void WatchedRequestOverlay::cleanup() {
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
  // Null on the first call, where delete does nothing.
  delete layout();
}

void WatchedRequestOverlay::coverWindow() {
  if (QWidget* window = parentWidget()) setGeometry(0, 0, window->width(), window->height());
}

void WatchedRequestOverlay::onNetworkMessage(const NetworkMessage& message) {
  // Tested before the cast below, because events and other messages have no request id to compare.
  if (!message.isResponse()) return;
  const auto& response = static_cast<const Response&>(message);
  if (response.requestId() != m_requestId) return;
  // Qt disables the children of a disabled widget, so the Ok button of the error panel can be used
  // only while the window is enabled.
  if (QWidget* window = parentWidget()) window->setEnabled(true);
  // Without this the timeout could replace the error panel with the notice that the server is
  // silent.
  m_timer->stop();
  // An error not meant for the user closes the overlay just as a success does.
  if (response.error().hasError() && m_isShowResponseErrorToUser) {
    setStateResponseError(response.error().errorText());
  } else {
    deleteLater();
  }
}

bool WatchedRequestOverlay::eventFilter(QObject* watched, QEvent* event) {
  // A child does not follow its parent's size without a layout, so each resize is copied here. The
  // event itself goes on to the window.
  if (watched == parentWidget() && event->type() == QEvent::Resize) coverWindow();
  return QWidget::eventFilter(watched, event);
}

void WatchedRequestOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Black with alpha 128 of 255 darkens the window to about half; the child widgets are painted
  // above it.
  painter.fillRect(rect(), m_fillColor);
}

void WatchedRequestOverlay::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Enabled here as well, so that "Stop waiting" can be clicked while no answer has come.
  if (QWidget* window = parentWidget()) window->setEnabled(true);
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_WatchedRequestOverlay.cpp"
