/*
 * Turns the controller's chart obstacle into a row of wrapped text. showOnObstacles() listens for
 * the whole life of its owner and creates a banner when an obstacle arises; from then on the
 * banner listens to the same signal itself, changing its words or deleting itself. The two
 * connections share no state but the controller's current obstacle, which both read anew at each
 * signal. The height follows the width through sizeHint() and resizeEvent(), which have to work
 * together.
 */
#include "app/main_widget/impl/ChartObstacleBanner.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>

#include <memory>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "view_util/ViewContext.h"
#include "widgets/mlabel/MLabel.h"

namespace main_widget_impl {

namespace {

// The texts name whole seconds and minutes. The integer divisions drop a remainder, so a timeout
// of 30'500 ms would read as 30 seconds; a limit below one unit would read as 0.
constexpr qint64 kAnswerSeconds = Controller::ChartAnswerTimeoutMillis / 1000;
constexpr qint64 kAskAgainMinutes = Controller::ChartAskAgainAfterMillis / 60'000;

// The static is built at the first call and stays, which lets the function return a reference. The
// %1 stands for the minutes until the client may ask again, and each translation needs it, or the
// number is missing from that language.
const QString& tooLarge() {
  static const Tr tr(
      {.de = "Die Benutzer, Räume und Raummitglieder dieses Profils können nicht aktualisiert werden: Der Server "
             "sendet ihre Liste in einem Stück, das größer ist, als der Client empfangen kann. Das Profil arbeitet mit "
             "dem weiter, was es hat; der Client fragt bei der nächsten Anmeldung erneut nach oder wenn der Server in "
             "%1 Minuten oder später eine Änderung meldet.",
       .en = "The users, rooms and room members of this profile cannot be brought up to date: the server sends their "
             "list in one piece larger than the client can receive. The profile goes on with what it has; the client "
             "asks again at the next login, or when the server reports a change %1 minutes from now or later.",
       .es = "Los usuarios, las salas y los miembros de las salas de este perfil no se pueden actualizar: el servidor "
             "envía su lista en una sola pieza mayor de lo que el cliente puede recibir. El perfil sigue con lo que "
             "tiene; el cliente vuelve a preguntar en el próximo inicio de sesión o cuando el servidor notifique un "
             "cambio dentro de %1 minutos o más tarde.",
       .fr = "Les utilisateurs, les salons et les membres des salons de ce profil ne peuvent pas être mis à jour : le "
             "serveur envoie leur liste d'un seul bloc, plus grand que ce que le client peut recevoir. Le profil "
             "continue avec ce qu'il a ; le client redemande à la prochaine connexion, ou lorsque le serveur signale "
             "un changement dans %1 minutes ou plus tard.",
       .hu = "A profil felhasználói, szobái és szobatagjai nem frissíthetők: a kiszolgáló a listájukat egyetlen "
             "darabban küldi, amely nagyobb annál, amit a kliens fogadni tud. A profil a meglévő adatokkal dolgozik "
             "tovább; a kliens a következő bejelentkezéskor újra kéri, vagy amikor a kiszolgáló %1 perc múlva vagy "
             "később változást jelez.",
       .ro = "Utilizatorii, camerele și membrii camerelor acestui profil nu pot fi actualizați: serverul trimite "
             "lista lor într-o singură bucată, mai mare decât poate primi clientul. Profilul continuă cu ce are; "
             "clientul întreabă din nou la următoarea autentificare sau când serverul anunță o modificare peste %1 "
             "minute sau mai târziu.",
       .ru = "Пользователей, комнаты и участников комнат этого профиля невозможно обновить: сервер отправляет их "
             "список одним фрагментом, который больше, чем может принять клиент. Профиль продолжает работать с тем, "
             "что у него есть; клиент запросит снова при следующем входе или когда сервер сообщит об изменении через "
             "%1 минут или позже.",
       .tr = "Bu profilin kullanıcıları, odaları ve oda üyeleri güncellenemiyor: sunucu listelerini, istemcinin "
             "alabileceğinden büyük tek bir parça hâlinde gönderiyor. Profil elindekilerle devam ediyor; istemci bir "
             "sonraki oturum açışta ya da sunucu %1 dakika sonra veya daha geç bir değişiklik bildirdiğinde yeniden "
             "soruyor.",
       .uk = "Користувачів, кімнати та учасників кімнат цього профілю неможливо оновити: сервер надсилає їхній "
             "список одним фрагментом, більшим, ніж може прийняти клієнт. Профіль працює далі з тим, що має; клієнт "
             "запитає знову під час наступного входу або коли сервер повідомить про зміну через %1 хвилин чи пізніше.",
       .zh = "无法更新此配置文件的用户、房间和房间成员：服务器以单个数据块发送它们的列表，其大小超出了客户端所能接收的"
             "范围。配置文件继续使用已有的数据；客户端将在下次登录时，或在服务器于 %1 分钟后或更晚报告更改时再次请求。"});
  return tr.text();
}

// Takes two numbers, unlike the text above: %1 is the seconds the server was given to answer, %2
// the minutes until the client may ask again. A translation may put them in another order in its
// sentence, but not swap their numbers.
const QString& notAnswered() {
  static const Tr tr(
      {.de = "Die Benutzer, Räume und Raummitglieder dieses Profils können nicht aktualisiert werden: Der Server hat "
             "ihre Liste nicht innerhalb von %1 Sekunden nach der Anfrage gesendet. Das Profil arbeitet mit dem "
             "weiter, was es hat; der Client fragt bei der nächsten Anmeldung erneut nach oder wenn der Server in %2 "
             "Minuten oder später eine Änderung meldet.",
       .en = "The users, rooms and room members of this profile cannot be brought up to date: the server has not sent "
             "their list within %1 seconds of being asked. The profile goes on with what it has; the client asks "
             "again at the next login, or when the server reports a change %2 minutes from now or later.",
       .es = "Los usuarios, las salas y los miembros de las salas de este perfil no se pueden actualizar: el servidor "
             "no ha enviado su lista en los %1 segundos siguientes a la solicitud. El perfil sigue con lo que tiene; "
             "el cliente vuelve a preguntar en el próximo inicio de sesión o cuando el servidor notifique un cambio "
             "dentro de %2 minutos o más tarde.",
       .fr = "Les utilisateurs, les salons et les membres des salons de ce profil ne peuvent pas être mis à jour : le "
             "serveur n'a pas envoyé leur liste dans les %1 secondes suivant la demande. Le profil continue avec ce "
             "qu'il a ; le client redemande à la prochaine connexion, ou lorsque le serveur signale un changement dans "
             "%2 minutes ou plus tard.",
       .hu = "A profil felhasználói, szobái és szobatagjai nem frissíthetők: a kiszolgáló a kéréstől számított %1 "
             "másodpercen belül nem küldte el a listájukat. A profil a meglévő adatokkal dolgozik tovább; a kliens a "
             "következő bejelentkezéskor újra kéri, vagy amikor a kiszolgáló %2 perc múlva vagy később változást "
             "jelez.",
       .ro = "Utilizatorii, camerele și membrii camerelor acestui profil nu pot fi actualizați: serverul nu a trimis "
             "lista lor în %1 secunde de la cerere. Profilul continuă cu ce are; clientul întreabă din nou la "
             "următoarea autentificare sau când serverul anunță o modificare peste %2 minute sau mai târziu.",
       .ru = "Пользователей, комнаты и участников комнат этого профиля невозможно обновить: сервер не отправил их "
             "список в течение %1 секунд после запроса. Профиль продолжает работать с тем, что у него есть; клиент "
             "запросит снова при следующем входе или когда сервер сообщит об изменении через %2 минут или позже.",
       .tr = "Bu profilin kullanıcıları, odaları ve oda üyeleri güncellenemiyor: sunucu, istendikten sonraki %1 "
             "saniye içinde listelerini göndermedi. Profil elindekilerle devam ediyor; istemci bir sonraki oturum "
             "açışta ya da sunucu %2 dakika sonra veya daha geç bir değişiklik bildirdiğinde yeniden soruyor.",
       .uk = "Користувачів, кімнати та учасників кімнат цього профілю неможливо оновити: сервер не надіслав їхній "
             "список протягом %1 секунд після запиту. Профіль працює далі з тим, що має; клієнт запитає знову під час "
             "наступного входу або коли сервер повідомить про зміну через %2 хвилин чи пізніше.",
       .zh = "无法更新此配置文件的用户、房间和房间成员：服务器在收到请求后 %1 秒内未发送它们的列表。配置文件继续使用"
             "已有的数据；客户端将在下次登录时，或在服务器于 %2 分钟后或更晚报告更改时再次请求。"});
  return tr.text();
}

}  // namespace

QString ChartObstacleBanner::text(Controller::ChartObstacle obstacle) {
  // There is no default, so that compilers which check switches over enums can point out a new
  // obstacle that has no text yet.
  switch (obstacle) {
    case Controller::ChartObstacle::None:
      return QString();
    case Controller::ChartObstacle::TooLarge:
      // arg() returns a new string, so the shared text keeps its placeholder for the next call.
      return tooLarge().arg(kAskAgainMinutes);
    case Controller::ChartObstacle::NotAnswered:
      // Each arg() fills the lowest placeholder left, so the order of the calls matters: with 30
      // and 10, the first call puts 30 in place of %1 and the second puts 10 in place of %2.
      return notAnswered().arg(kAnswerSeconds).arg(kAskAgainMinutes);
  }
  // Reached only with a value outside the enumerators; it gives such a value the same empty text
  // as None.
  return QString();
}

// The banner starts without a parent, as showOnObstacles() hands it to the view context at once.
// The obstacle is passed in because the signal that reported it is already being delivered when
// the banner connects; the connection below serves the later changes.
ChartObstacleBanner::ChartObstacleBanner(Controller::ChartObstacle obstacle, Controller* controller)
    : QWidget(nullptr), m_label(new MLabel(text(obstacle), this)) {
  setObjectName(QStringLiteral("ChartObstacleBanner"));
  // A row above the views, also while they are not laid out yet.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  // Wrapping is what makes the height depend on the width, and sizeHint() builds on that.
  m_label->setWordWrapEnabled(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(8));
  layout->addWidget(m_label, 1);
  // The words follow a reason that changes; the row goes with the obstacle.
  connect(controller, &Controller::chartObstacleChanged, this, [this, controller] {
    // The deletion is deferred because this runs in a handler that belongs to the banner itself.
    // The obstacle is read from the controller, not kept, so the words are those of its present
    // state.
    if (controller->chartObstacle() == Controller::ChartObstacle::None)
      deleteLater();
    else
      m_label->setText(text(controller->chartObstacle()));
  });
}

// Only connects: an obstacle that already stands at the time of the call is not shown before the
// next chartObstacleChanged, so this belongs before the first sync can fail. The connection ends
// with the owner, which must not outlive the view context, since the handler holds a plain pointer
// to it.
void ChartObstacleBanner::showOnObstacles(ViewContext* viewContext, QObject* owner) {
  Controller* controller = viewContext->controller();
  // Told once while the obstacle stands: a banner put aside for another (a refused login) does
  // not come back for a reason that merely changed.
  auto isTold = std::make_shared<bool>(false);
  // The flag is shared because it has to outlive this function: the handler's copy of the pointer
  // keeps it alive for as long as the connection exists.
  QObject::connect(controller, &Controller::chartObstacleChanged, owner, [viewContext, controller, isTold] {
    const Controller::ChartObstacle obstacle = controller->chartObstacle();
    // The end of an obstacle arms the next notice. For the sequence TooLarge, NotAnswered, None,
    // TooLarge, the first creates a banner, the second only changes its words, the third removes
    // it and clears the flag, and the fourth creates a new one.
    if (obstacle == Controller::ChartObstacle::None) {
      *isTold = false;
      return;
    }
    if (*isTold) return;
    *isTold = true;
    viewContext->setBannerWidget(new ChartObstacleBanner(obstacle, controller));
  });
}

QSize ChartObstacleBanner::sizeHint() const {
  const QSize hint = QWidget::sizeHint();
  // The height is asked for the present width, not for the hinted one, so the result is right only
  // for the width the banner has now. A box layout answers -1 when none of its items has a height
  // that depends on its width.
  return QSize(hint.width(), layout()->heightForWidth(width()));
}

void ChartObstacleBanner::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Layouts keep a size hint they have asked for, so a new width has to announce that the hint is
  // out of date. Going from 800 to 400 wide needs more lines and a taller row. A change of height
  // alone asks for nothing, as it is usually the answer to that very request.
  if (event->size().width() != event->oldSize().width()) updateGeometry();
}

void ChartObstacleBanner::paintEvent(QPaintEvent*) {
  QColor yellow = MPalette::instance(this)->yellow();
  // 32 of 255 is about an eighth of full opacity: a tint that lets the background through and
  // keeps the text readable. The colour is fetched at each paint, so a repaint picks up a changed
  // palette.
  yellow.setAlpha(32);
  QPainter(this).fillRect(rect(), yellow);
}

}  // namespace main_widget_impl
