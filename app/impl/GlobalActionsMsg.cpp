/*
 * Supplies the translated wording of the application-wide actions and the longer explanations that
 * go with them. The functions follow one pattern: a function-local static Tr is built from the
 * translations on the first call, and every call then asks that object for text(). What is kept is
 * the set of translations, not a chosen string, so the choice of language stays with Tr. The
 * functions share no state and can be called in any order. They do share vocabulary, so a term
 * changed in one text usually has to change in its neighbours too.
 */
#include "app/impl/GlobalActionsMsg.h"

#include "core/internationalization/Tr.h"

namespace global_actions_impl {

// One label names both directions, so it fits whether the window is visible or not. The main menu
// and the status bar have separate hide and show texts instead, and those reuse the verbs chosen
// here in all ten languages, for example "Ausblenden" and "Anzeigen" in German.
const QString& Msg::showHide() {
  // The designators run alphabetically by language code, from de to zh. C++ requires designated
  // initializers to follow the order in which the fields are declared, so an added translation has
  // to go in its proper place. The literals contain raw non-ASCII characters, so the file must
  // stay in the encoding that the compiler is told to read.
  static const Tr tr({.de = "Anzeigen / Ausblenden",
                      .en = "Show / Hide",
                      .es = "Mostrar / Ocultar",
                      .fr = "Afficher / Masquer",
                      .hu = "Megjelenítés / Elrejtés",
                      .ro = "Afișează / Ascunde",
                      .ru = "Показать / Скрыть",
                      .tr = "Göster / Gizle",
                      .uk = "Показати / Сховати",
                      .zh = "显示 / 隐藏"});
  // The function hands out a reference, which is why the Tr is static: text stored inside an
  // ordinary local would be gone before the caller could read it. C++ guards the initialization of
  // a local static, so two threads that arrive here first at the same time still build a single
  // Tr.
  return tr.text();
}

// The English text is written in sentence case, while the other short English labels capitalize
// their main words. Romanian uses "Închide", the same verb as in closeAndClearLocalStorage(), so
// there closing a profile and quitting the application read alike apart from their object.
const QString& Msg::quitTheApplication() {
  static const Tr tr({.de = "Anwendung beenden",
                      .en = "Quit the application",
                      .es = "Salir de la aplicación",
                      .fr = "Quitter l'application",
                      .hu = "Kilépés az alkalmazásból",
                      .ro = "Închide aplicația",
                      .ru = "Выйти из приложения",
                      .tr = "Uygulamadan çık",
                      .uk = "Вийти із застосунку",
                      .zh = "退出应用程序"});
  return tr.text();
}

// A plain noun phrase in all ten languages, with no verb such as "open". applicationLog() and
// applicationProfiles() are worded the same way, whereas the labels that change something carry a
// verb.
const QString& Msg::userManual() {
  static const Tr tr({.de = "Benutzerhandbuch",
                      .en = "User Manual",
                      .es = "Manual del usuario",
                      .fr = "Manuel d'utilisation",
                      .hu = "Felhasználói kézikönyv",
                      .ro = "Manual de utilizare",
                      .ru = "Руководство пользователя",
                      .tr = "Kullanım Kılavuzu",
                      .uk = "Посібник користувача",
                      .zh = "用户手册"});
  return tr.text();
}

// Names the same log that crashSimulationExplanation() tells the user to look at. If the term
// changes here, for example "Journal" in French or "Jurnalul" in Romanian, change it in that
// explanation as well, so that the user can recognize the log by its name.
const QString& Msg::applicationLog() {
  static const Tr tr({.de = "Anwendungsprotokoll",
                      .en = "Application Log",
                      .es = "Registro de la aplicación",
                      .fr = "Journal de l'application",
                      .hu = "Alkalmazásnapló",
                      .ro = "Jurnalul aplicației",
                      .ru = "Журнал приложения",
                      .tr = "Uygulama Günlüğü",
                      .uk = "Журнал застосунку",
                      .zh = "应用程序日志"});
  return tr.text();
}

// The general label of the crash simulation; the two thread-specific labels below narrow it down.
// All three use the same verb and the same word for a crash within a language, such as "сбой" in
// Russian and "plantage" in French.
const QString& Msg::simulateClientCrash() {
  static const Tr tr({.de = "Client-Absturz simulieren",
                      .en = "Simulate Client Crash",
                      .es = "Simular fallo del cliente",
                      .fr = "Simuler un plantage du client",
                      .hu = "Kliensösszeomlás szimulálása",
                      .ro = "Simulează blocarea clientului",
                      .ru = "Имитировать сбой клиента",
                      .tr = "İstemci Çökmesini Benzet",
                      .uk = "Імітувати збій клієнта",
                      .zh = "模拟客户端崩溃"});
  return tr.text();
}

// Running text of two sentences, unlike the short labels around it. The first says what a
// simulated crash verifies, the second what should be seen: a pop-up window and an entry in the
// log file. A translation has to name both places, because they are what the user compares the
// outcome with.
const QString& Msg::crashSimulationExplanation() {
  // Adjacent string literals are joined at compile time with nothing put between them. The space
  // before each closing quote inside a sentence is therefore part of the text: without it, "not "
  // followed by "been lost" would read "notbeen lost". The Chinese text needs no such spaces.
  static const Tr tr({.de = "Eine Absturzsimulation prüft, dass Informationen über ein schwerwiegendes Problem "
                            "nicht verloren gehen. Bei einem schwerwiegenden Fehler sollen Informationen über das "
                            "Problem dem Benutzer in einem Popup-Fenster angezeigt und in der Protokolldatei der "
                            "Anwendung aufgezeichnet werden.",
                      .en = "A crash simulation is used to verify that information about a fatal problem has not "
                            "been lost. In case of a fatal failure, information about the problem should be shown "
                            "to the user in a pop-up window, as well as recorded in the application log file.",
                      .es = "Una simulación de fallo sirve para comprobar que no se pierde la información sobre un "
                            "problema grave. En caso de fallo grave, la información sobre el problema debe "
                            "mostrarse al usuario en una ventana emergente y registrarse en el archivo de registro "
                            "de la aplicación.",
                      .fr = "Une simulation de plantage sert à vérifier que les informations sur un problème fatal "
                            "ne sont pas perdues. En cas de défaillance fatale, les informations sur le problème "
                            "doivent être affichées à l'utilisateur dans une fenêtre contextuelle et enregistrées "
                            "dans le fichier journal de l'application.",
                      .hu = "Az összeomlás-szimuláció azt ellenőrzi, hogy egy végzetes hiba adatai nem vesznek el. "
                            "Végzetes hiba esetén a hiba adatait egy felugró ablakban meg kell mutatni a "
                            "felhasználónak, és rögzíteni kell az alkalmazás naplófájljában.",
                      .ro = "O simulare de blocare verifică faptul că informațiile despre o problemă fatală nu se "
                            "pierd. În cazul unei erori fatale, informațiile despre problemă trebuie afișate "
                            "utilizatorului într-o fereastră pop-up și înregistrate în fișierul jurnal al "
                            "aplicației.",
                      .ru = "Имитация сбоя проверяет, что сведения о критической ошибке не теряются. При "
                            "критическом сбое сведения о проблеме должны быть показаны пользователю во всплывающем "
                            "окне и записаны в файл журнала приложения.",
                      .tr = "Çökme benzetimi, ölümcül bir sorunla ilgili bilgilerin kaybolmadığını doğrulamak için "
                            "kullanılır. Ölümcül bir hata durumunda sorunla ilgili bilgiler kullanıcıya açılır "
                            "pencerede gösterilmeli ve uygulama günlük dosyasına kaydedilmelidir.",
                      .uk = "Імітація збою перевіряє, що відомості про критичну помилку не втрачаються. У разі "
                            "критичного збою відомості про проблему мають бути показані користувачеві у спливному "
                            "вікні та записані у файл журналу застосунку.",
                      .zh = "崩溃模拟用于验证致命问题的信息不会丢失。发生致命故障时，问题信息应在弹出窗口中显示给用户，并记录在应用程序日志文件中。"});
  return tr.text();
}

// Differs from simulateCrashInWorkerThread() in the thread it names and otherwise keeps the same
// wording, so that the two can be told apart at a glance when shown together. Keep the thread in
// the text when shortening a translation.
const QString& Msg::simulateCrashInMainThread() {
  static const Tr tr({.de = "Absturz im Hauptthread simulieren",
                      .en = "Simulate Crash in Main Thread",
                      .es = "Simular fallo en el hilo principal",
                      .fr = "Simuler un plantage dans le fil principal",
                      .hu = "Összeomlás szimulálása a fő szálban",
                      .ro = "Simulează blocarea în firul principal",
                      .ru = "Имитировать сбой в основном потоке",
                      .tr = "Ana İş Parçacığında Çökme Benzet",
                      .uk = "Імітувати збій в основному потоці",
                      .zh = "模拟主线程崩溃"});
  return tr.text();
}

// The counterpart of simulateCrashInMainThread(). Some languages use an indefinite article here,
// such as "in einem Arbeitsthread" and "dans un fil de travail", because there may be many worker
// threads, while the main thread takes the definite form.
const QString& Msg::simulateCrashInWorkerThread() {
  static const Tr tr({.de = "Absturz in einem Arbeitsthread simulieren",
                      .en = "Simulate Crash in Worker Thread",
                      .es = "Simular fallo en un hilo de trabajo",
                      .fr = "Simuler un plantage dans un fil de travail",
                      .hu = "Összeomlás szimulálása munkaszálban",
                      .ro = "Simulează blocarea într-un fir de lucru",
                      .ru = "Имитировать сбой в рабочем потоке",
                      .tr = "Çalışan İş Parçacığında Çökme Benzet",
                      .uk = "Імітувати збій у робочому потоці",
                      .zh = "模拟工作线程崩溃"});
  return tr.text();
}

// Half of a pair with showMainMenu(). The text names what happens next and not the present state,
// so it suits the time when the menu is visible. Taking the wrong half would offer the user a step
// that has already been done.
const QString& Msg::hideMainMenu() {
  static const Tr tr({.de = "Hauptmenü ausblenden",
                      .en = "Hide Main Menu",
                      .es = "Ocultar el menú principal",
                      .fr = "Masquer le menu principal",
                      .hu = "Főmenü elrejtése",
                      .ro = "Ascunde meniul principal",
                      .ru = "Скрыть главное меню",
                      .tr = "Ana Menüyü Gizle",
                      .uk = "Сховати головне меню",
                      .zh = "隐藏主菜单"});
  return tr.text();
}

// The other half, suited to the time when the menu is hidden. It differs from hideMainMenu() in
// the verb alone, in all ten languages, so a new term for the main menu has to be entered in both
// functions.
const QString& Msg::showMainMenu() {
  static const Tr tr({.de = "Hauptmenü anzeigen",
                      .en = "Show Main Menu",
                      .es = "Mostrar el menú principal",
                      .fr = "Afficher le menu principal",
                      .hu = "Főmenü megjelenítése",
                      .ro = "Afișează meniul principal",
                      .ru = "Показать главное меню",
                      .tr = "Ana Menüyü Göster",
                      .uk = "Показати головне меню",
                      .zh = "显示主菜单"});
  return tr.text();
}

// Worded like hideMainMenu() with the status bar as its object. As there, the text describes the
// coming change, so it belongs to a visible bar.
const QString& Msg::hideStatusBar() {
  static const Tr tr({.de = "Statusleiste ausblenden",
                      .en = "Hide Status Bar",
                      .es = "Ocultar la barra de estado",
                      .fr = "Masquer la barre d'état",
                      .hu = "Állapotsor elrejtése",
                      .ro = "Ascunde bara de stare",
                      .ru = "Скрыть строку состояния",
                      .tr = "Durum Çubuğunu Gizle",
                      .uk = "Сховати рядок стану",
                      .zh = "隐藏状态栏"});
  return tr.text();
}

// Belongs to a hidden status bar and mirrors hideStatusBar() except for the verb. The four hide
// and show texts keep one grammatical form per language: German has infinitives, Romanian
// imperatives and Hungarian nouns. Mixing the forms would make neighbouring entries look
// inconsistent.
const QString& Msg::showStatusBar() {
  static const Tr tr({.de = "Statusleiste anzeigen",
                      .en = "Show Status Bar",
                      .es = "Mostrar la barra de estado",
                      .fr = "Afficher la barre d'état",
                      .hu = "Állapotsor megjelenítése",
                      .ro = "Afișează bara de stare",
                      .ru = "Показать строку состояния",
                      .tr = "Durum Çubuğunu Göster",
                      .uk = "Показати рядок стану",
                      .zh = "显示状态栏"});
  return tr.text();
}

// The first of three names for view modes, worded as alternatives to one another. Not all
// languages translate the English literally: Russian, Ukrainian and Hungarian speak of one window
// instead of a single view.
const QString& Msg::singleViewMode() {
  static const Tr tr({.de = "Einzelansicht",
                      .en = "Single View Mode",
                      .es = "Modo de vista única",
                      .fr = "Mode vue unique",
                      .hu = "Egyablakos nézet",
                      .ro = "Mod vizualizare unică",
                      .ru = "Режим одного окна",
                      .tr = "Tek Görünüm Modu",
                      .uk = "Режим одного вікна",
                      .zh = "单一视图模式"});
  return tr.text();
}

// Russian and Ukrainian say "separate windows" here, in contrast to the "one window" of
// singleViewMode(), while most of the others speak of a divided view. Changing the image in one of
// the two functions without the other would lose that contrast.
const QString& Msg::splitViewMode() {
  static const Tr tr({.de = "Geteilte Ansicht",
                      .en = "Split View Mode",
                      .es = "Modo de vista dividida",
                      .fr = "Mode vue partagée",
                      .hu = "Osztott nézet",
                      .ro = "Mod vizualizare divizată",
                      .ru = "Режим отдельных окон",
                      .tr = "Bölünmüş Görünüm Modu",
                      .uk = "Режим окремих вікон",
                      .zh = "分离视图模式"});
  return tr.text();
}

// German and Hungarian leave out the word "mode" in all three view mode names and use their word
// for "view" alone: "Mobile Ansicht", "Mobil nézet". The names are built alike within these
// languages, so edit them as a set.
const QString& Msg::mobileViewMode() {
  static const Tr tr({.de = "Mobile Ansicht",
                      .en = "Mobile View Mode",
                      .es = "Modo de vista móvil",
                      .fr = "Mode vue mobile",
                      .hu = "Mobil nézet",
                      .ro = "Mod vizualizare mobilă",
                      .ru = "Мобильный режим",
                      .tr = "Mobil Görünüm Modu",
                      .uk = "Мобільний режим",
                      .zh = "移动视图模式"});
  return tr.text();
}

// The word is itself translated, so with Turkish as the display language the user has to look for
// "Dil", not for "Language". Someone who has switched to an unfamiliar language by mistake gets no
// help from this label.
const QString& Msg::language() {
  static const Tr tr({.de = "Sprache",
                      .en = "Language",
                      .es = "Idioma",
                      .fr = "Langue",
                      .hu = "Nyelv",
                      .ro = "Limbă",
                      .ru = "Язык",
                      .tr = "Dil",
                      .uk = "Мова",
                      .zh = "语言"});
  return tr.text();
}

// Has no Chinese text: Chinese shows the English one.
const QString& Msg::sendFeedback() {
  // Built through the named function Tr::inSomeLanguages() and not the plain constructor, which
  // makes the incomplete set of languages visible at the place of use. If the zh entry is added,
  // this can take the same form as the other texts, and the remark above the function has to go.
  static const Tr tr = Tr::inSomeLanguages({.de = "Feedback senden",
                                            .en = "Send Feedback",
                                            .es = "Enviar comentarios",
                                            .fr = "Envoyer des commentaires",
                                            .hu = "Visszajelzés küldése",
                                            .ro = "Trimite feedback",
                                            .ru = "Отправить отзыв",
                                            .tr = "Geri Bildirim Gönder",
                                            .uk = "Надіслати відгук"});
  return tr.text();
}

// Uses the word for "profile" that recurs in profileWillBeClosed() and createProfileDescription().
// In Chinese that word, 配置文件, can also mean a configuration file, which is why
// profileWillBeClosed() calls the profile's configuration 设置 (settings) there.
const QString& Msg::applicationProfiles() {
  static const Tr tr({.de = "Anwendungsprofile",
                      .en = "Application Profiles",
                      .es = "Perfiles de la aplicación",
                      .fr = "Profils de l'application",
                      .hu = "Alkalmazásprofilok",
                      .ro = "Profilurile aplicației",
                      .ru = "Профили приложения",
                      .tr = "Uygulama Profilleri",
                      .uk = "Профілі застосунку",
                      .zh = "应用程序配置文件"});
  return tr.text();
}

// The same words return as the second half of closeAndClearLocalStorage(), apart from capital
// letters and small grammatical changes. Keep the two in step, so that the user recognizes the
// operation chosen here when its longer form appears.
const QString& Msg::clearLocalStorage() {
  static const Tr tr({.de = "Lokalen Speicher leeren",
                      .en = "Clear Local Storage",
                      .es = "Borrar el almacenamiento local",
                      .fr = "Effacer le stockage local",
                      .hu = "Helyi tároló törlése",
                      .ro = "Golește stocarea locală",
                      .ru = "Очистить локальное хранилище",
                      .tr = "Yerel Depolamayı Temizle",
                      .uk = "Очистити локальне сховище",
                      .zh = "清除本地存储"});
  return tr.text();
}

// Says explicitly that the cache is the one in memory, which separates this label from
// clearLocalStorage() and from the local cache of restartAndClearCache(). French also changes the
// verb, with "Vider" here and "Effacer" for the storage.
const QString& Msg::clearCacheInRam() {
  static const Tr tr({.de = "Cache im Arbeitsspeicher leeren",
                      .en = "Clear Cache in RAM",
                      .es = "Borrar la caché en RAM",
                      .fr = "Vider le cache en mémoire",
                      .hu = "Gyorsítótár törlése a memóriában",
                      .ro = "Golește memoria cache din RAM",
                      .ru = "Очистить кэш в памяти",
                      .tr = "RAM'deki Önbelleği Temizle",
                      .uk = "Очистити кеш у пам'яті",
                      .zh = "清除内存缓存"});
  return tr.text();
}

// Names two steps in the order in which profileWillBeClosed() describes them: first the profile is
// closed, then its local data is removed. A translation should keep both steps, since a label that
// mentioned just the clearing would hide that the profile closes too.
const QString& Msg::closeAndClearLocalStorage() {
  static const Tr tr({.de = "Schließen und lokalen Speicher leeren",
                      .en = "Close & Clear Local Storage",
                      .es = "Cerrar y borrar el almacenamiento local",
                      .fr = "Fermer et effacer le stockage local",
                      .hu = "Bezárás és a helyi tároló törlése",
                      .ro = "Închide și golește stocarea locală",
                      .ru = "Закрыть и очистить локальное хранилище",
                      .tr = "Kapat ve Yerel Depolamayı Temizle",
                      .uk = "Закрити й очистити локальне сховище",
                      .zh = "关闭并清除本地存储"});
  return tr.text();
}

// A full sentence with a final period, meant to be read as a message and not as a label. It
// announces the order of events: the restart comes first and the deletion follows. Translations
// express this with words such as "danach", "puis" and "затем", which must not get lost.
const QString& Msg::restartAndClearCache() {
  static const Tr tr({.de = "Die Anwendung wird neu gestartet und danach der lokale Cache gelöscht.",
                      .en = "The application will be restarted, and then the local cache will be deleted.",
                      .es = "La aplicación se reiniciará y después se eliminará la caché local.",
                      .fr = "L'application va redémarrer, puis le cache local sera supprimé.",
                      .hu = "Az alkalmazás újraindul, majd a helyi gyorsítótár törlődik.",
                      .ro = "Aplicația va fi repornită, apoi memoria cache locală va fi ștearsă.",
                      .ru = "Приложение будет перезапущено, затем локальный кэш будет удалён.",
                      .tr = "Uygulama yeniden başlatılacak, ardından yerel önbellek silinecek.",
                      .uk = "Застосунок буде перезапущено, потім локальний кеш буде видалено.",
                      .zh = "应用程序将重新启动，然后删除本地缓存。"});
  return tr.text();
}

// A template, not a finished message: %1 is a place marker in the style of QString::arg(), to be
// replaced with the profile. Since arg() returns a new string, filling it in leaves the shared
// text unchanged for the next call. For a profile called Work, the English text begins "Profile
// <b>Work</b> will be closed".
const QString& Msg::profileWillBeClosed() {
  // All ten translations contain %1 once, inside <b>, and two <br> tags that make three lines:
  // what is removed, what is kept, and what comes back from the server. The marker moves with the
  // grammar: Turkish starts with it, and Hungarian writes "A(z)" because the article depends on
  // the first sound of the name. The text is markup, so it needs a display that handles rich text.
  // The Chinese pieces break in the middle of words, and a space added at a break would show.
  static const Tr tr({.de = "Das Profil <b>%1</b> wird geschlossen, und alle lokalen Daten dieses Profils werden "
                            "entfernt.<br>Das Profil und seine Konfiguration bleiben erhalten.<br>Ihre Daten auf "
                            "dem Server bleiben sicher, und wenn Sie dieses Profil wieder öffnen, werden Ihre Räume "
                            "und Nachrichten vom Server wiederhergestellt.",
                      .en = "Profile <b>%1</b> will be closed, and all local data for this profile will be "
                            "removed.<br>The profile and its configuration will remain intact.<br>Your data on the "
                            "server will stay safe, and when you reopen this profile, your rooms and messages will "
                            "be restored from the server.",
                      .es = "El perfil <b>%1</b> se cerrará y se eliminarán todos sus datos locales.<br>El perfil y "
                            "su configuración se conservarán.<br>Sus datos en el servidor seguirán a salvo y, "
                            "cuando vuelva a abrir este perfil, sus salas y mensajes se restaurarán desde el "
                            "servidor.",
                      .fr = "Le profil <b>%1</b> sera fermé et toutes ses données locales seront supprimées.<br>Le "
                            "profil et sa configuration resteront intacts.<br>Vos données sur le serveur resteront "
                            "en sécurité et, lorsque vous rouvrirez ce profil, vos salons et messages seront "
                            "restaurés depuis le serveur.",
                      .hu = "A(z) <b>%1</b> profil bezárul, és a profil minden helyi adata törlődik.<br>A profil és "
                            "a beállításai megmaradnak.<br>A kiszolgálón lévő adatai biztonságban maradnak, és a "
                            "profil újbóli megnyitásakor a szobái és üzenetei visszaállnak a kiszolgálóról.",
                      .ro = "Profilul <b>%1</b> va fi închis, iar toate datele locale ale acestui profil vor fi "
                            "eliminate.<br>Profilul și configurația lui rămân neatinse.<br>Datele dumneavoastră de "
                            "pe server rămân în siguranță, iar când redeschideți acest profil, camerele și mesajele "
                            "vor fi restaurate de pe server.",
                      .ru = "Профиль <b>%1</b> будет закрыт, а все его локальные данные удалены.<br>Профиль и его "
                            "настройки сохранятся.<br>Ваши данные на сервере останутся в безопасности, и при "
                            "повторном открытии профиля комнаты и сообщения будут восстановлены с сервера.",
                      .tr = "<b>%1</b> profili kapatılacak ve bu profilin tüm yerel verileri "
                            "kaldırılacak.<br>Profil ve yapılandırması olduğu gibi kalacak.<br>Sunucudaki "
                            "verileriniz güvende kalacak; bu profili yeniden açtığınızda odalarınız ve mesajlarınız "
                            "sunucudan geri yüklenecek.",
                      .uk = "Профіль <b>%1</b> буде закрито, а всі його локальні дані видалено.<br>Профіль і його "
                            "налаштування збережуться.<br>Ваші дані на сервері залишаться в безпеці, і коли ви "
                            "знову відкриєте профіль, кімнати й повідомлення буде відновлено із сервера.",
                      .zh = "配置文件 <b>%1</b> 将被关闭，此配置文件的所有本地数据将被删除。<br>配置文件及其设置将保"
                            "持不变。<br>您在服务器上的数据仍然安全，重新打开此配置文件时，您的房间和消息将从服务器"
                            "恢复。"});
  // The result still contains the literal characters %1. Callers fill in their own copy, because
  // the returned reference is const.
  return tr.text();
}

// Explains in two sentences what follows the creation of a profile: a new tab opens, and there the
// user can log in. It has neither a place marker nor markup, so unlike profileWillBeClosed() it
// can be shown exactly as returned.
const QString& Msg::createProfileDescription() {
  static const Tr tr({.de = "Der neue Anwendungs-Tab öffnet sich, wenn ein neues Profil erstellt wird. Sie können "
                            "dort Ihre Anmeldedaten eingeben und online gehen.",
                      .en = "The new application tab will open when a new profile is created. You will be able to "
                            "enter your login credentials and go online.",
                      .es = "La nueva pestaña de la aplicación se abrirá al crear un perfil nuevo. Podrá introducir "
                            "sus credenciales e iniciar sesión.",
                      .fr = "Le nouvel onglet de l'application s'ouvrira à la création d'un nouveau profil. Vous "
                            "pourrez saisir vos identifiants et vous connecter.",
                      .hu = "Új profil létrehozásakor megnyílik az új alkalmazáslap. Ott megadhatja bejelentkezési "
                            "adatait, és csatlakozhat.",
                      .ro = "Noua filă a aplicației se va deschide când este creat un profil nou. Veți putea "
                            "introduce datele de autentificare și vă veți putea conecta.",
                      .ru = "При создании нового профиля откроется новая вкладка приложения. Вы сможете ввести "
                            "учётные данные и подключиться.",
                      .tr = "Yeni bir profil oluşturulduğunda yeni uygulama sekmesi açılacak. Oturum açma "
                            "bilgilerinizi girip çevrimiçi olabileceksiniz.",
                      .uk = "Під час створення нового профілю відкриється нова вкладка застосунку. Ви зможете "
                            "ввести облікові дані та під'єднатися.",
                      .zh = "创建新配置文件后将打开新的应用程序标签页。您可以输入登录凭据并上线。"});
  return tr.text();
}

}  // namespace global_actions_impl
