#include "app/impl/GlobalActionsMsg.h"

#include "core/internationalization/Tr.h"

namespace global_actions_impl {

const QString& Msg::showHide() {
  static const Tr tr({{Tr::German, "Anzeigen / Ausblenden"},
                      {Tr::English, "Show / Hide"},
                      {Tr::Spanish, "Mostrar / Ocultar"},
                      {Tr::French, "Afficher / Masquer"},
                      {Tr::Hungarian, "Megjelenítés / Elrejtés"},
                      {Tr::Romanian, "Afișează / Ascunde"},
                      {Tr::Russian, "Показать / Скрыть"},
                      {Tr::Turkish, "Göster / Gizle"},
                      {Tr::Ukrainian, "Показати / Сховати"},
                      {Tr::Chinese, "显示 / 隐藏"}});
  return tr.text();
}

const QString& Msg::quitTheApplication() {
  static const Tr tr({{Tr::German, "Anwendung beenden"},
                      {Tr::English, "Quit the application"},
                      {Tr::Spanish, "Salir de la aplicación"},
                      {Tr::French, "Quitter l'application"},
                      {Tr::Hungarian, "Kilépés az alkalmazásból"},
                      {Tr::Romanian, "Închide aplicația"},
                      {Tr::Russian, "Выйти из приложения"},
                      {Tr::Turkish, "Uygulamadan çık"},
                      {Tr::Ukrainian, "Вийти із застосунку"},
                      {Tr::Chinese, "退出应用程序"}});
  return tr.text();
}

const QString& Msg::userManual() {
  static const Tr tr({{Tr::German, "Benutzerhandbuch"},
                      {Tr::English, "User Manual"},
                      {Tr::Spanish, "Manual del usuario"},
                      {Tr::French, "Manuel d'utilisation"},
                      {Tr::Hungarian, "Felhasználói kézikönyv"},
                      {Tr::Romanian, "Manual de utilizare"},
                      {Tr::Russian, "Руководство пользователя"},
                      {Tr::Turkish, "Kullanım Kılavuzu"},
                      {Tr::Ukrainian, "Посібник користувача"},
                      {Tr::Chinese, "用户手册"}});
  return tr.text();
}

const QString& Msg::applicationLog() {
  static const Tr tr({{Tr::German, "Anwendungsprotokoll"},
                      {Tr::English, "Application Log"},
                      {Tr::Spanish, "Registro de la aplicación"},
                      {Tr::French, "Journal de l'application"},
                      {Tr::Hungarian, "Alkalmazásnapló"},
                      {Tr::Romanian, "Jurnalul aplicației"},
                      {Tr::Russian, "Журнал приложения"},
                      {Tr::Turkish, "Uygulama Günlüğü"},
                      {Tr::Ukrainian, "Журнал застосунку"},
                      {Tr::Chinese, "应用程序日志"}});
  return tr.text();
}

const QString& Msg::simulateClientCrash() {
  static const Tr tr({{Tr::German, "Client-Absturz simulieren"},
                      {Tr::English, "Simulate Client Crash"},
                      {Tr::Spanish, "Simular fallo del cliente"},
                      {Tr::French, "Simuler un plantage du client"},
                      {Tr::Hungarian, "Kliensösszeomlás szimulálása"},
                      {Tr::Romanian, "Simulează blocarea clientului"},
                      {Tr::Russian, "Имитировать сбой клиента"},
                      {Tr::Turkish, "İstemci Çökmesini Benzet"},
                      {Tr::Ukrainian, "Імітувати збій клієнта"},
                      {Tr::Chinese, "模拟客户端崩溃"}});
  return tr.text();
}

const QString& Msg::crashSimulationExplanation() {
  static const Tr tr({{Tr::German, "Eine Absturzsimulation prüft, dass Informationen über ein schwerwiegendes Problem nicht verloren gehen. Bei einem schwerwiegenden Fehler sollen Informationen über das Problem dem Benutzer in einem Popup-Fenster angezeigt und in der Protokolldatei der Anwendung aufgezeichnet werden."},
                      {Tr::English, "A crash simulation is used to verify that information about a fatal problem has not been lost. In case of a fatal failure, information about the problem should be shown to the user in a pop-up window, as well as recorded in the application log file."},
                      {Tr::Spanish, "Una simulación de fallo sirve para comprobar que no se pierde la información sobre un problema grave. En caso de fallo grave, la información sobre el problema debe mostrarse al usuario en una ventana emergente y registrarse en el archivo de registro de la aplicación."},
                      {Tr::French, "Une simulation de plantage sert à vérifier que les informations sur un problème fatal ne sont pas perdues. En cas de défaillance fatale, les informations sur le problème doivent être affichées à l'utilisateur dans une fenêtre contextuelle et enregistrées dans le fichier journal de l'application."},
                      {Tr::Hungarian, "Az összeomlás-szimuláció azt ellenőrzi, hogy egy végzetes hiba adatai nem vesznek el. Végzetes hiba esetén a hiba adatait egy felugró ablakban meg kell mutatni a felhasználónak, és rögzíteni kell az alkalmazás naplófájljában."},
                      {Tr::Romanian, "O simulare de blocare verifică faptul că informațiile despre o problemă fatală nu se pierd. În cazul unei erori fatale, informațiile despre problemă trebuie afișate utilizatorului într-o fereastră pop-up și înregistrate în fișierul jurnal al aplicației."},
                      {Tr::Russian, "Имитация сбоя проверяет, что сведения о критической ошибке не теряются. При критическом сбое сведения о проблеме должны быть показаны пользователю во всплывающем окне и записаны в файл журнала приложения."},
                      {Tr::Turkish, "Çökme benzetimi, ölümcül bir sorunla ilgili bilgilerin kaybolmadığını doğrulamak için kullanılır. Ölümcül bir hata durumunda sorunla ilgili bilgiler kullanıcıya açılır pencerede gösterilmeli ve uygulama günlük dosyasına kaydedilmelidir."},
                      {Tr::Ukrainian, "Імітація збою перевіряє, що відомості про критичну помилку не втрачаються. У разі критичного збою відомості про проблему мають бути показані користувачеві у спливному вікні та записані у файл журналу застосунку."},
                      {Tr::Chinese, "崩溃模拟用于验证致命问题的信息不会丢失。发生致命故障时，问题信息应在弹出窗口中显示给用户，并记录在应用程序日志文件中。"}});
  return tr.text();
}

const QString& Msg::simulateCrashInMainThread() {
  static const Tr tr({{Tr::German, "Absturz im Hauptthread simulieren"},
                      {Tr::English, "Simulate Crash in Main Thread"},
                      {Tr::Spanish, "Simular fallo en el hilo principal"},
                      {Tr::French, "Simuler un plantage dans le fil principal"},
                      {Tr::Hungarian, "Összeomlás szimulálása a fő szálban"},
                      {Tr::Romanian, "Simulează blocarea în firul principal"},
                      {Tr::Russian, "Имитировать сбой в основном потоке"},
                      {Tr::Turkish, "Ana İş Parçacığında Çökme Benzet"},
                      {Tr::Ukrainian, "Імітувати збій в основному потоці"},
                      {Tr::Chinese, "模拟主线程崩溃"}});
  return tr.text();
}

const QString& Msg::simulateCrashInWorkerThread() {
  static const Tr tr({{Tr::German, "Absturz in einem Arbeitsthread simulieren"},
                      {Tr::English, "Simulate Crash in Worker Thread"},
                      {Tr::Spanish, "Simular fallo en un hilo de trabajo"},
                      {Tr::French, "Simuler un plantage dans un fil de travail"},
                      {Tr::Hungarian, "Összeomlás szimulálása munkaszálban"},
                      {Tr::Romanian, "Simulează blocarea într-un fir de lucru"},
                      {Tr::Russian, "Имитировать сбой в рабочем потоке"},
                      {Tr::Turkish, "Çalışan İş Parçacığında Çökme Benzet"},
                      {Tr::Ukrainian, "Імітувати збій у робочому потоці"},
                      {Tr::Chinese, "模拟工作线程崩溃"}});
  return tr.text();
}

const QString& Msg::hideMainMenu() {
  static const Tr tr({{Tr::German, "Hauptmenü ausblenden"},
                      {Tr::English, "Hide Main Menu"},
                      {Tr::Spanish, "Ocultar el menú principal"},
                      {Tr::French, "Masquer le menu principal"},
                      {Tr::Hungarian, "Főmenü elrejtése"},
                      {Tr::Romanian, "Ascunde meniul principal"},
                      {Tr::Russian, "Скрыть главное меню"},
                      {Tr::Turkish, "Ana Menüyü Gizle"},
                      {Tr::Ukrainian, "Сховати головне меню"},
                      {Tr::Chinese, "隐藏主菜单"}});
  return tr.text();
}

const QString& Msg::showMainMenu() {
  static const Tr tr({{Tr::German, "Hauptmenü anzeigen"},
                      {Tr::English, "Show Main Menu"},
                      {Tr::Spanish, "Mostrar el menú principal"},
                      {Tr::French, "Afficher le menu principal"},
                      {Tr::Hungarian, "Főmenü megjelenítése"},
                      {Tr::Romanian, "Afișează meniul principal"},
                      {Tr::Russian, "Показать главное меню"},
                      {Tr::Turkish, "Ana Menüyü Göster"},
                      {Tr::Ukrainian, "Показати головне меню"},
                      {Tr::Chinese, "显示主菜单"}});
  return tr.text();
}

const QString& Msg::hideStatusBar() {
  static const Tr tr({{Tr::German, "Statusleiste ausblenden"},
                      {Tr::English, "Hide Status Bar"},
                      {Tr::Spanish, "Ocultar la barra de estado"},
                      {Tr::French, "Masquer la barre d'état"},
                      {Tr::Hungarian, "Állapotsor elrejtése"},
                      {Tr::Romanian, "Ascunde bara de stare"},
                      {Tr::Russian, "Скрыть строку состояния"},
                      {Tr::Turkish, "Durum Çubuğunu Gizle"},
                      {Tr::Ukrainian, "Сховати рядок стану"},
                      {Tr::Chinese, "隐藏状态栏"}});
  return tr.text();
}

const QString& Msg::showStatusBar() {
  static const Tr tr({{Tr::German, "Statusleiste anzeigen"},
                      {Tr::English, "Show Status Bar"},
                      {Tr::Spanish, "Mostrar la barra de estado"},
                      {Tr::French, "Afficher la barre d'état"},
                      {Tr::Hungarian, "Állapotsor megjelenítése"},
                      {Tr::Romanian, "Afișează bara de stare"},
                      {Tr::Russian, "Показать строку состояния"},
                      {Tr::Turkish, "Durum Çubuğunu Göster"},
                      {Tr::Ukrainian, "Показати рядок стану"},
                      {Tr::Chinese, "显示状态栏"}});
  return tr.text();
}

const QString& Msg::singleViewMode() {
  static const Tr tr({{Tr::German, "Einzelansicht"},
                      {Tr::English, "Single View Mode"},
                      {Tr::Spanish, "Modo de vista única"},
                      {Tr::French, "Mode vue unique"},
                      {Tr::Hungarian, "Egyablakos nézet"},
                      {Tr::Romanian, "Mod vizualizare unică"},
                      {Tr::Russian, "Режим одного окна"},
                      {Tr::Turkish, "Tek Görünüm Modu"},
                      {Tr::Ukrainian, "Режим одного вікна"},
                      {Tr::Chinese, "单一视图模式"}});
  return tr.text();
}

const QString& Msg::splitViewMode() {
  static const Tr tr({{Tr::German, "Geteilte Ansicht"},
                      {Tr::English, "Split View Mode"},
                      {Tr::Spanish, "Modo de vista dividida"},
                      {Tr::French, "Mode vue partagée"},
                      {Tr::Hungarian, "Osztott nézet"},
                      {Tr::Romanian, "Mod vizualizare divizată"},
                      {Tr::Russian, "Режим отдельных окон"},
                      {Tr::Turkish, "Bölünmüş Görünüm Modu"},
                      {Tr::Ukrainian, "Режим окремих вікон"},
                      {Tr::Chinese, "分离视图模式"}});
  return tr.text();
}

const QString& Msg::mobileViewMode() {
  static const Tr tr({{Tr::German, "Mobile Ansicht"},
                      {Tr::English, "Mobile View Mode"},
                      {Tr::Spanish, "Modo de vista móvil"},
                      {Tr::French, "Mode vue mobile"},
                      {Tr::Hungarian, "Mobil nézet"},
                      {Tr::Romanian, "Mod vizualizare mobilă"},
                      {Tr::Russian, "Мобильный режим"},
                      {Tr::Turkish, "Mobil Görünüm Modu"},
                      {Tr::Ukrainian, "Мобільний режим"},
                      {Tr::Chinese, "移动视图模式"}});
  return tr.text();
}

const QString& Msg::language() {
  static const Tr tr({{Tr::German, "Sprache"},
                      {Tr::English, "Language"},
                      {Tr::Spanish, "Idioma"},
                      {Tr::French, "Langue"},
                      {Tr::Hungarian, "Nyelv"},
                      {Tr::Romanian, "Limbă"},
                      {Tr::Russian, "Язык"},
                      {Tr::Turkish, "Dil"},
                      {Tr::Ukrainian, "Мова"},
                      {Tr::Chinese, "语言"}});
  return tr.text();
}

// Has no Chinese text: Chinese shows the English one.
const QString& Msg::sendFeedback() {
  static const Tr tr({{Tr::German, "Feedback senden"},
                      {Tr::English, "Send Feedback"},
                      {Tr::Spanish, "Enviar comentarios"},
                      {Tr::French, "Envoyer des commentaires"},
                      {Tr::Hungarian, "Visszajelzés küldése"},
                      {Tr::Romanian, "Trimite feedback"},
                      {Tr::Russian, "Отправить отзыв"},
                      {Tr::Turkish, "Geri Bildirim Gönder"},
                      {Tr::Ukrainian, "Надіслати відгук"}});
  return tr.text();
}

}  // namespace global_actions_impl
