/*
 * Runs one snip at a time: an overlay is put over each screen, and this object filters the events
 * of them all. start() creates the tool or brings the running one to the front. Presses and moves
 * are passed on to every overlay, so that each can draw its part of the selection, and the left
 * button's release composes one image from the pictures the overlays took when they were built. A
 * selection, a plain click and a closed overlay all lead to finalize(), which closes the overlays,
 * restores the presentation, schedules the deletion and emits finished().
 */
#include "widgets/screen_snipping/ScreenSnippingTool.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>

#include "core/application_permissions/ApplicationPermissions.h"
#include "core/internationalization/Tr.h"
#include "platform/permissions/PermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "widgets/screen_snipping/AppPresentationOptionsHandler.h"
#include "widgets/screen_snipping/ScreenSnippingDisabledMessageBox.h"
#include "widgets/screen_snipping/ScreenSnippingWidget.h"

// The running snip, or null. finalize() clears it while the old object still waits for its
// deferred deletion, so a new snip need not wait for that.
ScreenSnippingTool* ScreenSnippingTool::s_currentTool = nullptr;

namespace {

// The same words in every language; a line of its own for the way to the permission.
const QString kScreenRecordingDisabledText =
    QStringLiteral("Screen Recording permission is not granted for this application.<br>"
                   "Check your System Preferences --> Security & Privacy section to grant it.");

// Static inside, as the returned reference must outlive the call. The newlines become breaks in
// asHtmlLines().
const QString& noXServerText() {
  static const Tr tr({.de = "Für die Bildschirmaufnahme ist kein X-Server erreichbar:\nDie Anzeige (DISPLAY) ist nicht "
                            "gesetzt oder antwortet nicht.\nStarten Sie die Anwendung in Ihrer Desktop-Sitzung und "
                            "versuchen Sie es erneut.",
                      .en = "No X server can be reached to capture the screen:\nthe display (DISPLAY) is not set or "
                            "does not answer.\nStart the application in your desktop session and try again.",
                      .es = "No se puede acceder a ningún servidor X para capturar la pantalla:\nla pantalla "
                            "(DISPLAY) no está definida o no responde.\nInicie la aplicación en su sesión de "
                            "escritorio e inténtelo de nuevo.",
                      .fr = "Aucun serveur X n'est joignable pour capturer l'écran :\nl'affichage (DISPLAY) n'est "
                            "pas défini ou ne répond pas.\nLancez l'application dans votre session de bureau et "
                            "réessayez.",
                      .hu = "A képernyő rögzítéséhez nem érhető el X-kiszolgáló:\na kijelző (DISPLAY) nincs "
                            "beállítva, vagy nem válaszol.\nIndítsa el az alkalmazást az asztali munkamenetében, és "
                            "próbálja újra.",
                      .ro = "Niciun server X nu poate fi accesat pentru capturarea ecranului:\nafișajul (DISPLAY) nu "
                            "este setat sau nu răspunde.\nPorniți aplicația în sesiunea dvs. de desktop și încercați "
                            "din nou.",
                      .ru = "Для снимка экрана недоступен X-сервер:\nдисплей (DISPLAY) не задан или не отвечает.\n"
                            "Запустите приложение в своём сеансе рабочего стола и повторите попытку.",
                      .tr = "Ekranı yakalamak için hiçbir X sunucusuna ulaşılamıyor:\nekran (DISPLAY) ayarlanmamış "
                            "veya yanıt vermiyor.\nUygulamayı masaüstü oturumunuzda başlatıp yeniden deneyin.",
                      .uk = "Для знімка екрана недоступний X-сервер:\nдисплей (DISPLAY) не задано або він не "
                            "відповідає.\nЗапустіть застосунок у своєму сеансі робочого столу й спробуйте ще раз.",
                      .zh = "无法连接到用于截取屏幕的 X 服务器：\n未设置显示（DISPLAY）或显示没有响应。\n"
                            "请在您的桌面会话中启动应用程序，然后重试。"});
  return tr.text();
}

const QString& noScreenCastPortalText() {
  static const Tr tr({.de = "Dieser Wayland-Desktop lässt keine Anwendung den Bildschirm aufnehmen:\nEr bietet kein "
                            "Portal für Bildschirmübertragungen.\nInstallieren Sie xdg-desktop-portal mit dem Backend "
                            "Ihres Desktops\noder melden Sie sich in einer X11-Sitzung an, und starten Sie die "
                            "Anwendung neu.",
                      .en = "This Wayland desktop lets no application capture the screen:\nit offers no screen cast "
                            "portal.\nInstall xdg-desktop-portal with the back end of your desktop,\nor log in to an "
                            "X11 session, and restart the application.",
                      .es = "Este escritorio Wayland no permite a ninguna aplicación capturar la pantalla:\nno ofrece "
                            "ningún portal de transmisión de pantalla.\nInstale xdg-desktop-portal con el componente "
                            "de su escritorio\no inicie una sesión X11, y reinicie la aplicación.",
                      .fr = "Ce bureau Wayland ne permet à aucune application de capturer l'écran :\nil n'offre "
                            "aucun portail de diffusion d'écran.\nInstallez xdg-desktop-portal avec le module de "
                            "votre bureau\nou ouvrez une session X11, puis redémarrez l'application.",
                      .hu = "Ez a Wayland-asztal egyetlen alkalmazásnak sem engedi a képernyő rögzítését:\nnem kínál "
                            "képernyő-közvetítési portált.\nTelepítse az xdg-desktop-portal csomagot az asztalának "
                            "megfelelő háttérprogrammal,\nvagy jelentkezzen be X11-munkamenetbe, majd indítsa újra "
                            "az alkalmazást.",
                      .ro = "Acest desktop Wayland nu permite niciunei aplicații să captureze ecranul:\nnu oferă "
                            "niciun portal de difuzare a ecranului.\nInstalați xdg-desktop-portal cu componenta "
                            "desktopului dvs.\nsau autentificați-vă într-o sesiune X11 și reporniți aplicația.",
                      .ru = "Этот рабочий стол Wayland не позволяет приложениям делать снимки экрана:\nв нём нет "
                            "портала трансляции экрана.\nУстановите xdg-desktop-portal с модулем для своего рабочего "
                            "стола\nили войдите в сеанс X11 и перезапустите приложение.",
                      .tr = "Bu Wayland masaüstü hiçbir uygulamanın ekranı yakalamasına izin vermiyor:\nekran yayını "
                            "portalı sunmuyor.\nMasaüstünüzün arka ucuyla birlikte xdg-desktop-portal paketini "
                            "kurun\nveya bir X11 oturumunda oturum açın ve uygulamayı yeniden başlatın.",
                      .uk = "Цей робочий стіл Wayland не дозволяє застосункам робити знімки екрана:\nу ньому немає "
                            "порталу трансляції екрана.\nУстановіть xdg-desktop-portal з модулем для свого робочого "
                            "столу\nабо увійдіть у сеанс X11 і перезапустіть застосунок.",
                      .zh = "此 Wayland 桌面不允许任何应用程序截取屏幕：\n它没有提供屏幕投射门户。\n"
                            "请安装 xdg-desktop-portal 及适用于您桌面的后端，\n或登录 X11 会话，然后重新启动应用程序。"});
  return tr.text();
}

// The message box takes HTML: the lines of a text, each escaped.
QString asHtmlLines(const QString& text) {
  // Escaping comes first; the other way round, the inserted breaks would be escaped too and show
  // up as text.
  return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// What keeps the screen from being captured, in the box's HTML. Where the system's privacy
// settings decide, the same words in every language.
QString screenCaptureRefusalText() {
  // Two denials have a text of their own. The others share the general one, so the box has
  // something to say whatever the backend reports.
  switch (PlatformPermissions::backend()->screenCaptureDenial()) {
    case ScreenCaptureDenial::NoXServer:
      return asHtmlLines(noXServerText());
    case ScreenCaptureDenial::NoScreenCastPortal:
      return asHtmlLines(noScreenCastPortalText());
    case ScreenCaptureDenial::None:
    case ScreenCaptureDenial::NotPermitted:
      break;
  }
  return kScreenRecordingDisabledText;
}

// From logical to device pixels, position and size each rounded: at a ratio of 1.5, x 3 and width
// 5 become 5 and 8.
QRect toDevicePixels(const QRect& rect, double ratio) {
  return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
               qRound(rect.height() * ratio));
}

}  // namespace

ScreenSnippingTool::ScreenSnippingTool() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (QScreen* screen : screens) {
    // The overlay grabs its screen while it is being constructed, before it shows itself, so its
    // own veil is not in the picture.
    auto* overlay = new ScreenSnippingWidget(screen);
    overlay->installEventFilter(this);
    overlay->show();
    // Kept as guarded pointers, because an overlay deletes itself once closed; the loops over the
    // list therefore skip null entries.
    m_overlays.append(overlay);
  }
  AppPresentationOptionsHandler::disableMenuAndDock();
  // Queued, so that activate() changes the windows from the event loop and not in the middle of
  // the state change.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, &ScreenSnippingTool::onApplicationStateChanged,
          Qt::QueuedConnection);
}

// Does nothing after a normal end, when the list is already empty; otherwise no overlay may
// outlive the tool that filters its events.
ScreenSnippingTool::~ScreenSnippingTool() {
  finalize();
}

bool ScreenSnippingTool::isFeatureAvailable() {
  // Asked once: the window system does not change while the process runs.
  static const bool available = [] {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    const QRect geometry = screen->geometry();
    // A trial grab of a single pixel: a null picture means that this platform hands out no screen
    // contents.
    return !screen->grabWindow(0, geometry.x(), geometry.y(), 1, 1).isNull();
  }();
  return available;
}

ApplicationPermissionStatus ScreenSnippingTool::permissionStatus() {
  return ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget::ScreenRecording);
}

// The callback is not told the outcome. It runs after a grant, but also once the notice of a
// refusal has been put up, so it has to ask permissionStatus() again. With the permission already
// granted, it runs before this function returns.
void ScreenSnippingTool::requestPermission(QObject* context, std::function<void()> callback) {
  if (permissionStatus() == ApplicationPermissionStatus::Granted) {
    callback();
    return;
  }
  ApplicationPermissions::requestPermissionFor(
      ApplicationPermissionTarget::ScreenRecording, context, [callback](ApplicationPermissionStatus status) {
        if (status == ApplicationPermissionStatus::Granted) {
          callback();
          return;
        }
        QWidget* window = QApplication::activeWindow();
        if (!window) return;
        ScreenSnippingDisabledMessageBox::popup(screenCaptureRefusalText(), window);
        callback();
      });
}

// Null without the permission. During a snip a further call returns the running tool, so two
// callers may hold the same one. The tool deletes itself when it ends; callers must not delete it.
ScreenSnippingTool* ScreenSnippingTool::start() {
  if (permissionStatus() != ApplicationPermissionStatus::Granted) return nullptr;
  if (s_currentTool) {
    s_currentTool->activate();
    return s_currentTool;
  }
  s_currentTool = new ScreenSnippingTool;
  return s_currentTool;
}

void ScreenSnippingTool::activate() {
  for (const QPointer<ScreenSnippingWidget>& overlay : std::as_const(m_overlays)) {
    if (!overlay) continue;
    overlay->raise();
    overlay->setFocus(Qt::OtherFocusReason);
    // The overlay is normally full screen already, and asking for the same state again would
    // change nothing; the detour through the normal state makes the window system apply it anew.
    overlay->showNormal();
    overlay->showFullScreen();
  }
}

// Ends the snip. The empty list marks a tool that has already ended, so a second call, such as the
// destructor's, neither restores the presentation nor emits finished() again.
void ScreenSnippingTool::finalize() {
  if (m_overlays.isEmpty()) return;
  const QList<QPointer<ScreenSnippingWidget>> overlays = m_overlays;
  for (const QPointer<ScreenSnippingWidget>& overlay : overlays) {
    if (!overlay) continue;
    // The filter goes first, so that the overlay's own close event does not come back here.
    overlay->removeEventFilter(this);
    overlay->disconnect();
    overlay->close();
  }
  AppPresentationOptionsHandler::restoreDefault();
  m_overlays.clear();
  // Deferred, since this can be reached from inside eventFilter(), with calls on this object still
  // on the stack, and finished() is yet to be emitted.
  deleteLater();
  // Before finished(), so that a directly connected receiver can already start a new snip.
  if (s_currentTool == this) s_currentTool = nullptr;
  emit finished();
}

ScreenSnippingWidget* ScreenSnippingTool::overlayOf(QObject* object) const {
  for (const QPointer<ScreenSnippingWidget>& overlay : m_overlays) {
    if (overlay && overlay.data() == object) return overlay.data();
  }
  return nullptr;
}

bool ScreenSnippingTool::eventFilter(QObject* watched, QEvent* event) {
  ScreenSnippingWidget* overlay = overlayOf(watched);
  if (!overlay) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
      // Consumed, because shareMouseEvent() has already delivered the event to this overlay;
      // letting it through would handle it twice.
      shareMouseEvent(overlay, static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease: {
      auto* mouseEvent = static_cast<QMouseEvent*>(event);
      // Only the left button draws a selection, so releasing another one leaves the snip running.
      if (mouseEvent->button() != Qt::LeftButton) return false;
      grabSelection(overlay, mouseEvent->globalPosition().toPoint());
      return true;
    }
    case QEvent::Close:
      // One overlay closing, by Escape for example, ends the snip on all screens. The close itself
      // goes on, as the event is not consumed.
      finalize();
      return false;
    default:
      return false;
  }
}

// Every overlay tracks the same selection in its own coordinates, so that it can span screens.
void ScreenSnippingTool::shareMouseEvent(ScreenSnippingWidget* origin, QMouseEvent* event) {
  // Calling event() directly bypasses the event filters; a normal send would come straight back to
  // eventFilter() without end. The cast is needed because event() is public in QObject but
  // protected in QWidget.
  static_cast<QObject*>(origin)->event(event);
  const QPoint globalPos = event->globalPosition().toPoint();
  // A copy, cheap through implicit sharing, keeps the loop valid should the handling of an event
  // end the snip and empty m_overlays.
  const QList<QPointer<ScreenSnippingWidget>> overlays = m_overlays;
  for (const QPointer<ScreenSnippingWidget>& overlay : overlays) {
    if (!overlay || overlay.data() == origin) continue;
    // The global position stays, the local one is the other overlay's: with that screen starting
    // at x 1920, a press at global (1900, 500) is (-20, 500) there.
    QMouseEvent shared(event->type(), QPointF(overlay->mapFromGlobal(globalPos)), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers(),
                       QPointingDevice::primaryPointingDevice());
    static_cast<QObject*>(overlay.data())->event(&shared);
  }
}

// Works in global coordinates, since press and release may be on different screens. The overlay
// that gets the release knows the press point even if the press was elsewhere, because presses are
// shared.
void ScreenSnippingTool::grabSelection(ScreenSnippingWidget* origin, const QPoint& releaseGlobalPos) {
  const QRect selection = ScreenSnippingWidget::rectBetween(origin->mapToGlobal(origin->pressPoint()), releaseGlobalPos);
  // QRect's corners are inclusive, so equal corners mean one pixel, not an empty rectangle. From
  // (5, 5) to (6, 5) is already a selection, 2 by 1.
  if (selection.topLeft() == selection.bottomRight()) {
    finalize();  // a click without a drag
    return;
  }
  // The image goes out before finalize() emits finished(), so a receiver of both signals has the
  // image by the time it learns of the end.
  emit screenRectGrabbed(imageOf(selection));
  finalize();
}

// One image pixel for each logical pixel, so that screens of different ratios fit together: at a
// ratio of 2, a selection of 100 by 50 is read from 200 by 100 device pixels and scaled down.
QImage ScreenSnippingTool::imageOf(const QRect& selection) const {
  QImage image(selection.size(), QImage::Format_RGB32);
  // Black remains where the selection covers no screen, for example beside a lower neighbour.
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const QPointer<ScreenSnippingWidget>& overlay : m_overlays) {
    if (!overlay || !overlay->screenRect().intersects(selection)) continue;
    const QRect part = overlay->screenRect().intersected(selection);
    const QPixmap& screenshot = overlay->screenshot();
    // From global to the screen's own coordinates, then to device pixels, in which the source is
    // given. On a screen at (1920, 0) with a ratio of 2, a part at (2020, 50) of 100 by 80 is read
    // from (200, 100), 200 by 160.
    const QRect source =
        toDevicePixels(part.translated(-overlay->screenRect().topLeft()), screenshot.devicePixelRatio());
    painter.drawPixmap(QRect(part.topLeft() - selection.topLeft(), part.size()), screenshot, source);
  }
  return image;
}

// Leaving the application does not end the snip; on return the overlays are brought up again.
void ScreenSnippingTool::onApplicationStateChanged(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive) activate();
}

#include "widgets/screen_snipping/moc_ScreenSnippingTool.cpp"
