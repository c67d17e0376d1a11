/*
 * Tells the user in a box when a profile's local data was damaged or cannot be stored. Two sources
 * feed it: the result of opening the storage, told once from attach(), and the storage's damage
 * handler, which may call later. Both end in showLater(), which either keeps the text until
 * release() or waits until the main widget's window can carry a box. The notice is a child of the
 * main widget, so its pointer to that widget holds for as long as it lives.
 */
#include "app/main_widget/impl/DamagedCacheNotice.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

#include "core/internationalization/Tr.h"
#include "storage/Storage.h"
#include "widgets/event_watchers/FirstPaintWatcher.h"
#include "widgets/mmessage_box/NoticeBox.h"

namespace main_widget_impl {

namespace {

// For damage met while opening, when the replacement is already in place. The static stays after
// the first call, so a reference can be returned; %1 is the profile's name in each language.
const QString& startedAfresh() {
  static const Tr tr({.de = "Die lokale Kopie der Daten des Profils „%1“ war beschädigt. Sie wurde beiseitegelegt, "
                            "und die Daten werden erneut vom Server geladen.",
                      .en = "The local copy of the data of the profile “%1” was damaged. It has been set aside, and "
                            "the data is being fetched again from the server.",
                      .es = "La copia local de los datos del perfil «%1» estaba dañada. Se ha apartado y los datos se "
                            "están descargando de nuevo del servidor.",
                      .fr = "La copie locale des données du profil « %1 » était endommagée. Elle a été mise de côté "
                            "et les données sont à nouveau récupérées depuis le serveur.",
                      .hu = "A(z) „%1” profil adatainak helyi másolata megsérült. A program félretette, és az adatokat "
                            "újra letölti a kiszolgálóról.",
                      .ro = "Copia locală a datelor profilului „%1” era deteriorată. A fost pusă deoparte, iar datele "
                            "sunt descărcate din nou de pe server.",
                      .ru = "Локальная копия данных профиля «%1» была повреждена. Она отложена в сторону, и данные "
                            "снова загружаются с сервера.",
                      .tr = "“%1” profilinin verilerinin yerel kopyası bozulmuştu. Kenara ayrıldı ve veriler "
                            "sunucudan yeniden alınıyor.",
                      .uk = "Локальна копія даних профілю «%1» була пошкоджена. Її відкладено, і дані знову "
                            "завантажуються з сервера.",
                      .zh = "配置文件“%1”的本地数据副本已损坏。它已被移到一旁，正在从服务器重新获取数据。"});
  return tr.text();
}

// For damage that shows only while the profile is running. Unlike the text above, it speaks of a
// reload at the next start, because the running profile goes on with what it has read.
const QString& damageFound() {
  static const Tr tr({.de = "Die lokale Kopie der Daten des Profils „%1“ hat sich als beschädigt erwiesen. Beim "
                            "nächsten Start des Profils werden die Daten erneut vom Server geladen; bis dahin "
                            "arbeitet das Profil mit dem weiter, was es bereits gelesen hat.",
                      .en = "The local copy of the data of the profile “%1” has turned out to be damaged. The data "
                            "will be fetched again from the server at the profile's next start; until then the "
                            "profile goes on with what it has already read.",
                      .es = "La copia local de los datos del perfil «%1» ha resultado estar dañada. Los datos se "
                            "descargarán de nuevo del servidor la próxima vez que se inicie el perfil; hasta "
                            "entonces, el perfil sigue con lo que ya ha leído.",
                      .fr = "La copie locale des données du profil « %1 » s'est révélée endommagée. Les données "
                            "seront à nouveau récupérées depuis le serveur au prochain démarrage du profil ; d'ici "
                            "là, le profil continue avec ce qu'il a déjà lu.",
                      .hu = "Kiderült, hogy a(z) „%1” profil adatainak helyi másolata sérült. A profil következő "
                            "indításakor az adatok újra letöltődnek a kiszolgálóról; addig a profil a már beolvasott "
                            "adatokkal működik tovább.",
                      .ro = "Copia locală a datelor profilului „%1” s-a dovedit deteriorată. Datele vor fi descărcate "
                            "din nou de pe server la următoarea pornire a profilului; până atunci, profilul continuă "
                            "cu ce a citit deja.",
                      .ru = "Локальная копия данных профиля «%1» оказалась повреждённой. При следующем запуске "
                            "профиля данные будут снова загружены с сервера; до тех пор профиль работает с тем, что "
                            "уже прочитал.",
                      .tr = "“%1” profilinin verilerinin yerel kopyasının bozuk olduğu anlaşıldı. Profil bir sonraki "
                            "başlatılışında veriler sunucudan yeniden alınacak; o zamana kadar profil zaten "
                            "okuduklarıyla devam ediyor.",
                      .uk = "Локальна копія даних профілю «%1» виявилася пошкодженою. Під час наступного запуску "
                            "профілю дані буде знову завантажено з сервера; доти профіль працює з тим, що вже "
                            "прочитав.",
                      .zh = "配置文件“%1”的本地数据副本已被发现损坏。下次启动该配置文件时将从服务器重新获取数据；"
                            "在此之前，该配置文件继续使用已读取的数据。"});
  return tr.text();
}

// For a profile without a stored copy in this run. The text ends as a full sentence because
// tellOfOpening() adds the technical reason as a paragraph of its own.
const QString& inMemory() {
  static const Tr tr({.de = "Die lokale Kopie der Daten des Profils „%1“ kann auf diesem Computer nicht gespeichert "
                            "werden. In dieser Sitzung hält das Profil die vom Server geladenen Daten nur im "
                            "Arbeitsspeicher; nichts davon bleibt erhalten, wenn der Client beendet wird.",
                      .en = "The local copy of the data of the profile “%1” cannot be stored on this computer. For "
                            "this run the profile keeps the data it fetches from the server in memory only; nothing "
                            "of it is kept when the client ends.",
                      .es = "La copia local de los datos del perfil «%1» no se puede guardar en este equipo. Durante "
                            "esta sesión, el perfil mantiene solo en memoria los datos que obtiene del servidor; no "
                            "se conserva nada cuando se cierra el cliente.",
                      .fr = "La copie locale des données du profil « %1 » ne peut pas être enregistrée sur cet "
                            "ordinateur. Pour cette session, le profil garde uniquement en mémoire les données "
                            "récupérées depuis le serveur ; rien n'en est conservé à la fermeture du client.",
                      .hu = "A(z) „%1” profil adatainak helyi másolata nem tárolható ezen a számítógépen. Ebben a "
                            "munkamenetben a profil a kiszolgálóról letöltött adatokat csak a memóriában tartja; a "
                            "kliens bezárásakor semmi sem marad meg belőlük.",
                      .ro = "Copia locală a datelor profilului „%1” nu poate fi stocată pe acest computer. În "
                            "această sesiune, profilul păstrează doar în memorie datele pe care le descarcă de pe "
                            "server; nimic din ele nu se păstrează la închiderea clientului.",
                      .ru = "Локальную копию данных профиля «%1» невозможно сохранить на этом компьютере. В этом "
                            "сеансе профиль хранит загруженные с сервера данные только в памяти; после закрытия "
                            "клиента ничего из них не сохранится.",
                      .tr = "“%1” profilinin verilerinin yerel kopyası bu bilgisayarda saklanamıyor. Bu oturum "
                            "boyunca profil, sunucudan aldığı verileri yalnızca bellekte tutuyor; istemci "
                            "kapandığında bunlardan hiçbiri saklanmaz.",
                      .uk = "Локальну копію даних профілю «%1» неможливо зберегти на цьому комп'ютері. У цьому "
                            "сеансі профіль зберігає отримані із сервера дані лише в пам'яті; після закриття клієнта "
                            "з них нічого не збережеться.",
                      .zh = "无法在此计算机上存储配置文件“%1”的本地数据副本。在本次运行中，该配置文件仅在内存中"
                            "保存从服务器获取的数据；客户端关闭后不会保留任何数据。"});
  return tr.text();
}

}  // namespace

// The main widget serves twice: as the parent that ends the notice's life, and as the way to the
// window the box belongs to. That window is not looked up here, since the widget may not be in its
// final place yet.
DamagedCacheNotice::DamagedCacheNotice(const QString& profileName, QWidget* mainWidget)
    : QObject(mainWidget), m_profileName(profileName), m_mainWidget(mainWidget) {}

// The caller gets a plain pointer but does not own the notice: it goes with the main widget. The
// opening is told first, so its text comes before that of damage found later, also when both are
// held back.
DamagedCacheNotice* DamagedCacheNotice::attach(const QString& profileName, const StorageOpener::Opening& opening,
                                               Storage* storage, QWidget* mainWidget) {
  auto* notice = new DamagedCacheNotice(profileName, mainWidget);
  notice->tellOfOpening(opening);
  // The storage outlives the main widget by a turn of the event loop.
  storage->setDatabaseDamageHandler([guarded = QPointer<DamagedCacheNotice>(notice)] {
    // A plain pointer would dangle here, as the storage can still report damage when the main
    // widget and its notice are gone. The report is then dropped, with nobody left to read it.
    if (guarded) guarded->tellOfDamageFound();
  });
  return notice;
}

// The name goes in by a single arg(), which does not look through the inserted text again: a
// profile called “50%1” appears just so.
QString DamagedCacheNotice::startedAfreshText(const QString& profileName) { return startedAfresh().arg(profileName); }

QString DamagedCacheNotice::damageFoundText(const QString& profileName) { return damageFound().arg(profileName); }

QString DamagedCacheNotice::inMemoryText(const QString& profileName) { return inMemory().arg(profileName); }

void DamagedCacheNotice::tellOfOpening(const StorageOpener::Opening& opening) {
  // Each outcome has its own case and there is no default, so a new outcome can be pointed out by
  // the compiler instead of passing without a notice.
  switch (opening.outcome) {
    // The usual case: the stored copy was opened, and the user is told nothing.
    case StorageOpener::Outcome::Opened:
      return;
    case StorageOpener::Outcome::StartedAfresh:
      showLater(startedAfreshText(m_profileName));
      return;
    // The reason is appended after the name has been filled in, not passed through arg(), so a
    // percent sign in it stays as it is. A problem “disk full” gives the text, an empty line and
    // then “disk full”.
    case StorageOpener::Outcome::InMemory:
      // The reason in SQLite's words, for whoever is asked to help.
      showLater(inMemoryText(m_profileName) + QLatin1String("\n\n") + opening.problem);
      return;
  }
}

// Goes through showLater() like the rest, so no box opens inside the storage's own call: the
// handler returns first, and the box comes in a later turn of the event loop.
void DamagedCacheNotice::tellOfDamageFound() { showLater(damageFoundText(m_profileName)); }

// Ends the holding back and passes on what has gathered, in the order it came. Calling it again
// does no harm: the list is empty by then.
void DamagedCacheNotice::release() {
  // Has to come before the loop: while the flag is set, showLater() would only put each text back
  // into the list.
  m_isHeld = false;
  // The exchange empties the member and leaves the loop a list of its own, so nothing that
  // showLater() does can change the list being walked, and no text is told twice.
  for (const QString& text : std::exchange(m_heldTexts, {}))
    showLater(text);
}

// A text passes up to three stages: held until release(), then one turn of the event loop, then
// the window's first paint if it is not visible. With this as the timer's context, a notice
// deleted in the meantime shows nothing.
void DamagedCacheNotice::showLater(const QString& text) {
  if (m_isHeld) {
    m_heldTexts.append(text);
    return;
  }
  // By the next turn the main widget sits in its tab of the main window. A window not yet on the
  // screen (the start, or a start into the tray) is waited for: the box is to stay over it.
  QTimer::singleShot(0, this, [this, text] {
    // Looked up only now: before the main widget is placed in its tab, window() would give another
    // widget, possibly the main widget itself.
    QWidget* window = m_mainWidget->window();
    if (window->isVisible())
      show(text);
    else
      FirstPaintWatcher::runAfterFirstPaint(window, [notice = QPointer<DamagedCacheNotice>(this), text] {
        // The wait is tied to the window, which may outlive this profile's main widget: closing
        // the profile before the first paint deletes the notice, and the guard then skips the box.
        if (notice)
          notice->show(text);
      });
  });
}

void DamagedCacheNotice::show(const QString& text) {
  // The window is asked for again, since the main widget may have moved to another one during the
  // wait for the paint.
  notice_box::showNotice(QStringLiteral("DamagedCacheNotice"), text, m_mainWidget->window());
}

}  // namespace main_widget_impl
