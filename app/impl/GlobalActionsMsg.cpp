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

const QString& Msg::applicationProfiles() {
  static const Tr tr({{Tr::German, "Anwendungsprofile"},
                      {Tr::English, "Application Profiles"},
                      {Tr::Spanish, "Perfiles de la aplicación"},
                      {Tr::French, "Profils de l'application"},
                      {Tr::Hungarian, "Alkalmazásprofilok"},
                      {Tr::Romanian, "Profilurile aplicației"},
                      {Tr::Russian, "Профили приложения"},
                      {Tr::Turkish, "Uygulama Profilleri"},
                      {Tr::Ukrainian, "Профілі застосунку"},
                      {Tr::Chinese, "应用程序配置文件"}});
  return tr.text();
}

const QString& Msg::clearLocalStorage() {
  static const Tr tr({{Tr::German, "Lokalen Speicher leeren"},
                      {Tr::English, "Clear Local Storage"},
                      {Tr::Spanish, "Borrar el almacenamiento local"},
                      {Tr::French, "Effacer le stockage local"},
                      {Tr::Hungarian, "Helyi tároló törlése"},
                      {Tr::Romanian, "Golește stocarea locală"},
                      {Tr::Russian, "Очистить локальное хранилище"},
                      {Tr::Turkish, "Yerel Depolamayı Temizle"},
                      {Tr::Ukrainian, "Очистити локальне сховище"},
                      {Tr::Chinese, "清除本地存储"}});
  return tr.text();
}

const QString& Msg::clearCacheInRam() {
  static const Tr tr({{Tr::German, "Cache im Arbeitsspeicher leeren"},
                      {Tr::English, "Clear Cache in RAM"},
                      {Tr::Spanish, "Borrar la caché en RAM"},
                      {Tr::French, "Vider le cache en mémoire"},
                      {Tr::Hungarian, "Gyorsítótár törlése a memóriában"},
                      {Tr::Romanian, "Golește memoria cache din RAM"},
                      {Tr::Russian, "Очистить кэш в памяти"},
                      {Tr::Turkish, "RAM'deki Önbelleği Temizle"},
                      {Tr::Ukrainian, "Очистити кеш у пам'яті"},
                      {Tr::Chinese, "清除内存缓存"}});
  return tr.text();
}

const QString& Msg::closeAndClearLocalStorage() {
  static const Tr tr({{Tr::German, "Schließen und lokalen Speicher leeren"},
                      {Tr::English, "Close & Clear Local Storage"},
                      {Tr::Spanish, "Cerrar y borrar el almacenamiento local"},
                      {Tr::French, "Fermer et effacer le stockage local"},
                      {Tr::Hungarian, "Bezárás és a helyi tároló törlése"},
                      {Tr::Romanian, "Închide și golește stocarea locală"},
                      {Tr::Russian, "Закрыть и очистить локальное хранилище"},
                      {Tr::Turkish, "Kapat ve Yerel Depolamayı Temizle"},
                      {Tr::Ukrainian, "Закрити й очистити локальне сховище"},
                      {Tr::Chinese, "关闭并清除本地存储"}});
  return tr.text();
}

const QString& Msg::restartAndClearCache() {
  static const Tr tr({{Tr::German, "Die Anwendung wird neu gestartet und danach der lokale Cache gelöscht."},
                      {Tr::English, "The application will be restarted, and then the local cache will be deleted."},
                      {Tr::Spanish, "La aplicación se reiniciará y después se eliminará la caché local."},
                      {Tr::French, "L'application va redémarrer, puis le cache local sera supprimé."},
                      {Tr::Hungarian, "Az alkalmazás újraindul, majd a helyi gyorsítótár törlődik."},
                      {Tr::Romanian, "Aplicația va fi repornită, apoi memoria cache locală va fi ștearsă."},
                      {Tr::Russian, "Приложение будет перезапущено, затем локальный кэш будет удалён."},
                      {Tr::Turkish, "Uygulama yeniden başlatılacak, ardından yerel önbellek silinecek."},
                      {Tr::Ukrainian, "Застосунок буде перезапущено, потім локальний кеш буде видалено."},
                      {Tr::Chinese, "应用程序将重新启动，然后删除本地缓存。"}});
  return tr.text();
}

const QString& Msg::profileWillBeClosed() {
  static const Tr tr({{Tr::German, "Das Profil <b>%1</b> wird geschlossen, und alle lokalen Daten dieses Profils werden entfernt.<br>Das Profil und seine Konfiguration bleiben erhalten.<br>Ihre Daten auf dem Server bleiben sicher, und wenn Sie dieses Profil wieder öffnen, werden Ihre Räume und Nachrichten vom Server wiederhergestellt."},
                      {Tr::English, "Profile <b>%1</b> will be closed, and all local data for this profile will be removed.<br>The profile and its configuration will remain intact.<br>Your data on the server will stay safe, and when you reopen this profile, your rooms and messages will be restored from the server."},
                      {Tr::Spanish, "El perfil <b>%1</b> se cerrará y se eliminarán todos sus datos locales.<br>El perfil y su configuración se conservarán.<br>Sus datos en el servidor seguirán a salvo y, cuando vuelva a abrir este perfil, sus salas y mensajes se restaurarán desde el servidor."},
                      {Tr::French, "Le profil <b>%1</b> sera fermé et toutes ses données locales seront supprimées.<br>Le profil et sa configuration resteront intacts.<br>Vos données sur le serveur resteront en sécurité et, lorsque vous rouvrirez ce profil, vos salons et messages seront restaurés depuis le serveur."},
                      {Tr::Hungarian, "A(z) <b>%1</b> profil bezárul, és a profil minden helyi adata törlődik.<br>A profil és a beállításai megmaradnak.<br>A kiszolgálón lévő adatai biztonságban maradnak, és a profil újbóli megnyitásakor a szobái és üzenetei visszaállnak a kiszolgálóról."},
                      {Tr::Romanian, "Profilul <b>%1</b> va fi închis, iar toate datele locale ale acestui profil vor fi eliminate.<br>Profilul și configurația lui rămân neatinse.<br>Datele dumneavoastră de pe server rămân în siguranță, iar când redeschideți acest profil, camerele și mesajele vor fi restaurate de pe server."},
                      {Tr::Russian, "Профиль <b>%1</b> будет закрыт, а все его локальные данные удалены.<br>Профиль и его настройки сохранятся.<br>Ваши данные на сервере останутся в безопасности, и при повторном открытии профиля комнаты и сообщения будут восстановлены с сервера."},
                      {Tr::Turkish, "<b>%1</b> profili kapatılacak ve bu profilin tüm yerel verileri kaldırılacak.<br>Profil ve yapılandırması olduğu gibi kalacak.<br>Sunucudaki verileriniz güvende kalacak; bu profili yeniden açtığınızda odalarınız ve iletileriniz sunucudan geri yüklenecek."},
                      {Tr::Ukrainian, "Профіль <b>%1</b> буде закрито, а всі його локальні дані видалено.<br>Профіль і його налаштування збережуться.<br>Ваші дані на сервері залишаться в безпеці, і коли ви знову відкриєте профіль, кімнати й повідомлення буде відновлено із сервера."},
                      {Tr::Chinese, "配置文件 <b>%1</b> 将被关闭，此配置文件的所有本地数据将被删除。<br>配置文件及其设置将保持不变。<br>您在服务器上的数据仍然安全，重新打开此配置文件时，您的房间和消息将从服务器恢复。"}});
  return tr.text();
}

const QString& Msg::createProfileDescription() {
  static const Tr tr({{Tr::German, "Der neue Anwendungs-Tab öffnet sich, wenn ein neues Profil erstellt wird. Sie können dort Ihre Anmeldedaten eingeben und online gehen."},
                      {Tr::English, "The new application tab will open when a new profile is created. You will be able to enter your login credentials and go online."},
                      {Tr::Spanish, "La nueva pestaña de la aplicación se abrirá al crear un perfil nuevo. Podrá introducir sus credenciales e iniciar sesión."},
                      {Tr::French, "Le nouvel onglet de l'application s'ouvrira à la création d'un nouveau profil. Vous pourrez saisir vos identifiants et vous connecter."},
                      {Tr::Hungarian, "Új profil létrehozásakor megnyílik az új alkalmazáslap. Ott megadhatja bejelentkezési adatait, és csatlakozhat."},
                      {Tr::Romanian, "Noua filă a aplicației se va deschide când este creat un profil nou. Veți putea introduce datele de autentificare și vă veți putea conecta."},
                      {Tr::Russian, "При создании нового профиля откроется новая вкладка приложения. Вы сможете ввести учётные данные и подключиться."},
                      {Tr::Turkish, "Yeni bir profil oluşturulduğunda yeni uygulama sekmesi açılacak. Oturum açma bilgilerinizi girip çevrimiçi olabileceksiniz."},
                      {Tr::Ukrainian, "Під час створення нового профілю відкриється нова вкладка застосунку. Ви зможете ввести облікові дані та під'єднатися."},
                      {Tr::Chinese, "创建新配置文件后将打开新的应用程序标签页。您可以输入登录凭据并上线。"}});
  return tr.text();
}

}  // namespace global_actions_impl
