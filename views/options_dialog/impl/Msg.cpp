/*
 * Supplies the translated titles, captions, tooltips and notes of the options dialog, one function
 * for each text. A function keeps its text in ten languages in a static Tr, which is built on the
 * first call and reused afterwards, and returns the reference that Tr::text() gives. The functions
 * take no arguments and share no state, so they can be called in any order. Related texts stand
 * next to each other: login and proxy, general, fonts, echo, folders, message editor, presence and
 * devices. Several texts repeat a term or are worded as a pair, and those have to be changed
 * together.
 */
#include "views/options_dialog/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace options_dialog_impl {
namespace Msg {

// Worded as the opposite of commonSettingsToAllProfiles(). The Folders and Login pages, for
// example, read and write a profile, which is the kind of setting this text describes.
const QString& profileSpecificSettings() {
  // Designated initialisers must follow the order in which Tr declares its fields, so a new
  // language goes at the same place in all the tables. The literals contain text outside ASCII, so
  // the file has to be saved and compiled as UTF-8.
  static const Tr tr({.de = "Profilspezifische Einstellungen",
                      .en = "Profile-specific settings",
                      .es = "Ajustes específicos del perfil",
                      .fr = "Réglages propres au profil",
                      .hu = "Profilhoz tartozó beállítások",
                      .ro = "Setări specifice profilului",
                      .ru = "Настройки профиля",
                      .tr = "Profile özel ayarlar",
                      .uk = "Налаштування профілю",
                      .zh = "配置文件专用设置"});
  // The function returns a reference, which is why tr is static: a plain local would be destroyed
  // before the caller could read the text.
  return tr.text();
}

// The other half of the pair with profileSpecificSettings(). It fits settings such as those of the
// General page, which go to ApplicationConfig::global() and so apply whichever profile is in use.
const QString& commonSettingsToAllProfiles() {
  static const Tr tr({.de = "Gemeinsame Einstellungen aller Profile",
                      .en = "Common settings to all profiles",
                      .es = "Ajustes comunes a todos los perfiles",
                      .fr = "Réglages communs à tous les profils",
                      .hu = "Minden profilra érvényes beállítások",
                      .ro = "Setări comune tuturor profilurilor",
                      .ru = "Общие настройки всех профилей",
                      .tr = "Tüm profiller için ortak ayarlar",
                      .uk = "Спільні налаштування всіх профілів",
                      .zh = "所有配置文件的通用设置"});
  return tr.text();
}

// Title of the box on the Login page that holds both the host and the port field, so it speaks of
// the address as a whole. The product name stays untranslated in all ten languages.
const QString& queldaServerAddress() {
  static const Tr tr({.de = "Quelda-Serveradresse",
                      .en = "Quelda Server Address",
                      .es = "Dirección del servidor Quelda",
                      .fr = "Adresse du serveur Quelda",
                      .hu = "Quelda-kiszolgáló címe",
                      .ro = "Adresa serverului Quelda",
                      .ru = "Адрес сервера Quelda",
                      .tr = "Quelda Sunucu Adresi",
                      .uk = "Адреса сервера Quelda",
                      .zh = "Quelda 服务器地址"});
  return tr.text();
}

// Title of the box with the user name and password on the Login page. It does not say what the
// user logs in to, and proxyUserAuthentication() is the separate text for the proxy.
const QString& userAuthentication() {
  static const Tr tr({.de = "Benutzerauthentifizierung",
                      .en = "User Authentication",
                      .es = "Autenticación de usuario",
                      .fr = "Authentification de l'utilisateur",
                      .hu = "Felhasználói hitelesítés",
                      .ro = "Autentificare utilizator",
                      .ru = "Аутентификация пользователя",
                      .tr = "Kullanıcı Kimlik Doğrulaması",
                      .uk = "Автентифікація користувача",
                      .zh = "用户认证"});
  return tr.text();
}

// Title of the last box on the Login page. That box holds only the automatic login check box, but
// the plural wording leaves room for more options.
const QString& otherOptions() {
  static const Tr tr({.de = "Weitere Optionen",
                      .en = "Other Options",
                      .es = "Otras opciones",
                      .fr = "Autres options",
                      .hu = "Egyéb beállítások",
                      .ro = "Alte opțiuni",
                      .ru = "Другие параметры",
                      .tr = "Diğer Seçenekler",
                      .uk = "Інші параметри",
                      .zh = "其他选项"});
  return tr.text();
}

// Caption of a check box, so it names the feature that is on while the box is checked. Like the
// rest of the Login page, its value is stored on Apply and not at the click.
const QString& automaticLogin() {
  static const Tr tr({.de = "Automatisch anmelden",
                      .en = "Automatic login",
                      .es = "Inicio de sesión automático",
                      .fr = "Connexion automatique",
                      .hu = "Automatikus bejelentkezés",
                      .ro = "Autentificare automată",
                      .ru = "Автоматический вход",
                      .tr = "Otomatik giriş",
                      .uk = "Автоматичний вхід",
                      .zh = "自动登录"});
  return tr.text();
}

// Wide enough to head all the proxy texts that follow, from the switch through host and port to
// the user's credentials.
const QString& proxySettings() {
  static const Tr tr({.de = "Proxy-Einstellungen",
                      .en = "Proxy Settings",
                      .es = "Ajustes de proxy",
                      .fr = "Réglages du proxy",
                      .hu = "Proxy beállítások",
                      .ro = "Setări proxy",
                      .ru = "Настройки прокси",
                      .tr = "Proxy Ayarları",
                      .uk = "Налаштування проксі",
                      .zh = "代理设置"});
  return tr.text();
}

// Phrased as an action because it describes something to switch on. SOCKS5 is a protocol name and
// is written the same way in all languages. proxyInfo() names the same protocol, so the two must
// agree.
const QString& useSocks5ProxyServer() {
  static const Tr tr({.de = "SOCKS5-Proxyserver verwenden",
                      .en = "Use SOCKS5 proxy server",
                      .es = "Usar servidor proxy SOCKS5",
                      .fr = "Utiliser un serveur proxy SOCKS5",
                      .hu = "SOCKS5 proxykiszolgáló használata",
                      .ro = "Folosește server proxy SOCKS5",
                      .ru = "Использовать прокси-сервер SOCKS5",
                      .tr = "SOCKS5 proxy sunucusu kullan",
                      .uk = "Використовувати проксі-сервер SOCKS5",
                      .zh = "使用 SOCKS5 代理服务器"});
  return tr.text();
}

// Names one part of the proxy address, with proxyPort() as the other part. Both repeat the word
// for proxy, so they can be understood without a heading above them.
const QString& proxyHost() {
  static const Tr tr({.de = "Proxy-Host",
                      .en = "Proxy Host",
                      .es = "Host del proxy",
                      .fr = "Hôte du proxy",
                      .hu = "Proxy gazdagép",
                      .ro = "Gazdă proxy",
                      .ru = "Хост прокси",
                      .tr = "Proxy Sunucusu",
                      .uk = "Хост проксі",
                      .zh = "代理主机"});
  return tr.text();
}

// Partner of proxyHost() and worded the same way. Turkish uses a longer term for a port than the
// other languages, so a layout should not be sized by the short English text.
const QString& proxyPort() {
  static const Tr tr({.de = "Proxy-Port",
                      .en = "Proxy Port",
                      .es = "Puerto del proxy",
                      .fr = "Port du proxy",
                      .hu = "Proxy port",
                      .ro = "Port proxy",
                      .ru = "Порт прокси",
                      .tr = "Proxy Bağlantı Noktası",
                      .uk = "Порт проксі",
                      .zh = "代理端口"});
  return tr.text();
}

// Does not mention the proxy, unlike its neighbours, so it needs a heading such as
// proxyUserAuthentication() to make clear whose name is meant. proxyInfo() quotes this text, so a
// new wording here has to be repeated there.
const QString& username() {
  static const Tr tr({.de = "Benutzername",
                      .en = "Username",
                      .es = "Nombre de usuario",
                      .fr = "Nom d'utilisateur",
                      .hu = "Felhasználónév",
                      .ro = "Nume utilizator",
                      .ru = "Имя пользователя",
                      .tr = "Kullanıcı adı",
                      .uk = "Ім'я користувача",
                      .zh = "用户名"});
  return tr.text();
}

// Speaks of the address as a whole, where proxyHost() and proxyPort() name its parts. In English
// only the first word has a capital, unlike those two.
const QString& proxyAddress() {
  static const Tr tr({.de = "Proxy-Adresse",
                      .en = "Proxy address",
                      .es = "Dirección del proxy",
                      .fr = "Adresse du proxy",
                      .hu = "Proxy címe",
                      .ro = "Adresa proxy",
                      .ru = "Адрес прокси",
                      .tr = "Proxy adresi",
                      .uk = "Адреса проксі",
                      .zh = "代理地址"});
  return tr.text();
}

// Differs from userAuthentication() by naming the proxy. The credentials meant here are those for
// the proxy server and not those for the login to the Quelda server, so the two texts should not
// be swapped.
const QString& proxyUserAuthentication() {
  static const Tr tr({.de = "Proxy-Benutzerauthentifizierung",
                      .en = "Proxy User Authentication",
                      .es = "Autenticación de usuario del proxy",
                      .fr = "Authentification auprès du proxy",
                      .hu = "Proxy felhasználói hitelesítés",
                      .ro = "Autentificare utilizator proxy",
                      .ru = "Аутентификация на прокси",
                      .tr = "Proxy Kullanıcı Kimlik Doğrulaması",
                      .uk = "Автентифікація на проксі",
                      .zh = "代理用户认证"});
  return tr.text();
}

// A longer explanation made of three parts: what the setting does, the warning about UDP, and when
// to leave the credentials blank. The last part quotes the name field exactly as username() writes
// it in each language, so that the reader can find it.
const QString& proxyInfo() {
  // The compiler joins neighbouring literals without adding anything, so each piece that ends
  // between two words carries its own trailing space. Without it "über einen " and
  // "SOCKS5-Proxyserver" would run together. The Chinese text needs such a space only after "UDP".
  static const Tr tr({.de = "Mit dieser Einstellung wird der TCP- und UDP-Verkehr des Quelda Client über einen "
                            "SOCKS5-Proxyserver geleitet. Warnung: Das Tor-Netzwerk unterstützt keinen UDP-Verkehr, "
                            "ebenso wenig manche Proxyserver. Lassen Sie Benutzername und Passwort leer, wenn Ihr "
                            "Proxyserver keine Anmeldung verlangt.",
                      .en = "This setting allows Quelda Client TCP & UDP traffic to be directed through SOCKS5 "
                            "Proxy server. Warning: Tor network doesn't support UDP traffic, neither do some Proxy "
                            "servers. Leave fields Username & Password blank if your Proxy server doesn't require "
                            "authorization.",
                      .es = "Este ajuste dirige el tráfico TCP y UDP de Quelda Client a través de un servidor proxy "
                            "SOCKS5. Advertencia: la red Tor no admite tráfico UDP, ni tampoco algunos servidores "
                            "proxy. Deje en blanco Nombre de usuario y Contraseña si su servidor proxy no requiere "
                            "autorización.",
                      .fr = "Ce réglage fait passer le trafic TCP et UDP de Quelda Client par un serveur proxy "
                            "SOCKS5. Attention : le réseau Tor ne prend pas en charge le trafic UDP, pas plus que "
                            "certains serveurs proxy. Laissez vides Nom d'utilisateur et Mot de passe si votre "
                            "serveur proxy ne demande pas d'autorisation.",
                      .hu = "Ezzel a beállítással a Quelda Client TCP- és UDP-forgalma SOCKS5 proxykiszolgálón "
                            "keresztül halad. Figyelem: a Tor hálózat és néhány proxykiszolgáló nem támogatja az "
                            "UDP-forgalmat. Hagyja üresen a Felhasználónév és Jelszó mezőt, ha a proxykiszolgáló "
                            "nem kér hitelesítést.",
                      .ro = "Această setare direcționează traficul TCP și UDP al Quelda Client printr-un server "
                            "proxy SOCKS5. Atenție: rețeaua Tor nu acceptă trafic UDP, la fel ca unele servere "
                            "proxy. Lăsați goale câmpurile Nume utilizator și Parolă dacă serverul proxy nu cere "
                            "autorizare.",
                      .ru = "Эта настройка направляет трафик TCP и UDP Quelda Client через прокси-сервер SOCKS5. "
                            "Внимание: сеть Tor не поддерживает трафик UDP, как и некоторые прокси-серверы. "
                            "Оставьте поля Имя пользователя и Пароль пустыми, если прокси-сервер не требует "
                            "авторизации.",
                      .tr = "Bu ayar Quelda Client TCP ve UDP trafiğini SOCKS5 proxy sunucusu üzerinden "
                            "yönlendirir. Uyarı: Tor ağı ve bazı proxy sunucuları UDP trafiğini desteklemez. Proxy "
                            "sunucunuz yetkilendirme gerektirmiyorsa Kullanıcı adı ve Parola alanlarını boş bırakın.",
                      .uk = "Це налаштування спрямовує трафік TCP і UDP Quelda Client через проксі-сервер SOCKS5. "
                            "Увага: мережа Tor не підтримує трафік UDP, як і деякі проксі-сервери. Залиште поля "
                            "Ім'я користувача і Пароль порожніми, якщо проксі-сервер не вимагає авторизації.",
                      .zh = "此设置让 Quelda Client 的 TCP 和 UDP 流量经由 SOCKS5 代理服务器。警告：Tor 网络以及部分代理服务器不支持 UDP "
                            "流量。如果代理服务器不需要授权，请将用户名和密码留空。"});
  return tr.text();
}

// Title of the General page. English, Spanish and Romanian share the same spelling, so the three
// equal entries are real translations and not copies waiting to be replaced.
const QString& general() {
  static const Tr tr({.de = "Allgemein",
                      .en = "General",
                      .es = "General",
                      .fr = "Général",
                      .hu = "Általános",
                      .ro = "General",
                      .ru = "Общие",
                      .tr = "Genel",
                      .uk = "Загальні",
                      .zh = "常规"});
  return tr.text();
}

// Title of the box with the two unread number options. The system's own term for the tray is used
// in each language, such as "Infobereich" in German, and the texts below repeat it. Changing the
// term means changing them as well.
const QString& systemTrayIcon() {
  static const Tr tr({.de = "Symbol im Infobereich",
                      .en = "System Tray Icon",
                      .es = "Icono de la bandeja del sistema",
                      .fr = "Icône de la zone de notification",
                      .hu = "Értesítési területi ikon",
                      .ro = "Pictograma din zona de notificare",
                      .ru = "Значок в системном трее",
                      .tr = "Sistem Tepsisi Simgesi",
                      .uk = "Значок у системному лотку",
                      .zh = "系统托盘图标"});
  return tr.text();
}

// Says what closing the main window does while the box is checked. It differs from
// minimizeOnMinimize() only in the action that triggers it, so the end of the English sentence is
// what tells the two apart.
const QString& minimizeOnClose() {
  static const Tr tr({.de = "Hauptfenster beim Schließen in den Infobereich minimieren",
                      .en = "Minimize the main window to System Tray when I close it",
                      .es = "Minimizar la ventana principal a la bandeja del sistema al cerrarla",
                      .fr = "Réduire la fenêtre principale dans la zone de notification quand je la ferme",
                      .hu = "A főablak bezáráskor az értesítési területre kerüljön",
                      .ro = "Minimizează fereastra principală în zona de notificare când o închid",
                      .ru = "Сворачивать главное окно в системный трей при закрытии",
                      .tr = "Ana pencereyi kapattığımda sistem tepsisine küçült",
                      .uk = "Згортати головне вікно в системний лоток під час закриття",
                      .zh = "关闭主窗口时将其最小化到系统托盘"});
  return tr.text();
}

// Stands directly below minimizeOnClose() in the same box. The word for minimising appears twice
// on purpose in most languages: once for the button the user presses and once for the move to the
// tray.
const QString& minimizeOnMinimize() {
  static const Tr tr({.de = "Hauptfenster beim Minimieren in den Infobereich minimieren",
                      .en = "Minimize the main window to System Tray when I minimize it",
                      .es = "Minimizar la ventana principal a la bandeja del sistema al minimizarla",
                      .fr = "Réduire la fenêtre principale dans la zone de notification quand je la réduis",
                      .hu = "A főablak kis méretre állításkor az értesítési területre kerüljön",
                      .ro = "Minimizează fereastra principală în zona de notificare când o minimizez",
                      .ru = "Сворачивать главное окно в системный трей при сворачивании",
                      .tr = "Ana pencereyi küçülttüğümde sistem tepsisine küçült",
                      .uk = "Згортати головне вікно в системний лоток під час згортання",
                      .zh = "最小化主窗口时将其最小化到系统托盘"});
  return tr.text();
}

// Caption of the box that controls another one: adjustControls() on the General page enables the
// blinkUnread() box only while this one is checked.
const QString& showUnread() {
  static const Tr tr({.de = "Anzahl ungelesener Nachrichten am Symbol im Infobereich anzeigen",
                      .en = "Show number of unread messages on System Tray icon",
                      .es = "Mostrar el número de mensajes no leídos en el icono de la bandeja del sistema",
                      .fr = "Afficher le nombre de messages non lus sur l'icône de la zone de notification",
                      .hu = "Olvasatlan üzenetek számának mutatása az értesítési területi ikonon",
                      .ro = "Afișează numărul de mesaje necitite pe pictograma din zona de notificare",
                      .ru = "Показывать число непрочитанных сообщений на значке в системном трее",
                      .tr = "Okunmamış mesaj sayısını sistem tepsisi simgesinde göster",
                      .uk = "Показувати кількість непрочитаних повідомлень на значку в системному лотку",
                      .zh = "在系统托盘图标上显示未读消息数"});
  return tr.text();
}

// Repeats the wording of showUnread() with a different verb, which makes it plain that the same
// number is meant. The Spanish and French texts are among the longest captions on the page, so
// they are the ones to try when the layout changes.
const QString& blinkUnread() {
  static const Tr tr({.de = "Anzahl ungelesener Nachrichten am Symbol im Infobereich blinken lassen",
                      .en = "Blink number of unread messages on System Tray icon",
                      .es = "Hacer parpadear el número de mensajes no leídos en el icono de la bandeja del sistema",
                      .fr = "Faire clignoter le nombre de messages non lus sur l'icône de la zone de notification",
                      .hu = "Olvasatlan üzenetek számának villogtatása az értesítési területi ikonon",
                      .ro = "Clipește numărul de mesaje necitite pe pictograma din zona de notificare",
                      .ru = "Мигать числом непрочитанных сообщений на значке в системном трее",
                      .tr = "Okunmamış mesaj sayısını sistem tepsisi simgesinde yanıp söndür",
                      .uk = "Блимати кількістю непрочитаних повідомлень на значку в системному лотку",
                      .zh = "在系统托盘图标上闪烁未读消息数"});
  return tr.text();
}

// Says "this program" rather than a product name, so the text does not depend on what the
// application is called. The box with this caption decides whether the minimizeOnStartup() box can
// be used.
const QString& startWithSystem() {
  static const Tr tr({.de = "Dieses Programm beim Start des Betriebssystems automatisch starten",
                      .en = "Start this program automatically when the operating system starts",
                      .es = "Iniciar este programa automáticamente al arrancar el sistema operativo",
                      .fr = "Lancer ce programme automatiquement au démarrage du système",
                      .hu = "A program automatikus indítása az operációs rendszerrel",
                      .ro = "Pornește automat acest program la pornirea sistemului de operare",
                      .ru = "Запускать программу автоматически при старте системы",
                      .tr = "İşletim sistemi başladığında bu programı otomatik başlat",
                      .uk = "Запускати програму автоматично під час старту системи",
                      .zh = "操作系统启动时自动启动本程序"});
  return tr.text();
}

// Belongs to the indented box under startWithSystem(). It does not repeat which window is meant,
// and the Russian and Ukrainian texts use a shortened word for the tray, which the neighbouring
// captions make clear.
const QString& minimizeOnStartup() {
  static const Tr tr({.de = "Beim Start in den Infobereich minimieren",
                      .en = "Minimize to system tray on startup",
                      .es = "Minimizar a la bandeja del sistema al iniciar",
                      .fr = "Réduire dans la zone de notification au démarrage",
                      .hu = "Indításkor kis méret az értesítési területre",
                      .ro = "Minimizează în zona de notificare la pornire",
                      .ru = "Сворачивать в трей при запуске",
                      .tr = "Başlangıçta sistem tepsisine küçült",
                      .uk = "Згортати в лоток під час запуску",
                      .zh = "启动时最小化到系统托盘"});
  return tr.text();
}

// Caption of the first box in the view group. A checked box means the bar is visible, the same
// sense as the value stored by setStatusBarVisible(), so the wording must not be turned into
// "hide".
const QString& showStatusBar() {
  static const Tr tr({.de = "Statusleiste anzeigen",
                      .en = "Show Status Bar",
                      .es = "Mostrar la barra de estado",
                      .fr = "Afficher la barre d'état",
                      .hu = "Állapotsor megjelenítése",
                      .ro = "Afișează bara de stare",
                      .ru = "Показывать строку состояния",
                      .tr = "Durum Çubuğunu Göster",
                      .uk = "Показувати рядок стану",
                      .zh = "显示状态栏"});
  return tr.text();
}

// Title of the box that holds the status bar option and the view mode choice, hence the general
// wording instead of naming either one.
const QString& viewOptions() {
  static const Tr tr({.de = "Ansichtsoptionen",
                      .en = "View Options",
                      .es = "Opciones de vista",
                      .fr = "Options d'affichage",
                      .hu = "Nézet beállításai",
                      .ro = "Opțiuni de vizualizare",
                      .ru = "Параметры вида",
                      .tr = "Görünüm Seçenekleri",
                      .uk = "Параметри вигляду",
                      .zh = "视图选项"});
  return tr.text();
}

// The colon is part of the text, because its form depends on the language: French puts a space
// before it and Chinese uses the full-width sign. The caller must not add one.
const QString& viewMode() {
  static const Tr tr({.de = "Ansichtsmodus:",
                      .en = "View mode:",
                      .es = "Modo de vista:",
                      .fr = "Mode d'affichage :",
                      .hu = "Nézet mód:",
                      .ro = "Mod de vizualizare:",
                      .ru = "Режим вида:",
                      .tr = "Görünüm modu:",
                      .uk = "Режим вигляду:",
                      .zh = "视图模式："});
  return tr.text();
}

// Caption of the radio button for ViewMode::Single. It completes viewMode(), so where a language
// inflects adjectives the form agrees with the noun there, as in Spanish "Única" for "vista" and
// Russian "Одиночный" for "режим".
const QString& single() {
  static const Tr tr({.de = "Einzeln",
                      .en = "Single",
                      .es = "Única",
                      .fr = "Simple",
                      .hu = "Egy",
                      .ro = "Simplu",
                      .ru = "Одиночный",
                      .tr = "Tekli",
                      .uk = "Одинарний",
                      .zh = "单一"});
  return tr.text();
}

// Caption of the radio button for ViewMode::Split and the alternative to single(). It follows the
// same agreement, feminine in Spanish and masculine in Russian, so a new word for the view mode
// means checking both texts.
const QString& split() {
  static const Tr tr({.de = "Geteilt",
                      .en = "Split",
                      .es = "Dividida",
                      .fr = "Partagé",
                      .hu = "Osztott",
                      .ro = "Împărțit",
                      .ru = "Разделённый",
                      .tr = "Bölünmüş",
                      .uk = "Розділений",
                      .zh = "分屏"});
  return tr.text();
}

// Title of the box around minimizeOnClose() and minimizeOnMinimize(), naming the two actions in
// the order in which the boxes appear. The General page hides this box when there is no system
// tray.
const QString& closeMinimizeBehavior() {
  static const Tr tr({.de = "Verhalten beim Schließen / Minimieren",
                      .en = "Close / Minimize Behavior",
                      .es = "Comportamiento al cerrar / minimizar",
                      .fr = "Comportement à la fermeture / réduction",
                      .hu = "Bezárás / kis méret viselkedése",
                      .ro = "Comportament la închidere / minimizare",
                      .ru = "Поведение при закрытии / сворачивании",
                      .tr = "Kapatma / Küçültme Davranışı",
                      .uk = "Поведінка під час закриття / згортання",
                      .zh = "关闭 / 最小化行为"});
  return tr.text();
}

// Title of the box around startWithSystem() and minimizeOnStartup(). The General page creates this
// box and then hides it, so the text is needed even though the user does not see it there.
const QString& startupOptions() {
  static const Tr tr({.de = "Startoptionen",
                      .en = "Startup Options",
                      .es = "Opciones de inicio",
                      .fr = "Options de démarrage",
                      .hu = "Indítási beállítások",
                      .ro = "Opțiuni de pornire",
                      .ru = "Параметры запуска",
                      .tr = "Başlangıç Seçenekleri",
                      .uk = "Параметри запуску",
                      .zh = "启动选项"});
  return tr.text();
}

// Title of the page for fonts and scale. German and English contain a bare ampersand, which is
// plain text in a title but a shortcut mark in a Qt button or menu, where it would need doubling.
const QString& fontsAndUiScale() {
  static const Tr tr({.de = "Schriften & UI-Skalierung",
                      .en = "Fonts & UI Scale",
                      .es = "Fuentes y escala de la interfaz",
                      .fr = "Polices et échelle de l'interface",
                      .hu = "Betűk és felületméret",
                      .ro = "Fonturi și scalare UI",
                      .ru = "Шрифты и масштаб",
                      .tr = "Yazı Tipleri ve Arayüz Ölçeği",
                      .uk = "Шрифти і масштаб",
                      .zh = "字体和界面缩放"});
  return tr.text();
}

// Title of the box that sets the font family and zoom of message text. Its counterpart for code is
// monospacedFont(), and both boxes contain the same kind of widget, so the titles alone tell them
// apart.
const QString& textMessageFont() {
  static const Tr tr({.de = "Schrift der Nachrichten",
                      .en = "Text Message Font",
                      .es = "Fuente de los mensajes",
                      .fr = "Police des messages",
                      .hu = "Üzenetek betűtípusa",
                      .ro = "Font mesaje",
                      .ru = "Шрифт сообщений",
                      .tr = "Mesaj Yazı Tipi",
                      .uk = "Шрифт повідомлень",
                      .zh = "消息字体"});
  return tr.text();
}

// Uses each language's technical term for a font whose characters have equal width. It matches the
// behaviour of the widget under it, which is limited to monospaced fonts.
const QString& monospacedFont() {
  static const Tr tr({.de = "Festbreitenschrift",
                      .en = "Monospaced Font",
                      .es = "Fuente monoespaciada",
                      .fr = "Police à chasse fixe",
                      .hu = "Rögzített szélességű betű",
                      .ro = "Font monospațiat",
                      .ru = "Моноширинный шрифт",
                      .tr = "Eş Aralıklı Yazı Tipi",
                      .uk = "Моноширинний шрифт",
                      .zh = "等宽字体"});
  return tr.text();
}

// Title of the box with the percentage buttons. It concerns the whole interface, while the zoom in
// the two font boxes affects only the text they name.
const QString& userInterfaceScale() {
  static const Tr tr({.de = "Skalierung der Oberfläche",
                      .en = "User Interface Scale",
                      .es = "Escala de la interfaz",
                      .fr = "Échelle de l'interface",
                      .hu = "Felület mérete",
                      .ro = "Scalarea interfeței",
                      .ru = "Масштаб интерфейса",
                      .tr = "Arayüz Ölçeği",
                      .uk = "Масштаб інтерфейсу",
                      .zh = "界面缩放"});
  return tr.text();
}

// Title of the box with the FreeType, Direct2D and CoreText buttons. Those three names are
// literals in FontEngineTypeWidget, so this is the only part of the choice that gets translated
// apart from the tooltips.
const QString& fontEngine() {
  static const Tr tr({.de = "Schrift-Engine",
                      .en = "Font Engine",
                      .es = "Motor de fuentes",
                      .fr = "Moteur de polices",
                      .hu = "Betűmotor",
                      .ro = "Motor fonturi",
                      .ru = "Движок шрифтов",
                      .tr = "Yazı Tipi Motoru",
                      .uk = "Рушій шрифтів",
                      .zh = "字体引擎"});
  return tr.text();
}

// Shown under both the scale and the font engine, so it must not name either setting. The label
// showing it may shorten it, which is a reason to keep the important words near the start.
const QString& restartRequired() {
  static const Tr tr({.de = "Ein Neustart der Anwendung ist erforderlich",
                      .en = "Application restart is required to take effect",
                      .es = "Es necesario reiniciar la aplicación para aplicar el cambio",
                      .fr = "Le redémarrage de l'application est nécessaire",
                      .hu = "A változás az alkalmazás újraindítása után lép életbe",
                      .ro = "Este necesară repornirea aplicației",
                      .ru = "Изменение вступит в силу после перезапуска",
                      .tr = "Etkili olması için uygulama yeniden başlatılmalı",
                      .uk = "Зміна набуде чинності після перезапуску",
                      .zh = "需要重启应用程序才能生效"});
  return tr.text();
}

// Tooltip of the FreeType button. It gives a strength and a weakness, as direct2DTip() does, so
// that the user can compare the two engines.
const QString& freeTypeTip() {
  // The German text is split over two literals, and the space at the end of the first one keeps
  // "weniger" and "ansehnlich" apart.
  static const Tr tr({.de = "Standard-Engine für alle Systeme, unter Nicht-Unix-Systemen aber womöglich weniger "
                            "ansehnlich",
                      .en = "Default all-inclusive engine but may be visually unappealing for non-Unix users",
                      .es = "Motor predeterminado para todos, aunque puede verse peor fuera de Unix",
                      .fr = "Moteur par défaut universel, parfois moins agréable hors Unix",
                      .hu = "Általános alapértelmezett motor, nem Unix rendszereken kevésbé szép lehet",
                      .ro = "Motor implicit universal, dar poate arăta mai puțin plăcut în afara Unix",
                      .ru = "Универсальный движок по умолчанию, вне Unix может выглядеть хуже",
                      .tr = "Varsayılan genel motor, Unix dışı kullanıcılar için görsel olarak zayıf olabilir",
                      .uk = "Універсальний рушій за замовчуванням, поза Unix може виглядати гірше",
                      .zh = "默认通用引擎，但在非 Unix 系统上可能不够美观"});
  return tr.text();
}

// Tooltip of the Direct2D button, built like freeTypeTip(). The CoreText button has no tooltip and
// stays hidden, so there is no third text of this kind.
const QString& direct2DTip() {
  static const Tr tr({.de = "Standard-Engine für Windows, unterstützt aber womöglich nicht alle modernen Funktionen",
                      .en = "Standard engine for Windows but may not support some modern features",
                      .es = "Motor estándar de Windows, puede no admitir algunas funciones modernas",
                      .fr = "Moteur standard de Windows, sans certaines fonctions modernes",
                      .hu = "A Windows szabványos motorja, egyes modern funkciókat nem támogat",
                      .ro = "Motorul standard Windows, poate să nu suporte unele funcții moderne",
                      .ru = "Стандартный движок Windows, может не поддерживать новые возможности",
                      .tr = "Windows için standart motor, bazı modern özellikleri desteklemeyebilir",
                      .uk = "Стандартний рушій Windows, може не підтримувати нові можливості",
                      .zh = "Windows 标准引擎，可能不支持部分新功能"});
  return tr.text();
}

// A general heading, wider than the echo texts that follow it. German, French and English differ
// by only a few letters here, so take care to edit the right entry.
const QString& diagnostics() {
  static const Tr tr({.de = "Diagnose",
                      .en = "Diagnostics",
                      .es = "Diagnóstico",
                      .fr = "Diagnostic",
                      .hu = "Diagnosztika",
                      .ro = "Diagnosticare",
                      .ru = "Диагностика",
                      .tr = "Tanılama",
                      .uk = "Діагностика",
                      .zh = "诊断"});
  return tr.text();
}

// Heads the three echo texts below. They use the same word for echo within each language, such as
// "луна" in Ukrainian and "ecou" in Romanian, and a change of that word has to be made in all
// four.
const QString& echoSettings() {
  static const Tr tr({.de = "Echo-Einstellungen",
                      .en = "Echo Settings",
                      .es = "Ajustes de eco",
                      .fr = "Réglages d'écho",
                      .hu = "Visszhang beállítások",
                      .ro = "Setări ecou",
                      .ru = "Настройки эха",
                      .tr = "Yankı Ayarları",
                      .uk = "Налаштування луни",
                      .zh = "回声设置"});
  return tr.text();
}

// First of three parallel captions that differ only in what is echoed. Short noun phrases are used
// instead of commands, so they work for a button as well as for a heading.
const QString& voiceEcho() {
  static const Tr tr({.de = "Sprach-Echo",
                      .en = "Voice Echo",
                      .es = "Eco de voz",
                      .fr = "Écho vocal",
                      .hu = "Hang visszhang",
                      .ro = "Ecou voce",
                      .ru = "Эхо голоса",
                      .tr = "Ses Yankısı",
                      .uk = "Луна голосу",
                      .zh = "语音回声"});
  return tr.text();
}

// The longest of the three echo captions in most languages, so a row or column holding all three
// should be measured with this one.
const QString& screenSharingEcho() {
  static const Tr tr({.de = "Bildschirmfreigabe-Echo",
                      .en = "Screen Sharing Echo",
                      .es = "Eco de pantalla compartida",
                      .fr = "Écho du partage d'écran",
                      .hu = "Képernyőmegosztás visszhang",
                      .ro = "Ecou partajare ecran",
                      .ru = "Эхо демонстрации экрана",
                      .tr = "Ekran Paylaşımı Yankısı",
                      .uk = "Луна демонстрації екрана",
                      .zh = "屏幕共享回声"});
  return tr.text();
}

// Last of the three echo captions. It concerns the camera picture, while screenSharingEcho()
// concerns the shared screen, so the word for video should not be replaced by one that covers
// both.
const QString& videoEcho() {
  static const Tr tr({.de = "Video-Echo",
                      .en = "Video Echo",
                      .es = "Eco de vídeo",
                      .fr = "Écho vidéo",
                      .hu = "Videó visszhang",
                      .ro = "Ecou video",
                      .ru = "Эхо видео",
                      .tr = "Video Yankısı",
                      .uk = "Луна відео",
                      .zh = "视频回声"});
  return tr.text();
}

// Title of the Folders page. It is the plain plural, because the page holds more than one folder
// and each box on it names its own.
const QString& folders() {
  static const Tr tr({.de = "Ordner",
                      .en = "Folders",
                      .es = "Carpetas",
                      .fr = "Dossiers",
                      .hu = "Mappák",
                      .ro = "Dosare",
                      .ru = "Папки",
                      .tr = "Klasörler",
                      .uk = "Теки",
                      .zh = "文件夹"});
  return tr.text();
}

// Title of the box that shows the download folder. selectDownloadDirectory() repeats the same noun
// in the dialog, so the user can see that the dialog belongs to this box.
const QString& downloadDirectory() {
  static const Tr tr({.de = "Download-Ordner",
                      .en = "Download Directory",
                      .es = "Carpeta de descargas",
                      .fr = "Dossier de téléchargement",
                      .hu = "Letöltési mappa",
                      .ro = "Dosar descărcări",
                      .ru = "Папка загрузок",
                      .tr = "İndirme Klasörü",
                      .uk = "Тека завантажень",
                      .zh = "下载目录"});
  return tr.text();
}

// Title of the second box on the Folders page, for the recordings of meetings. The noun has to
// match the one in selectMeetingRecordsDirectory().
const QString& meetingRecordsDirectory() {
  static const Tr tr({.de = "Ordner der Besprechungsaufzeichnungen",
                      .en = "Meeting Records Directory",
                      .es = "Carpeta de grabaciones de reuniones",
                      .fr = "Dossier des enregistrements de réunions",
                      .hu = "Értekezletfelvételek mappája",
                      .ro = "Dosar înregistrări întâlniri",
                      .ru = "Папка записей встреч",
                      .tr = "Toplantı Kayıtları Klasörü",
                      .uk = "Тека записів зустрічей",
                      .zh = "会议录制目录"});
  return tr.text();
}

// Caption of the folder dialog opened from the download box. It is a request to the user, unlike
// the box title downloadDirectory(), which only names the folder, so the two are separate texts.
const QString& selectDownloadDirectory() {
  static const Tr tr({.de = "Download-Ordner wählen",
                      .en = "Select download directory",
                      .es = "Seleccionar carpeta de descargas",
                      .fr = "Choisir le dossier de téléchargement",
                      .hu = "Letöltési mappa kiválasztása",
                      .ro = "Selectați dosarul de descărcări",
                      .ru = "Выберите папку загрузок",
                      .tr = "İndirme klasörünü seçin",
                      .uk = "Виберіть теку завантажень",
                      .zh = "选择下载目录"});
  return tr.text();
}

// Caption of the same kind of dialog when it is opened for meeting records. As the two dialogs are
// otherwise set up alike, this caption is what tells the user which folder is being chosen.
const QString& selectMeetingRecordsDirectory() {
  static const Tr tr({.de = "Ordner der Besprechungsaufzeichnungen wählen",
                      .en = "Select meeting records directory",
                      .es = "Seleccionar carpeta de grabaciones de reuniones",
                      .fr = "Choisir le dossier des enregistrements de réunions",
                      .hu = "Értekezletfelvételek mappájának kiválasztása",
                      .ro = "Selectați dosarul înregistrărilor de întâlniri",
                      .ru = "Выберите папку записей встреч",
                      .tr = "Toplantı kayıtları klasörünü seçin",
                      .uk = "Виберіть теку записів зустрічей",
                      .zh = "选择会议录制目录"});
  return tr.text();
}

// A bare name without a verb, suitable as a title. It concerns writing messages, while
// textMessageFont() concerns the font in which they are shown.
const QString& messageEditor() {
  static const Tr tr({.de = "Nachrichteneditor",
                      .en = "Message Editor",
                      .es = "Editor de mensajes",
                      .fr = "Éditeur de messages",
                      .hu = "Üzenetszerkesztő",
                      .ro = "Editor de mesaje",
                      .ru = "Редактор сообщений",
                      .tr = "Mesaj Düzenleyici",
                      .uk = "Редактор повідомлень",
                      .zh = "消息编辑器"});
  return tr.text();
}

// The key name follows the habit of each language: Spanish "Intro", French "Entrée" and German
// "Eingabetaste", while Hungarian, Romanian, Russian, Turkish and Ukrainian keep "Enter". Another
// text that mentions the key should use the same name.
const QString& theEnterKeyBehavior() {
  static const Tr tr({.de = "Verhalten der Eingabetaste",
                      .en = "The Enter Key Behavior",
                      .es = "Comportamiento de la tecla Intro",
                      .fr = "Comportement de la touche Entrée",
                      .hu = "Az Enter billentyű viselkedése",
                      .ro = "Comportamentul tastei Enter",
                      .ru = "Поведение клавиши Enter",
                      .tr = "Enter Tuşu Davranışı",
                      .uk = "Поведінка клавіші Enter",
                      .zh = "回车键行为"});
  return tr.text();
}

// Written in the first person, as are the away texts below. Texts added to this run should keep
// that voice, so that "my" and "me" always refer to the user.
const QString& myPresenceStatus() {
  static const Tr tr({.de = "Mein Anwesenheitsstatus",
                      .en = "My Presence Status",
                      .es = "Mi estado de presencia",
                      .fr = "Mon statut de présence",
                      .hu = "Saját jelenléti állapot",
                      .ro = "Starea mea de prezență",
                      .ru = "Мой статус присутствия",
                      .tr = "Varlık Durumum",
                      .uk = "Мій статус присутності",
                      .zh = "我的在线状态"});
  return tr.text();
}

const QString& inactiveFor() {
  static const Tr tr({.de = "Als abwesend zeigen, wenn ich inaktiv bin seit",
                      .en = "Show me as Away when I am inactive for",
                      .es = "Mostrarme como ausente si estoy inactivo durante",
                      .fr = "M'afficher absent après une inactivité de",
                      .hu = "Távollévőként jelenjek meg, ha inaktív vagyok",
                      .ro = "Arată-mă ca Absent când sunt inactiv timp de",
                      .ru = "Показывать «Нет на месте» при бездействии",
                      .tr = "Şu süre etkin olmadığımda beni Uzakta göster:",
                      .uk = "Показувати «Відсутній» після бездіяльності",
                      .zh = "在以下时间内无操作时显示为离开："});
  return tr.text();
}

// A unit to put after a number. There is one fixed form for each language, so the number does not
// change the word: 1 and 10 are both followed by "minutes". English and French happen to be equal.
const QString& minutes() {
  static const Tr tr({.de = "Minuten",
                      .en = "minutes",
                      .es = "minutos",
                      .fr = "minutes",
                      .hu = "perc",
                      .ro = "minute",
                      .ru = "минут",
                      .tr = "dakika",
                      .uk = "хвилин",
                      .zh = "分钟"});
  return tr.text();
}

// Uses the same name for the away state as inactiveFor() and awayWhenLocked(). Russian and
// Ukrainian set that name in quotation marks, so it reads as a state and not as part of the
// sentence.
const QString& awayWhenScreensaver() {
  static const Tr tr({.de = "Als abwesend zeigen, wenn der Bildschirmschoner läuft",
                      .en = "Show me as Away when screensaver is active",
                      .es = "Mostrarme como ausente cuando el salvapantallas esté activo",
                      .fr = "M'afficher absent quand l'économiseur d'écran est actif",
                      .hu = "Távollévőként jelenjek meg, ha a képernyővédő fut",
                      .ro = "Arată-mă ca Absent când protectorul de ecran este activ",
                      .ru = "Показывать «Нет на месте» при заставке",
                      .tr = "Ekran koruyucu etkinken beni Uzakta göster",
                      .uk = "Показувати «Відсутній» під час заставки",
                      .zh = "屏幕保护程序运行时显示为离开"});
  return tr.text();
}

// A complete sentence like awayWhenScreensaver(), so nothing is to be added after it. Only the
// condition differs between the two, which lets them stand below each other as independent
// choices.
const QString& awayWhenLocked() {
  static const Tr tr({.de = "Als abwesend zeigen, wenn mein Computer gesperrt ist",
                      .en = "Show me as Away when my computer is locked",
                      .es = "Mostrarme como ausente cuando el equipo esté bloqueado",
                      .fr = "M'afficher absent quand mon ordinateur est verrouillé",
                      .hu = "Távollévőként jelenjek meg, ha a számítógép zárolva van",
                      .ro = "Arată-mă ca Absent când calculatorul este blocat",
                      .ru = "Показывать «Нет на месте» при блокировке компьютера",
                      .tr = "Bilgisayarım kilitliyken beni Uzakta göster",
                      .uk = "Показувати «Відсутній», коли комп'ютер заблоковано",
                      .zh = "计算机锁定时显示为离开"});
  return tr.text();
}

// A title for the texts on camera pictures that follow. It is distinct from myPresenceStatus(),
// which heads the texts on being shown as away.
const QString& livePresence() {
  static const Tr tr({.de = "Live-Anwesenheit",
                      .en = "Live Presence",
                      .es = "Presencia en vivo",
                      .fr = "Présence en direct",
                      .hu = "Élő jelenlét",
                      .ro = "Prezență live",
                      .ru = "Живое присутствие",
                      .tr = "Canlı Varlık",
                      .uk = "Жива присутність",
                      .zh = "实时在线"});
  return tr.text();
}

// Tells the user plainly that pictures from the camera become the user picture, which others may
// see. Keep both halves, the camera and the user picture, when the text is shortened.
const QString& usePeriodicCameraShots() {
  static const Tr tr({.de = "Regelmäßige Kamerabilder als mein Benutzerbild verwenden",
                      .en = "Use periodic camera shots for my user picture",
                      .es = "Usar fotos periódicas de la cámara como mi imagen de usuario",
                      .fr = "Utiliser des clichés réguliers de la caméra comme photo de profil",
                      .hu = "Rendszeres kamerafelvételek használata felhasználói képként",
                      .ro = "Folosește cadre periodice de la cameră ca imagine de utilizator",
                      .ru = "Использовать периодические снимки камеры как моё фото",
                      .tr = "Kullanıcı resmim için düzenli kamera çekimleri kullan",
                      .uk = "Використовувати періодичні знімки камери як моє фото",
                      .zh = "使用定期摄像头快照作为我的头像"});
  return tr.text();
}

// An open phrase to be followed by an amount, as in "every 30 seconds". French "toutes les" needs
// a feminine plural unit, which "secondes" is. Hungarian and Turkish end with a colon because
// their grammar puts the amount elsewhere.
const QString& takeNewCameraShotEvery() {
  static const Tr tr({.de = "Neues Kamerabild alle",
                      .en = "Take new camera shot every",
                      .es = "Tomar una nueva foto cada",
                      .fr = "Prendre un nouveau cliché toutes les",
                      .hu = "Új kamerafelvétel ennyi időnként:",
                      .ro = "Fă un cadru nou la fiecare",
                      .ru = "Делать новый снимок каждые",
                      .tr = "Yeni kamera çekimi sıklığı:",
                      .uk = "Робити новий знімок кожні",
                      .zh = "每隔以下时间拍摄新快照"});
  return tr.text();
}

// A unit in one fixed form, used like minutes(). Russian and Ukrainian have the same spelling, so
// the two equal entries are both correct.
const QString& seconds() {
  static const Tr tr({.de = "Sekunden",
                      .en = "seconds",
                      .es = "segundos",
                      .fr = "secondes",
                      .hu = "másodperc",
                      .ro = "secunde",
                      .ru = "секунд",
                      .tr = "saniye",
                      .uk = "секунд",
                      .zh = "秒"});
  return tr.text();
}

// Several languages, among them Spanish, French and Russian, say only "photo" or "shot" without
// the camera. The text therefore relies on standing near usePeriodicCameraShots(), which names the
// camera in all ten.
const QString& cameraShotResolution() {
  static const Tr tr({.de = "Auflösung des Kamerabilds",
                      .en = "Camera shot resolution",
                      .es = "Resolución de la foto",
                      .fr = "Résolution du cliché",
                      .hu = "Kamerafelvétel felbontása",
                      .ro = "Rezoluția cadrului",
                      .ru = "Разрешение снимка",
                      .tr = "Kamera çekimi çözünürlüğü",
                      .uk = "Роздільність знімка",
                      .zh = "快照分辨率"});
  return tr.text();
}

// A plural that covers devices for playing as well as recording sound. Use a narrower text where
// only one of the two is meant.
const QString& audioDevices() {
  static const Tr tr({.de = "Audiogeräte",
                      .en = "Audio Devices",
                      .es = "Dispositivos de audio",
                      .fr = "Périphériques audio",
                      .hu = "Hangeszközök",
                      .ro = "Dispozitive audio",
                      .ru = "Аудиоустройства",
                      .tr = "Ses Aygıtları",
                      .uk = "Аудіопристрої",
                      .zh = "音频设备"});
  return tr.text();
}

// A singular, unlike audioDevices(). German, Hungarian and Turkish all write "Kamera", and Russian
// and Ukrainian also agree with each other, so equal entries here are no sign of a forgotten
// translation.
const QString& camera() {
  static const Tr tr({.de = "Kamera",
                      .en = "Camera",
                      .es = "Cámara",
                      .fr = "Caméra",
                      .hu = "Kamera",
                      .ro = "Cameră",
                      .ru = "Камера",
                      .tr = "Kamera",
                      .uk = "Камера",
                      .zh = "摄像头"});
  return tr.text();
}

}  // namespace Msg
}  // namespace options_dialog_impl
