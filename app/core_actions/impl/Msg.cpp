#include "app/core_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace core_actions_impl {

const QString& Msg::synchronize() {
  static const Tr tr({{Tr::German, "Synchronisieren"},
                      {Tr::English, "Synchronize"},
                      {Tr::Spanish, "Sincronizar"},
                      {Tr::French, "Synchroniser"},
                      {Tr::Hungarian, "Szinkronizálás"},
                      {Tr::Romanian, "Sincronizează"},
                      {Tr::Russian, "Синхронизировать"},
                      {Tr::Turkish, "Eşitle"},
                      {Tr::Ukrainian, "Синхронізувати"},
                      {Tr::Chinese, "同步"}});
  return tr.text();
}

const QString& Msg::meetings() {
  static const Tr tr({{Tr::German, "Besprechungen"},
                      {Tr::English, "Meetings"},
                      {Tr::Spanish, "Reuniones"},
                      {Tr::French, "Réunions"},
                      {Tr::Hungarian, "Értekezletek"},
                      {Tr::Romanian, "Întâlniri"},
                      {Tr::Russian, "Совещания"},
                      {Tr::Turkish, "Toplantılar"},
                      {Tr::Ukrainian, "Наради"},
                      {Tr::Chinese, "会议"}});
  return tr.text();
}

const QString& Msg::taskBoard() {
  static const Tr tr({{Tr::German, "Aufgabenbrett"},
                      {Tr::English, "Task Board"},
                      {Tr::Spanish, "Tablero de tareas"},
                      {Tr::French, "Tableau des tâches"},
                      {Tr::Hungarian, "Feladattábla"},
                      {Tr::Romanian, "Panou de sarcini"},
                      {Tr::Russian, "Доска задач"},
                      {Tr::Turkish, "Görev Panosu"},
                      {Tr::Ukrainian, "Дошка завдань"},
                      {Tr::Chinese, "任务板"}});
  return tr.text();
}

const QString& Msg::cameraShots() {
  static const Tr tr({{Tr::German, "Kamerafotos"},
                      {Tr::English, "Camera Shots"},
                      {Tr::Spanish, "Fotos de cámara"},
                      {Tr::French, "Photos de la caméra"},
                      {Tr::Hungarian, "Kamerafelvételek"},
                      {Tr::Romanian, "Fotografii cu camera"},
                      {Tr::Russian, "Снимки с камеры"},
                      {Tr::Turkish, "Kamera Çekimleri"},
                      {Tr::Ukrainian, "Знімки з камери"},
                      {Tr::Chinese, "摄像头快照"}});
  return tr.text();
}

const QString& Msg::lightMode() {
  static const Tr tr({{Tr::German, "Heller Modus"},
                      {Tr::English, "Light Mode"},
                      {Tr::Spanish, "Modo claro"},
                      {Tr::French, "Mode clair"},
                      {Tr::Hungarian, "Világos mód"},
                      {Tr::Romanian, "Mod luminos"},
                      {Tr::Russian, "Светлый режим"},
                      {Tr::Turkish, "Açık Mod"},
                      {Tr::Ukrainian, "Світлий режим"},
                      {Tr::Chinese, "浅色模式"}});
  return tr.text();
}

const QString& Msg::darkMode() {
  static const Tr tr({{Tr::German, "Dunkler Modus"},
                      {Tr::English, "Dark Mode"},
                      {Tr::Spanish, "Modo oscuro"},
                      {Tr::French, "Mode sombre"},
                      {Tr::Hungarian, "Sötét mód"},
                      {Tr::Romanian, "Mod întunecat"},
                      {Tr::Russian, "Тёмный режим"},
                      {Tr::Turkish, "Koyu Mod"},
                      {Tr::Ukrainian, "Темний режим"},
                      {Tr::Chinese, "深色模式"}});
  return tr.text();
}

const QString& Msg::myUserSessions() {
  static const Tr tr({{Tr::German, "Meine Sitzungen auf dem Server"},
                      {Tr::English, "My Sessions on the Server"},
                      {Tr::Spanish, "Mis sesiones en el servidor"},
                      {Tr::French, "Mes sessions sur le serveur"},
                      {Tr::Hungarian, "Munkameneteim a kiszolgálón"},
                      {Tr::Romanian, "Sesiunile mele pe server"},
                      {Tr::Russian, "Мои сеансы на сервере"},
                      {Tr::Turkish, "Sunucudaki Oturumlarım"},
                      {Tr::Ukrainian, "Мої сеанси на сервері"},
                      {Tr::Chinese, "我在服务器上的会话"}});
  return tr.text();
}

const QString& Msg::aboutQuelda() {
  static const Tr tr({{Tr::German, "Über Quelda Messenger"},
                      {Tr::English, "About Quelda Messenger"},
                      {Tr::Spanish, "Acerca de Quelda Messenger"},
                      {Tr::French, "À propos de Quelda Messenger"},
                      {Tr::Hungarian, "A Quelda Messenger névjegye"},
                      {Tr::Romanian, "Despre Quelda Messenger"},
                      {Tr::Russian, "О программе Quelda Messenger"},
                      {Tr::Turkish, "Quelda Messenger Hakkında"},
                      {Tr::Ukrainian, "Про Quelda Messenger"},
                      {Tr::Chinese, "关于 Quelda Messenger"}});
  return tr.text();
}

const QString& Msg::testSuite() {
  static const Tr tr({{Tr::German, "Testsuite"},
                      {Tr::English, "Test Suite"},
                      {Tr::Spanish, "Conjunto de pruebas"},
                      {Tr::French, "Suite de tests"},
                      {Tr::Hungarian, "Tesztkészlet"},
                      {Tr::Romanian, "Suită de teste"},
                      {Tr::Russian, "Набор тестов"},
                      {Tr::Turkish, "Test Takımı"},
                      {Tr::Ukrainian, "Набір тестів"},
                      {Tr::Chinese, "测试套件"}});
  return tr.text();
}

const QString& Msg::cancelLogin() {
  static const Tr tr({{Tr::German, "Anmeldung abbrechen"},
                      {Tr::English, "Cancel Login"},
                      {Tr::Spanish, "Cancelar inicio de sesión"},
                      {Tr::French, "Annuler la connexion"},
                      {Tr::Hungarian, "Bejelentkezés megszakítása"},
                      {Tr::Romanian, "Anulează autentificarea"},
                      {Tr::Russian, "Отменить вход"},
                      {Tr::Turkish, "Oturum Açmayı İptal Et"},
                      {Tr::Ukrainian, "Скасувати вхід"},
                      {Tr::Chinese, "取消登录"}});
  return tr.text();
}

const QString& Msg::logout() {
  static const Tr tr({{Tr::German, "Abmelden"},
                      {Tr::English, "Log out"},
                      {Tr::Spanish, "Cerrar sesión"},
                      {Tr::French, "Se déconnecter"},
                      {Tr::Hungarian, "Kijelentkezés"},
                      {Tr::Romanian, "Deconectare"},
                      {Tr::Russian, "Выйти"},
                      {Tr::Turkish, "Oturumu Kapat"},
                      {Tr::Ukrainian, "Вийти"},
                      {Tr::Chinese, "注销"}});
  return tr.text();
}

}  // namespace core_actions_impl
