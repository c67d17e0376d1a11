#include "views/options_dialog/impl/Msg.h"

#include <QStringList>

#include "core/internationalization/Tr.h"

namespace options_dialog_impl {
namespace Msg {

namespace {
// One "|"-separated text per language: German, English, Spanish, French, Hungarian, Romanian,
// Russian, Turkish, Ukrainian, Chinese.
Tr optionsDialogTr(const char* texts) {
  const QStringList parts = QString::fromUtf8(texts).split(QLatin1Char('|'));
  QMap<Tr::LanguageId, QString> map;
  const QList<Tr::LanguageId> ids = Tr::allLanguageIds();
  for (qsizetype i = 0; i < parts.size() && i < ids.size(); ++i) map.insert(ids.at(i), parts.at(i));
  return Tr(map);
}
}  // namespace

const QString& profileSpecificSettings() {
  static const Tr tr = optionsDialogTr("Profilspezifische Einstellungen|Profile-specific settings|Ajustes específicos del perfil|Réglages propres au profil|Profilhoz tartozó beállítások|Setări specifice profilului|Настройки профиля|Profile özel ayarlar|Налаштування профілю|配置文件专用设置");
  return tr.text();
}

const QString& commonSettingsToAllProfiles() {
  static const Tr tr = optionsDialogTr("Gemeinsame Einstellungen aller Profile|Common settings to all profiles|Ajustes comunes a todos los perfiles|Réglages communs à tous les profils|Minden profilra érvényes beállítások|Setări comune tuturor profilurilor|Общие настройки всех профилей|Tüm profiller için ortak ayarlar|Спільні налаштування всіх профілів|所有配置文件的通用设置");
  return tr.text();
}

const QString& queldaServerAddress() {
  static const Tr tr = optionsDialogTr("Quelda-Serveradresse|Quelda Server Address|Dirección del servidor Quelda|Adresse du serveur Quelda|Quelda-kiszolgáló címe|Adresa serverului Quelda|Адрес сервера Quelda|Quelda Sunucu Adresi|Адреса сервера Quelda|Quelda 服务器地址");
  return tr.text();
}

const QString& userAuthentication() {
  static const Tr tr = optionsDialogTr("Benutzerauthentifizierung|User Authentication|Autenticación de usuario|Authentification de l'utilisateur|Felhasználói hitelesítés|Autentificare utilizator|Аутентификация пользователя|Kullanıcı Kimlik Doğrulaması|Автентифікація користувача|用户认证");
  return tr.text();
}

const QString& otherOptions() {
  static const Tr tr = optionsDialogTr("Weitere Optionen|Other Options|Otras opciones|Autres options|Egyéb beállítások|Alte opțiuni|Другие параметры|Diğer Seçenekler|Інші параметри|其他选项");
  return tr.text();
}

const QString& automaticLogin() {
  static const Tr tr = optionsDialogTr("Automatisch anmelden|Automatic login|Inicio de sesión automático|Connexion automatique|Automatikus bejelentkezés|Autentificare automată|Автоматический вход|Otomatik giriş|Автоматичний вхід|自动登录");
  return tr.text();
}

const QString& proxySettings() {
  static const Tr tr = optionsDialogTr("Proxy-Einstellungen|Proxy Settings|Ajustes de proxy|Réglages du proxy|Proxy beállítások|Setări proxy|Настройки прокси|Proxy Ayarları|Налаштування проксі|代理设置");
  return tr.text();
}

const QString& useSocks5ProxyServer() {
  static const Tr tr = optionsDialogTr("SOCKS5-Proxyserver verwenden|Use SOCKS5 proxy server|Usar servidor proxy SOCKS5|Utiliser un serveur proxy SOCKS5|SOCKS5 proxykiszolgáló használata|Folosește server proxy SOCKS5|Использовать прокси-сервер SOCKS5|SOCKS5 proxy sunucusu kullan|Використовувати проксі-сервер SOCKS5|使用 SOCKS5 代理服务器");
  return tr.text();
}

const QString& proxyHost() {
  static const Tr tr = optionsDialogTr("Proxy-Host|Proxy Host|Host del proxy|Hôte du proxy|Proxy gazdagép|Gazdă proxy|Хост прокси|Proxy Sunucusu|Хост проксі|代理主机");
  return tr.text();
}

const QString& proxyPort() {
  static const Tr tr = optionsDialogTr("Proxy-Port|Proxy Port|Puerto del proxy|Port du proxy|Proxy port|Port proxy|Порт прокси|Proxy Bağlantı Noktası|Порт проксі|代理端口");
  return tr.text();
}

const QString& username() {
  static const Tr tr = optionsDialogTr("Benutzername|Username|Nombre de usuario|Nom d'utilisateur|Felhasználónév|Nume utilizator|Имя пользователя|Kullanıcı adı|Ім'я користувача|用户名");
  return tr.text();
}

const QString& proxyAddress() {
  static const Tr tr = optionsDialogTr("Proxy-Adresse|Proxy address|Dirección del proxy|Adresse du proxy|Proxy címe|Adresa proxy|Адрес прокси|Proxy adresi|Адреса проксі|代理地址");
  return tr.text();
}

const QString& proxyUserAuthentication() {
  static const Tr tr = optionsDialogTr("Proxy-Benutzerauthentifizierung|Proxy User Authentication|Autenticación de usuario del proxy|Authentification auprès du proxy|Proxy felhasználói hitelesítés|Autentificare utilizator proxy|Аутентификация на прокси|Proxy Kullanıcı Kimlik Doğrulaması|Автентифікація на проксі|代理用户认证");
  return tr.text();
}

const QString& proxyInfo() {
  static const Tr tr = optionsDialogTr("Mit dieser Einstellung wird der TCP- und UDP-Verkehr des Quelda Client über einen SOCKS5-Proxyserver geleitet. Warnung: Das Tor-Netzwerk unterstützt keinen UDP-Verkehr, ebenso wenig manche Proxyserver. Lassen Sie Benutzername und Passwort leer, wenn Ihr Proxyserver keine Anmeldung verlangt.|This setting allows Quelda Client TCP & UDP traffic to be directed through SOCKS5 Proxy server. Warning: Tor network doesn't support UDP traffic, neither do some Proxy servers. Leave fields Username & Password blank if your Proxy server doesn't require authorization.|Este ajuste dirige el tráfico TCP y UDP de Quelda Client a través de un servidor proxy SOCKS5. Advertencia: la red Tor no admite tráfico UDP, ni tampoco algunos servidores proxy. Deje en blanco Nombre de usuario y Contraseña si su servidor proxy no requiere autorización.|Ce réglage fait passer le trafic TCP et UDP de Quelda Client par un serveur proxy SOCKS5. Attention : le réseau Tor ne prend pas en charge le trafic UDP, pas plus que certains serveurs proxy. Laissez vides Nom d'utilisateur et Mot de passe si votre serveur proxy ne demande pas d'autorisation.|Ezzel a beállítással a Quelda Client TCP- és UDP-forgalma SOCKS5 proxykiszolgálón keresztül halad. Figyelem: a Tor hálózat és néhány proxykiszolgáló nem támogatja az UDP-forgalmat. Hagyja üresen a Felhasználónév és Jelszó mezőt, ha a proxykiszolgáló nem kér hitelesítést.|Această setare direcționează traficul TCP și UDP al Quelda Client printr-un server proxy SOCKS5. Atenție: rețeaua Tor nu acceptă trafic UDP, la fel ca unele servere proxy. Lăsați goale câmpurile Nume utilizator și Parolă dacă serverul proxy nu cere autorizare.|Эта настройка направляет трафик TCP и UDP Quelda Client через прокси-сервер SOCKS5. Внимание: сеть Tor не поддерживает трафик UDP, как и некоторые прокси-серверы. Оставьте поля Имя пользователя и Пароль пустыми, если прокси-сервер не требует авторизации.|Bu ayar Quelda Client TCP ve UDP trafiğini SOCKS5 proxy sunucusu üzerinden yönlendirir. Uyarı: Tor ağı ve bazı proxy sunucuları UDP trafiğini desteklemez. Proxy sunucunuz yetkilendirme gerektirmiyorsa Kullanıcı adı ve Parola alanlarını boş bırakın.|Це налаштування спрямовує трафік TCP і UDP Quelda Client через проксі-сервер SOCKS5. Увага: мережа Tor не підтримує трафік UDP, як і деякі проксі-сервери. Залиште поля Ім'я користувача і Пароль порожніми, якщо проксі-сервер не вимагає авторизації.|此设置让 Quelda Client 的 TCP 和 UDP 流量经由 SOCKS5 代理服务器。警告：Tor 网络以及部分代理服务器不支持 UDP 流量。如果代理服务器不需要授权，请将用户名和密码留空。");
  return tr.text();
}

const QString& general() {
  static const Tr tr = optionsDialogTr("Allgemein|General|General|Général|Általános|General|Общие|Genel|Загальні|常规");
  return tr.text();
}

const QString& systemTray() {
  static const Tr tr = optionsDialogTr("Infobereich|System Tray|Bandeja del sistema|Zone de notification|Értesítési terület|Zona de notificare|Системный трей|Sistem Tepsisi|Системний лоток|系统托盘");
  return tr.text();
}

const QString& icon() {
  static const Tr tr = optionsDialogTr("Symbol|Icon|Icono|Icône|Ikon|Pictogramă|Значок|Simgesi|Значок|图标");
  return tr.text();
}

const QString& minimizeOnClose() {
  static const Tr tr = optionsDialogTr("Hauptfenster beim Schließen in den Bereich %1 minimieren|Minimize the main window to %1 when I close it|Minimizar la ventana principal a %1 al cerrarla|Réduire la fenêtre principale dans %1 quand je la ferme|A főablak bezáráskor a(z) %1 területre kerüljön|Minimizează fereastra principală în %1 când o închid|Сворачивать главное окно в %1 при закрытии|Ana pencereyi kapattığımda %1 alanına küçült|Згортати головне вікно в %1 під час закриття|关闭主窗口时将其最小化到%1");
  return tr.text();
}

const QString& minimizeOnMinimize() {
  static const Tr tr = optionsDialogTr("Hauptfenster beim Minimieren in den Bereich %1 minimieren|Minimize the main window to %1 when I minimize it|Minimizar la ventana principal a %1 al minimizarla|Réduire la fenêtre principale dans %1 quand je la réduis|A főablak kis méretre állításkor a(z) %1 területre kerüljön|Minimizează fereastra principală în %1 când o minimizez|Сворачивать главное окно в %1 при сворачивании|Ana pencereyi küçülttüğümde %1 alanına küçült|Згортати головне вікно в %1 під час згортання|最小化主窗口时将其最小化到%1");
  return tr.text();
}

const QString& showUnread() {
  static const Tr tr = optionsDialogTr("Anzahl ungelesener Nachrichten am Symbol im Bereich %1 anzeigen|Show number of unread messages on %1 icon|Mostrar el número de mensajes no leídos en el icono de %1|Afficher le nombre de messages non lus sur l'icône de %1|Olvasatlan üzenetek számának mutatása a(z) %1 ikonon|Afișează numărul de mesaje necitite pe pictograma din %1|Показывать число непрочитанных сообщений на значке в %1|Okunmamış ileti sayısını %1 simgesinde göster|Показувати кількість непрочитаних повідомлень на значку в %1|在%1图标上显示未读消息数");
  return tr.text();
}

const QString& blinkUnread() {
  static const Tr tr = optionsDialogTr("Anzahl ungelesener Nachrichten am Symbol im Bereich %1 blinken lassen|Blink number of unread messages on %1 icon|Hacer parpadear el número de mensajes no leídos en el icono de %1|Faire clignoter le nombre de messages non lus sur l'icône de %1|Olvasatlan üzenetek számának villogtatása a(z) %1 ikonon|Clipește numărul de mesaje necitite pe pictograma din %1|Мигать числом непрочитанных сообщений на значке в %1|Okunmamış ileti sayısını %1 simgesinde yanıp söndür|Блимати кількістю непрочитаних повідомлень на значку в %1|在%1图标上闪烁未读消息数");
  return tr.text();
}

const QString& startWithSystem() {
  static const Tr tr = optionsDialogTr("Dieses Programm beim Start des Betriebssystems automatisch starten|Start this program automatically when the operating system starts|Iniciar este programa automáticamente al arrancar el sistema operativo|Lancer ce programme automatiquement au démarrage du système|A program automatikus indítása az operációs rendszerrel|Pornește automat acest program la pornirea sistemului de operare|Запускать программу автоматически при старте системы|İşletim sistemi başladığında bu programı otomatik başlat|Запускати програму автоматично під час старту системи|操作系统启动时自动启动本程序");
  return tr.text();
}

const QString& minimizeOnStartup() {
  static const Tr tr = optionsDialogTr("Beim Start in den Infobereich minimieren|Minimize to system tray on startup|Minimizar a la bandeja del sistema al iniciar|Réduire dans la zone de notification au démarrage|Indításkor kis méret az értesítési területre|Minimizează în zona de notificare la pornire|Сворачивать в трей при запуске|Başlangıçta sistem tepsisine küçült|Згортати в лоток під час запуску|启动时最小化到系统托盘");
  return tr.text();
}

const QString& showStatusBar() {
  static const Tr tr = optionsDialogTr("Statusleiste anzeigen|Show Status Bar|Mostrar la barra de estado|Afficher la barre d'état|Állapotsor megjelenítése|Afișează bara de stare|Показывать строку состояния|Durum Çubuğunu Göster|Показувати рядок стану|显示状态栏");
  return tr.text();
}

const QString& viewOptions() {
  static const Tr tr = optionsDialogTr("Ansichtsoptionen|View Options|Opciones de vista|Options d'affichage|Nézet beállításai|Opțiuni de vizualizare|Параметры вида|Görünüm Seçenekleri|Параметри вигляду|视图选项");
  return tr.text();
}

const QString& viewMode() {
  static const Tr tr = optionsDialogTr("Ansichtsmodus:|View mode:|Modo de vista:|Mode d'affichage :|Nézet mód:|Mod de vizualizare:|Режим вида:|Görünüm modu:|Режим вигляду:|视图模式：");
  return tr.text();
}

const QString& single() {
  static const Tr tr = optionsDialogTr("Einzeln|Single|Única|Simple|Egy|Simplu|Одиночный|Tekli|Одинарний|单一");
  return tr.text();
}

const QString& split() {
  static const Tr tr = optionsDialogTr("Geteilt|Split|Dividida|Partagé|Osztott|Împărțit|Разделённый|Bölünmüş|Розділений|分屏");
  return tr.text();
}

const QString& closeMinimizeBehavior() {
  static const Tr tr = optionsDialogTr("Verhalten beim Schließen / Minimieren|Close / Minimize Behavior|Comportamiento al cerrar / minimizar|Comportement à la fermeture / réduction|Bezárás / kis méret viselkedése|Comportament la închidere / minimizare|Поведение при закрытии / сворачивании|Kapatma / Küçültme Davranışı|Поведінка під час закриття / згортання|关闭 / 最小化行为");
  return tr.text();
}

const QString& startupOptions() {
  static const Tr tr = optionsDialogTr("Startoptionen|Startup Options|Opciones de inicio|Options de démarrage|Indítási beállítások|Opțiuni de pornire|Параметры запуска|Başlangıç Seçenekleri|Параметри запуску|启动选项");
  return tr.text();
}

const QString& fontsAndUiScale() {
  static const Tr tr = optionsDialogTr("Schriften & UI-Skalierung|Fonts & UI Scale|Fuentes y escala de la interfaz|Polices et échelle de l'interface|Betűk és felületméret|Fonturi și scalare UI|Шрифты и масштаб|Yazı Tipleri ve Arayüz Ölçeği|Шрифти і масштаб|字体和界面缩放");
  return tr.text();
}

const QString& textMessageFont() {
  static const Tr tr = optionsDialogTr("Schrift der Nachrichten|Text Message Font|Fuente de los mensajes|Police des messages|Üzenetek betűtípusa|Font mesaje|Шрифт сообщений|İleti Yazı Tipi|Шрифт повідомлень|消息字体");
  return tr.text();
}

const QString& monospacedFont() {
  static const Tr tr = optionsDialogTr("Festbreitenschrift|Monospaced Font|Fuente monoespaciada|Police à chasse fixe|Rögzített szélességű betű|Font monospațiat|Моноширинный шрифт|Eş Aralıklı Yazı Tipi|Моноширинний шрифт|等宽字体");
  return tr.text();
}

const QString& userInterfaceScale() {
  static const Tr tr = optionsDialogTr("Skalierung der Oberfläche|User Interface Scale|Escala de la interfaz|Échelle de l'interface|Felület mérete|Scalarea interfeței|Масштаб интерфейса|Arayüz Ölçeği|Масштаб інтерфейсу|界面缩放");
  return tr.text();
}

const QString& fontEngine() {
  static const Tr tr = optionsDialogTr("Schrift-Engine|Font Engine|Motor de fuentes|Moteur de polices|Betűmotor|Motor fonturi|Движок шрифтов|Yazı Tipi Motoru|Рушій шрифтів|字体引擎");
  return tr.text();
}

const QString& restartRequired() {
  static const Tr tr = optionsDialogTr("Ein Neustart der Anwendung ist erforderlich|Application restart is required to take effect|Es necesario reiniciar la aplicación para aplicar el cambio|Le redémarrage de l'application est nécessaire|A változás az alkalmazás újraindítása után lép életbe|Este necesară repornirea aplicației|Изменение вступит в силу после перезапуска|Etkili olması için uygulama yeniden başlatılmalı|Зміна набуде чинності після перезапуску|需要重启应用程序才能生效");
  return tr.text();
}

const QString& freeTypeTip() {
  static const Tr tr = optionsDialogTr("Standard-Engine für alle Systeme, unter Nicht-Unix-Systemen aber womöglich weniger ansehnlich|Default all-inclusive engine but may be visually unappealing for non-Unix users|Motor predeterminado para todos, aunque puede verse peor fuera de Unix|Moteur par défaut universel, parfois moins agréable hors Unix|Általános alapértelmezett motor, nem Unix rendszereken kevésbé szép lehet|Motor implicit universal, dar poate arăta mai puțin plăcut în afara Unix|Универсальный движок по умолчанию, вне Unix может выглядеть хуже|Varsayılan genel motor, Unix dışı kullanıcılar için görsel olarak zayıf olabilir|Універсальний рушій за замовчуванням, поза Unix може виглядати гірше|默认通用引擎，但在非 Unix 系统上可能不够美观");
  return tr.text();
}

const QString& direct2DTip() {
  static const Tr tr = optionsDialogTr("Standard-Engine für Windows, unterstützt aber womöglich nicht alle modernen Funktionen|Standard engine for Windows but may not support some modern features|Motor estándar de Windows, puede no admitir algunas funciones modernas|Moteur standard de Windows, sans certaines fonctions modernes|A Windows szabványos motorja, egyes modern funkciókat nem támogat|Motorul standard Windows, poate să nu suporte unele funcții moderne|Стандартный движок Windows, может не поддерживать новые возможности|Windows için standart motor, bazı modern özellikleri desteklemeyebilir|Стандартний рушій Windows, може не підтримувати нові можливості|Windows 标准引擎，可能不支持部分新功能");
  return tr.text();
}

const QString& diagnostics() {
  static const Tr tr = optionsDialogTr("Diagnose|Diagnostics|Diagnóstico|Diagnostic|Diagnosztika|Diagnosticare|Диагностика|Tanılama|Діагностика|诊断");
  return tr.text();
}

const QString& echoSettings() {
  static const Tr tr = optionsDialogTr("Echo-Einstellungen|Echo Settings|Ajustes de eco|Réglages d'écho|Visszhang beállítások|Setări ecou|Настройки эха|Yankı Ayarları|Налаштування луни|回声设置");
  return tr.text();
}

const QString& voiceEcho() {
  static const Tr tr = optionsDialogTr("Sprach-Echo|Voice Echo|Eco de voz|Écho vocal|Hang visszhang|Ecou voce|Эхо голоса|Ses Yankısı|Луна голосу|语音回声");
  return tr.text();
}

const QString& screenSharingEcho() {
  static const Tr tr = optionsDialogTr("Bildschirmfreigabe-Echo|Screen Sharing Echo|Eco de pantalla compartida|Écho du partage d'écran|Képernyőmegosztás visszhang|Ecou partajare ecran|Эхо демонстрации экрана|Ekran Paylaşımı Yankısı|Луна демонстрації екрана|屏幕共享回声");
  return tr.text();
}

const QString& videoEcho() {
  static const Tr tr = optionsDialogTr("Video-Echo|Video Echo|Eco de vídeo|Écho vidéo|Videó visszhang|Ecou video|Эхо видео|Video Yankısı|Луна відео|视频回声");
  return tr.text();
}

const QString& folders() {
  static const Tr tr = optionsDialogTr("Ordner|Folders|Carpetas|Dossiers|Mappák|Dosare|Папки|Klasörler|Теки|文件夹");
  return tr.text();
}

const QString& downloadDirectory() {
  static const Tr tr = optionsDialogTr("Download-Ordner|Download Directory|Carpeta de descargas|Dossier de téléchargement|Letöltési mappa|Dosar descărcări|Папка загрузок|İndirme Klasörü|Тека завантажень|下载目录");
  return tr.text();
}

const QString& meetingRecordsDirectory() {
  static const Tr tr = optionsDialogTr("Ordner der Besprechungsaufnahmen|Meeting Records Directory|Carpeta de grabaciones de reuniones|Dossier des enregistrements de réunions|Értekezletfelvételek mappája|Dosar înregistrări întâlniri|Папка записей встреч|Toplantı Kayıtları Klasörü|Тека записів зустрічей|会议录制目录");
  return tr.text();
}

const QString& selectDownloadDirectory() {
  static const Tr tr = optionsDialogTr("Download-Ordner wählen|Select download directory|Seleccionar carpeta de descargas|Choisir le dossier de téléchargement|Letöltési mappa kiválasztása|Selectați dosarul de descărcări|Выберите папку загрузок|İndirme klasörünü seçin|Виберіть теку завантажень|选择下载目录");
  return tr.text();
}

const QString& selectMeetingRecordsDirectory() {
  static const Tr tr = optionsDialogTr("Ordner der Besprechungsaufnahmen wählen|Select meeting records directory|Seleccionar carpeta de grabaciones de reuniones|Choisir le dossier des enregistrements de réunions|Értekezletfelvételek mappájának kiválasztása|Selectați dosarul înregistrărilor de întâlniri|Выберите папку записей встреч|Toplantı kayıtları klasörünü seçin|Виберіть теку записів зустрічей|选择会议录制目录");
  return tr.text();
}

const QString& messageEditor() {
  static const Tr tr = optionsDialogTr("Nachrichteneditor|Message Editor|Editor de mensajes|Éditeur de messages|Üzenetszerkesztő|Editor de mesaje|Редактор сообщений|İleti Düzenleyici|Редактор повідомлень|消息编辑器");
  return tr.text();
}

const QString& theEnterKeyBehavior() {
  static const Tr tr = optionsDialogTr("Verhalten der Eingabetaste|The Enter Key Behavior|Comportamiento de la tecla Intro|Comportement de la touche Entrée|Az Enter billentyű viselkedése|Comportamentul tastei Enter|Поведение клавиши Enter|Enter Tuşu Davranışı|Поведінка клавіші Enter|回车键行为");
  return tr.text();
}

const QString& myPresenceStatus() {
  static const Tr tr = optionsDialogTr("Mein Anwesenheitsstatus|My Presence Status|Mi estado de presencia|Mon statut de présence|Saját jelenléti állapot|Starea mea de prezență|Мой статус присутствия|Varlık Durumum|Мій статус присутності|我的在线状态");
  return tr.text();
}

const QString& inactiveFor() {
  static const Tr tr = optionsDialogTr("Als abwesend zeigen, wenn ich inaktiv bin seit|Show me as Away when I am inactive for|Mostrarme como ausente si estoy inactivo durante|M'afficher absent après une inactivité de|Távollévőként jelenjek meg, ha inaktív vagyok|Arată-mă ca Absent când sunt inactiv timp de|Показывать «Нет на месте» при бездействии|Şu süre etkin olmadığımda beni Uzakta göster:|Показувати «Відсутній» після бездіяльності|在以下时间内无操作时显示为离开：");
  return tr.text();
}

const QString& minutes() {
  static const Tr tr = optionsDialogTr("Minuten|minutes|minutos|minutes|perc|minute|минут|dakika|хвилин|分钟");
  return tr.text();
}

const QString& awayWhenScreensaver() {
  static const Tr tr = optionsDialogTr("Als abwesend zeigen, wenn der Bildschirmschoner läuft|Show me as Away when screensaver is active|Mostrarme como ausente cuando el salvapantallas esté activo|M'afficher absent quand l'économiseur d'écran est actif|Távollévőként jelenjek meg, ha a képernyővédő fut|Arată-mă ca Absent când protectorul de ecran este activ|Показывать «Нет на месте» при заставке|Ekran koruyucu etkinken beni Uzakta göster|Показувати «Відсутній» під час заставки|屏幕保护程序运行时显示为离开");
  return tr.text();
}

const QString& awayWhenLocked() {
  static const Tr tr = optionsDialogTr("Als abwesend zeigen, wenn mein Computer gesperrt ist|Show me as Away when my computer is locked|Mostrarme como ausente cuando el equipo esté bloqueado|M'afficher absent quand mon ordinateur est verrouillé|Távollévőként jelenjek meg, ha a számítógép zárolva van|Arată-mă ca Absent când calculatorul este blocat|Показывать «Нет на месте» при блокировке компьютера|Bilgisayarım kilitliyken beni Uzakta göster|Показувати «Відсутній», коли комп'ютер заблоковано|计算机锁定时显示为离开");
  return tr.text();
}

const QString& livePresence() {
  static const Tr tr = optionsDialogTr("Live-Anwesenheit|Live Presence|Presencia en vivo|Présence en direct|Élő jelenlét|Prezență live|Живое присутствие|Canlı Varlık|Жива присутність|实时在线");
  return tr.text();
}

const QString& usePeriodicCameraShots() {
  static const Tr tr = optionsDialogTr("Regelmäßige Kamerabilder als mein Benutzerbild verwenden|Use periodic camera shots for my user picture|Usar fotos periódicas de la cámara como mi imagen de usuario|Utiliser des clichés réguliers de la caméra comme photo de profil|Rendszeres kamerafelvételek használata felhasználói képként|Folosește cadre periodice de la cameră ca imagine de utilizator|Использовать периодические снимки камеры как моё фото|Kullanıcı resmim için düzenli kamera çekimleri kullan|Використовувати періодичні знімки камери як моє фото|使用定期摄像头快照作为我的头像");
  return tr.text();
}

const QString& takeNewCameraShotEvery() {
  static const Tr tr = optionsDialogTr("Neues Kamerabild alle|Take new camera shot every|Tomar una nueva foto cada|Prendre un nouveau cliché toutes les|Új kamerafelvétel ennyi időnként:|Fă un cadru nou la fiecare|Делать новый снимок каждые|Yeni kamera çekimi sıklığı:|Робити новий знімок кожні|每隔以下时间拍摄新快照");
  return tr.text();
}

const QString& seconds() {
  static const Tr tr = optionsDialogTr("Sekunden|seconds|segundos|secondes|másodperc|secunde|секунд|saniye|секунд|秒");
  return tr.text();
}

const QString& cameraShotResolution() {
  static const Tr tr = optionsDialogTr("Auflösung des Kamerabilds|Camera shot resolution|Resolución de la foto|Résolution du cliché|Kamerafelvétel felbontása|Rezoluția cadrului|Разрешение снимка|Kamera çekimi çözünürlüğü|Роздільність знімка|快照分辨率");
  return tr.text();
}

const QString& audioDevices() {
  static const Tr tr = optionsDialogTr("Audiogeräte|Audio Devices|Dispositivos de audio|Périphériques audio|Hangeszközök|Dispozitive audio|Аудиоустройства|Ses Aygıtları|Аудіопристрої|音频设备");
  return tr.text();
}

const QString& camera() {
  static const Tr tr = optionsDialogTr("Kamera|Camera|Cámara|Caméra|Kamera|Cameră|Камера|Kamera|Камера|摄像头");
  return tr.text();
}

}  // namespace Msg
}  // namespace options_dialog_impl
