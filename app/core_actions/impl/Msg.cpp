/*
 * Holds the translated texts of the core actions, one function per text. Each function builds its
 * Tr as a local static on the first call and keeps it until the program ends, so later calls only
 * ask it for text(). C++ makes that first construction thread-safe. The action classes pass these
 * texts to their base class or set them when their state changes.
 */
#include "app/core_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace core_actions_impl {

// The designators must follow the order in which the fields are declared, as C++ requires; here
// and in the other functions that is alphabetical by language code. A new language therefore goes
// in at its declared position, in each function.
const QString& Msg::synchronize() {
  static const Tr tr({.de = "Synchronisieren",
                      .en = "Synchronize",
                      .es = "Sincronizar",
                      .fr = "Synchroniser",
                      .hu = "Szinkronizálás",
                      .ro = "Sincronizează",
                      .ru = "Синхронизировать",
                      .tr = "Eşitle",
                      .uk = "Синхронізувати",
                      .zh = "同步"});
  return tr.text();
}

const QString& Msg::meetings() {
  static const Tr tr({.de = "Besprechungen",
                      .en = "Meetings",
                      .es = "Reuniones",
                      .fr = "Réunions",
                      .hu = "Értekezletek",
                      .ro = "Întâlniri",
                      .ru = "Встречи",
                      .tr = "Toplantılar",
                      .uk = "Зустрічі",
                      .zh = "会议"});
  return tr.text();
}

const QString& Msg::taskBoard() {
  static const Tr tr({.de = "Aufgabentafel",
                      .en = "Task Board",
                      .es = "Tablero de tareas",
                      .fr = "Tableau des tâches",
                      .hu = "Feladattábla",
                      .ro = "Panou de sarcini",
                      .ru = "Доска задач",
                      .tr = "Görev Panosu",
                      .uk = "Дошка завдань",
                      .zh = "任务板"});
  return tr.text();
}

// Stays the same whether the shots are on or off; ToggleCameraShotsAction shows that by its check
// mark, so the text needs no second form.
const QString& Msg::cameraShots() {
  static const Tr tr({.de = "Kamerafotos",
                      .en = "Camera Shots",
                      .es = "Fotos de cámara",
                      .fr = "Photos de la caméra",
                      .hu = "Kamerafelvételek",
                      .ro = "Fotografii cu camera",
                      .ru = "Снимки с камеры",
                      .tr = "Kamera Çekimleri",
                      .uk = "Знімки з камери",
                      .zh = "摄像头快照"});
  return tr.text();
}

// Shown while dark mode is on, because the action names the mode that a trigger leads to; it goes
// with the sun icon.
const QString& Msg::lightMode() {
  static const Tr tr({.de = "Heller Modus",
                      .en = "Light Mode",
                      .es = "Modo claro",
                      .fr = "Mode clair",
                      .hu = "Világos mód",
                      .ro = "Mod luminos",
                      .ru = "Светлый режим",
                      .tr = "Açık Mod",
                      .uk = "Світлий режим",
                      .zh = "浅色模式"});
  return tr.text();
}

// The counterpart for when dark mode is off, shown with the crescent. Swapping the two texts would
// make the action announce the mode already on screen.
const QString& Msg::darkMode() {
  static const Tr tr({.de = "Dunkler Modus",
                      .en = "Dark Mode",
                      .es = "Modo oscuro",
                      .fr = "Mode sombre",
                      .hu = "Sötét mód",
                      .ro = "Mod întunecat",
                      .ru = "Тёмный режим",
                      .tr = "Koyu Mod",
                      .uk = "Темний режим",
                      .zh = "深色模式"});
  return tr.text();
}

// Serves twice: as the text of the action and, through text(), as the window title of the sessions
// view. A change here shows in both places.
const QString& Msg::myUserSessions() {
  static const Tr tr({.de = "Meine Sitzungen auf dem Server",
                      .en = "My Sessions on the Server",
                      .es = "Mis sesiones en el servidor",
                      .fr = "Mes sessions sur le serveur",
                      .hu = "Munkameneteim a kiszolgálón",
                      .ro = "Sesiunile mele pe server",
                      .ru = "Мои сеансы на сервере",
                      .tr = "Sunucudaki Oturumlarım",
                      .uk = "Мої сеанси на сервері",
                      .zh = "我在服务器上的会话"});
  return tr.text();
}

// Each language has the whole phrase rather than a prefix joined to the name, since the name's
// place varies: it comes last in English, first in Turkish and in the middle in Hungarian.
const QString& Msg::aboutQuelda() {
  static const Tr tr({.de = "Über Quelda Messenger",
                      .en = "About Quelda Messenger",
                      .es = "Acerca de Quelda Messenger",
                      .fr = "À propos de Quelda Messenger",
                      .hu = "A Quelda Messenger névjegye",
                      .ro = "Despre Quelda Messenger",
                      .ru = "О программе Quelda Messenger",
                      .tr = "Quelda Messenger Hakkında",
                      .uk = "Про Quelda Messenger",
                      .zh = "关于 Quelda Messenger"});
  return tr.text();
}

// Given to an action that is never permitted, yet translated like the rest.
const QString& Msg::testSuite() {
  static const Tr tr({.de = "Testsuite",
                      .en = "Test Suite",
                      .es = "Conjunto de pruebas",
                      .fr = "Suite de tests",
                      .hu = "Tesztkészlet",
                      .ro = "Suită de teste",
                      .ru = "Набор тестов",
                      .tr = "Test Takımı",
                      .uk = "Набір тестів",
                      .zh = "测试套件"});
  return tr.text();
}

// Covers both Connecting and Authenticating, so the wording has to fit an attempt at either stage.
const QString& Msg::cancelLogin() {
  static const Tr tr({.de = "Anmeldung abbrechen",
                      .en = "Cancel Login",
                      .es = "Cancelar inicio de sesión",
                      .fr = "Annuler la connexion",
                      .hu = "Bejelentkezés megszakítása",
                      .ro = "Anulează autentificarea",
                      .ru = "Отменить вход",
                      .tr = "Oturum Açmayı İptal Et",
                      .uk = "Скасувати вхід",
                      .zh = "取消登录"});
  return tr.text();
}

// Used only in the LoggedIn state. The matching login text is not kept here; the action takes it
// from TrCommon.
const QString& Msg::logout() {
  static const Tr tr({.de = "Abmelden",
                      .en = "Log out",
                      .es = "Cerrar sesión",
                      .fr = "Se déconnecter",
                      .hu = "Kijelentkezés",
                      .ro = "Deconectare",
                      .ru = "Выйти",
                      .tr = "Oturumu Kapat",
                      .uk = "Вийти",
                      .zh = "注销"});
  return tr.text();
}

}  // namespace core_actions_impl
