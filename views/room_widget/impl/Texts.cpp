/*
 * Supplies the room view's user-visible strings in ten languages, one function per string. Each
 * function builds its Tr table on the first call, keeps it in a function-local static, which C++
 * initialises once even with several threads, and asks it for the text again on every call, so no
 * choice of language is stored here. Some strings are complete labels, some carry a %1 that the
 * caller fills with QString::arg, and some are pieces to be joined to other text, so that spaces
 * and punctuation at their ends matter.
 */
#include "views/room_widget/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace room_widget_impl::texts {

// German and English share the same word here, and the other languages have their own.
const QString& messenger() {
  // The table must stay static: the function returns a reference, and one into a local object
  // would dangle as soon as the function returned. The designated initialisers have to keep the
  // order in which the fields are declared, or the code does not compile.
  static const Tr tr({.de = "Messenger",
                      .en = "Messenger",
                      .es = "Mensajero",
                      .fr = "Messagerie",
                      .hu = "Üzenetküldő",
                      .ro = "Mesagerie",
                      .ru = "Сообщения",
                      .tr = "Mesajlaşma",
                      .uk = "Повідомлення",
                      .zh = "消息"});
  return tr.text();
}

// An ending for a name that the caller puts in front, as there is no %1: "Guest" gives "Guest's
// Screen" in English and "Guest - Bildschirm" in German. The leading space belongs to the text:
// eight languages need it, while English and Chinese join directly. Trimming the string or adding
// a space outside would break one group or the other.
const QString& possessiveScreen() {
  static const Tr tr({.de = " - Bildschirm",
                      .en = "'s Screen",
                      .es = " - pantalla",
                      .fr = " - écran",
                      .hu = " képernyője",
                      .ro = " - ecran",
                      .ru = " - экран",
                      .tr = " - ekran",
                      .uk = " - екран",
                      .zh = "的屏幕"});
  return tr.text();
}

// The bare name of the side bar, without a verb. It can't be used to build the two texts below: in
// Russian the first word changes its ending after "show" and "hide", and in German the verb comes
// last.
const QString& roomSidebar() {
  static const Tr tr({.de = "Raum-Seitenleiste",
                      .en = "Room Sidebar",
                      .es = "Barra lateral de la sala",
                      .fr = "Barre latérale du salon",
                      .hu = "Szoba oldalsáv",
                      .ro = "Bara laterală a camerei",
                      .ru = "Боковая панель комнаты",
                      .tr = "Oda kenar çubuğu",
                      .uk = "Бічна панель кімнати",
                      .zh = "房间侧边栏"});
  return tr.text();
}

// A full phrase for each language, because verb and noun can't be joined by rule. It differs from
// hideRoomSidebar() in the verb alone, so a change to the name of the side bar has to be made in
// both and in roomSidebar().
const QString& showRoomSidebar() {
  static const Tr tr({.de = "Raum-Seitenleiste anzeigen",
                      .en = "Show Room Sidebar",
                      .es = "Mostrar barra lateral de la sala",
                      .fr = "Afficher la barre latérale du salon",
                      .hu = "Szoba oldalsáv megjelenítése",
                      .ro = "Afișează bara laterală a camerei",
                      .ru = "Показать боковую панель комнаты",
                      .tr = "Oda kenar çubuğunu göster",
                      .uk = "Показати бічну панель кімнати",
                      .zh = "显示房间侧边栏"});
  return tr.text();
}

// The counterpart of showRoomSidebar(). The two describe opposite actions, so whoever shows one of
// them has to choose by the present state of the side bar and change the text when that state
// changes.
const QString& hideRoomSidebar() {
  static const Tr tr({.de = "Raum-Seitenleiste ausblenden",
                      .en = "Hide Room Sidebar",
                      .es = "Ocultar barra lateral de la sala",
                      .fr = "Masquer la barre latérale du salon",
                      .hu = "Szoba oldalsáv elrejtése",
                      .ro = "Ascunde bara laterală a camerei",
                      .ru = "Скрыть боковую панель комнаты",
                      .tr = "Oda kenar çubuğunu gizle",
                      .uk = "Сховати бічну панель кімнати",
                      .zh = "隐藏房间侧边栏"});
  return tr.text();
}

// All ten versions end in a space, since something is to follow: with "12" appended the English
// text reads "Discussion 12". Trimming the translations, as some translation tools do, would give
// "Discussion12".
const QString& discussionPrefix() {
  static const Tr tr({.de = "Diskussion ",
                      .en = "Discussion ",
                      .es = "Discusión ",
                      .fr = "Discussion ",
                      .hu = "Beszélgetés ",
                      .ro = "Discuție ",
                      .ru = "Обсуждение ",
                      .tr = "Tartışma ",
                      .uk = "Обговорення ",
                      .zh = "讨论 "});
  return tr.text();
}

// The title that RunExecutableConfirmationBox sets above its question. It is plain text without a
// place for the file name, which appears in fileIsExecutableQuestion() instead. The dash or colon
// between the halves follows the habits of each language.
const QString& openFileSecurityWarning() {
  static const Tr tr({.de = "Datei öffnen - Sicherheitswarnung",
                      .en = "Open File - Security Warning",
                      .es = "Abrir archivo: advertencia de seguridad",
                      .fr = "Ouvrir le fichier : avertissement de sécurité",
                      .hu = "Fájl megnyitása – biztonsági figyelmeztetés",
                      .ro = "Deschidere fișier – avertisment de securitate",
                      .ru = "Открытие файла — предупреждение безопасности",
                      .tr = "Dosya Aç - Güvenlik Uyarısı",
                      .uk = "Відкриття файлу — попередження безпеки",
                      .zh = "打开文件 - 安全警告"});
  return tr.text();
}

// The body of the confirmation box, written as rich text: the file name is set in bold, and the
// breaks at the end leave room before the buttons. The caller must escape the name before it fills
// %1, as RunExecutableConfirmationBox does, or characters such as < and & in a name would be read
// as markup.
const QString& fileIsExecutableQuestion() {
  // Adjacent literals are joined with nothing between them, so a piece that ends between two words
  // has to carry the space itself. Turkish puts the name first, which is why the sentence is
  // translated as a whole around %1. A translation without %1 would lose the name, and
  // QString::arg would only print a warning.
  static const Tr tr({.de = "Die Datei <b>%1</b> ist ausführbar. <br/><br/>Möchten Sie diese Datei "
                            "ausführen?<br/><br/>",
                      .en = "The file <b>%1</b> is executable. <br/><br/>Do you want to run this file?<br/><br/>",
                      .es = "El archivo <b>%1</b> es ejecutable. <br/><br/>¿Quiere ejecutar este archivo?<br/><br/>",
                      .fr = "Le fichier <b>%1</b> est exécutable. <br/><br/>Voulez-vous exécuter ce fichier "
                            "?<br/><br/>",
                      .hu = "A(z) <b>%1</b> fájl futtatható. <br/><br/>Futtatja ezt a fájlt?<br/><br/>",
                      .ro = "Fișierul <b>%1</b> este executabil. <br/><br/>Doriți să rulați acest fișier?<br/><br/>",
                      .ru = "Файл <b>%1</b> является исполняемым. <br/><br/>Запустить этот файл?<br/><br/>",
                      .tr = "<b>%1</b> dosyası çalıştırılabilir. <br/><br/>Bu dosyayı çalıştırmak istiyor "
                            "musunuz?<br/><br/>",
                      .uk = "Файл <b>%1</b> є виконуваним. <br/><br/>Запустити цей файл?<br/><br/>",
                      .zh = "文件 <b>%1</b> 是可执行文件。<br/><br/>是否运行此文件？<br/><br/>"});
  return tr.text();
}

}  // namespace room_widget_impl::texts

namespace room_widget_impl::texts {

// The label of ShareScreenAction, which passes it to its base class when the action is built. The
// action stays checkable under this one label, so the text names the act of sharing and not the
// present state; the check mark tells that.
const QString& shareScreen() {
  static const Tr tr({.de = "Bildschirm teilen",
                      .en = "Share Screen",
                      .es = "Compartir pantalla",
                      .fr = "Partager l'écran",
                      .hu = "Képernyő megosztása",
                      .ro = "Partajează ecranul",
                      .ru = "Показать экран",
                      .tr = "Ekranı paylaş",
                      .uk = "Показати екран",
                      .zh = "共享屏幕"});
  return tr.text();
}

// Used twice in the same message box, as its title and as the first line of its text, with a line
// break and the explanation after it. It therefore has to be a complete sentence that ends itself.
// It should stay free of tags: QMessageBox guesses the format of its text, and in rich text the
// line break would shrink to a space.
const QString& screenSharingAccessDenied() {
  static const Tr tr({.de = "Zugriff für Bildschirmfreigabe verweigert!",
                      .en = "Screen sharing access denied!",
                      .es = "¡Acceso para compartir pantalla denegado!",
                      .fr = "Accès au partage d'écran refusé !",
                      .hu = "A képernyőmegosztás hozzáférése megtagadva!",
                      .ro = "Accesul la partajarea ecranului a fost refuzat!",
                      .ru = "Доступ к показу экрана запрещён!",
                      .tr = "Ekran paylaşımı erişimi reddedildi!",
                      .uk = "Доступ до показу екрана заборонено!",
                      .zh = "屏幕共享访问被拒绝！"});
  return tr.text();
}

// Shown when remote control is missing, and also when screen recording is refused without a more
// exact reason. One text serves both cases, so it names both privacy settings. Someone who lacks
// only the second is still told about the first.
const QString& screenSharingAccessExplanation() {
  // The quoted names are those of macOS settings, so each translation should use the words that
  // the system itself shows in that language; otherwise the user looks for an entry that isn't
  // there. The quotation marks are escaped because they stand inside a literal.
  static const Tr tr({.de = "Um die Bildschirmfreigabe zu aktivieren, fügen Sie die Anwendung Quelda in den "
                            "Datenschutzeinstellungen \"Bildschirmaufnahme\" und \"Bedienungshilfen\" hinzu oder "
                            "aktivieren Sie sie dort, und starten Sie die Anwendung neu.",
                      .en = "To enable screen sharing add or check Quelda application in \"Screen Recording\" and "
                            "\"Accessibility\" privacy settings and restart application.",
                      .es = "Para activar la compartición de pantalla, añada o marque la aplicación Quelda en los "
                            "ajustes de privacidad \"Grabación de pantalla\" y \"Accesibilidad\" y reinicie la "
                            "aplicación.",
                      .fr = "Pour activer le partage d'écran, ajoutez ou cochez l'application Quelda dans les "
                            "réglages de confidentialité \"Enregistrement de l'écran\" et \"Accessibilité\", puis "
                            "redémarrez l'application.",
                      .hu = "A képernyőmegosztás engedélyezéséhez adja hozzá vagy jelölje be a Quelda alkalmazást a "
                            "\"Képernyőfelvétel\" és a \"Kisegítő lehetőségek\" adatvédelmi beállításokban, majd "
                            "indítsa újra az alkalmazást.",
                      .ro = "Pentru a activa partajarea ecranului, adăugați sau bifați aplicația Quelda în setările "
                            "de confidențialitate \"Înregistrare ecran\" și \"Accesibilitate\" și reporniți "
                            "aplicația.",
                      .ru = "Чтобы включить показ экрана, добавьте приложение Quelda или отметьте его в разделах "
                            "\"Запись экрана\" и \"Универсальный доступ\" настроек конфиденциальности и "
                            "перезапустите приложение.",
                      .tr = "Ekran paylaşımını etkinleştirmek için Quelda uygulamasını \"Ekran Kaydı\" ve "
                            "\"Erişilebilirlik\" gizlilik ayarlarına ekleyin veya orada işaretleyin ve uygulamayı "
                            "yeniden başlatın.",
                      .uk = "Щоб увімкнути показ екрана, додайте застосунок Quelda або позначте його в розділах "
                            "\"Запис екрана\" та \"Універсальний доступ\" налаштувань конфіденційності й "
                            "перезапустіть застосунок.",
                      .zh = "要启用屏幕共享，请在\"屏幕录制\"和\"辅助功能\"隐私设置中添加或勾选 Quelda 应用程序，"
                            "然后重新启动应用程序。"});
  return tr.text();
}

// Chosen for ScreenCaptureDenial::NoXServer. DISPLAY is the environment variable from which X
// clients learn which server to connect to. Its name stays untranslated in all ten versions,
// because the user has to find it under exactly that name.
const QString& screenSharingNeedsXServer() {
  // The advice is to start the application from the desktop session, not just to try again: a
  // process receives its environment when it starts, so a DISPLAY set later elsewhere does not
  // reach one that is already running.
  static const Tr tr({.de = "Für die Bildschirmfreigabe ist kein X-Server erreichbar: Die Anzeige (DISPLAY) ist nicht "
                            "gesetzt oder antwortet nicht. Starten Sie die Anwendung in Ihrer Desktop-Sitzung und "
                            "versuchen Sie es erneut.",
                      .en = "No X server can be reached to share the screen: the display (DISPLAY) is not set or "
                            "does not answer. Start the application in your desktop session and try again.",
                      .es = "No se puede acceder a ningún servidor X para compartir la pantalla: la pantalla "
                            "(DISPLAY) no está definida o no responde. Inicie la aplicación en su sesión de "
                            "escritorio e inténtelo de nuevo.",
                      .fr = "Aucun serveur X n'est joignable pour partager l'écran : l'affichage (DISPLAY) n'est "
                            "pas défini ou ne répond pas. Lancez l'application dans votre session de bureau et "
                            "réessayez.",
                      .hu = "A képernyő megosztásához nem érhető el X-kiszolgáló: a kijelző (DISPLAY) nincs "
                            "beállítva, vagy nem válaszol. Indítsa el az alkalmazást az asztali munkamenetében, és "
                            "próbálja újra.",
                      .ro = "Niciun server X nu poate fi accesat pentru partajarea ecranului: afișajul (DISPLAY) nu "
                            "este setat sau nu răspunde. Porniți aplicația în sesiunea dvs. de desktop și încercați "
                            "din nou.",
                      .ru = "Для показа экрана недоступен X-сервер: дисплей (DISPLAY) не задан или не отвечает. "
                            "Запустите приложение в своём сеансе рабочего стола и повторите попытку.",
                      .tr = "Ekranı paylaşmak için hiçbir X sunucusuna ulaşılamıyor: ekran (DISPLAY) ayarlanmamış "
                            "veya yanıt vermiyor. Uygulamayı masaüstü oturumunuzda başlatıp yeniden deneyin.",
                      .uk = "Для показу екрана недоступний X-сервер: дисплей (DISPLAY) не задано або він не "
                            "відповідає. Запустіть застосунок у своєму сеансі робочого столу й спробуйте ще раз.",
                      .zh = "无法连接到用于共享屏幕的 X 服务器：未设置显示（DISPLAY）或显示没有响应。"
                            "请在您的桌面会话中启动应用程序，然后重试。"});
  return tr.text();
}

// Chosen for ScreenCaptureDenial::NoScreenCastPortal. Wayland gives ordinary clients no way to
// read the whole screen themselves; they ask the desktop portal, which needs a back end suited to
// the desktop. Hence the two ways out in the text: install the portal with that back end, or use
// an X11 session.
const QString& screenSharingNeedsScreenCastPortal() {
  // The name xdg-desktop-portal must stay as it is in every language, since it is what the user
  // has to look for among the packages.
  static const Tr tr({.de = "Dieser Wayland-Desktop lässt keine Anwendung den Bildschirm teilen: Er bietet kein Portal "
                            "für Bildschirmübertragungen. Installieren Sie xdg-desktop-portal mit dem Backend Ihres "
                            "Desktops oder melden Sie sich in einer X11-Sitzung an, und starten Sie die Anwendung neu.",
                      .en = "This Wayland desktop lets no application share the screen: it offers no screen cast "
                            "portal. Install xdg-desktop-portal with the back end of your desktop, or log in to an "
                            "X11 session, and restart the application.",
                      .es = "Este escritorio Wayland no permite a ninguna aplicación compartir la pantalla: no "
                            "ofrece ningún portal de transmisión de pantalla. Instale xdg-desktop-portal con el "
                            "componente de su escritorio o inicie una sesión X11, y reinicie la aplicación.",
                      .fr = "Ce bureau Wayland ne permet à aucune application de partager l'écran : il n'offre "
                            "aucun portail de diffusion d'écran. Installez xdg-desktop-portal avec le module de "
                            "votre bureau ou ouvrez une session X11, puis redémarrez l'application.",
                      .hu = "Ez a Wayland-asztal egyetlen alkalmazásnak sem engedi a képernyő megosztását: nem kínál "
                            "képernyő-közvetítési portált. Telepítse az xdg-desktop-portal csomagot az asztalának "
                            "megfelelő háttérprogrammal, vagy jelentkezzen be X11-munkamenetbe, majd indítsa újra az "
                            "alkalmazást.",
                      .ro = "Acest desktop Wayland nu permite niciunei aplicații să partajeze ecranul: nu oferă "
                            "niciun portal de difuzare a ecranului. Instalați xdg-desktop-portal cu componenta "
                            "desktopului dvs. sau autentificați-vă într-o sesiune X11 și reporniți aplicația.",
                      .ru = "Этот рабочий стол Wayland не позволяет приложениям показывать экран: в нём нет портала "
                            "трансляции экрана. Установите xdg-desktop-portal с модулем для своего рабочего стола "
                            "или войдите в сеанс X11 и перезапустите приложение.",
                      .tr = "Bu Wayland masaüstü hiçbir uygulamanın ekranı paylaşmasına izin vermiyor: ekran yayını "
                            "portalı sunmuyor. Masaüstünüzün arka ucuyla birlikte xdg-desktop-portal paketini kurun "
                            "veya bir X11 oturumunda oturum açın ve uygulamayı yeniden başlatın.",
                      .uk = "Цей робочий стіл Wayland не дозволяє застосункам показувати екран: у ньому немає "
                            "порталу трансляції екрана. Установіть xdg-desktop-portal з модулем для свого робочого "
                            "столу або увійдіть у сеанс X11 і перезапустіть застосунок.",
                      .zh = "此 Wayland 桌面不允许任何应用程序共享屏幕：它没有提供屏幕投射门户。"
                            "请安装 xdg-desktop-portal 及适用于您桌面的后端，或登录 X11 会话，然后重新启动应用程序。"});
  return tr.text();
}

// The caller fills %1 with the room: "Lobby" gives "Recorded in room Lobby". The marker stands
// last in most versions, but first in Turkish and inside the sentence in Hungarian, so the room
// can't simply be appended. The Hungarian article is written as a(z) because its form depends on
// the sound that follows, which isn't known beforehand.
const QString& recordedInRoom() {
  static const Tr tr({.de = "Aufgezeichnet im Raum %1",
                      .en = "Recorded in room %1",
                      .es = "Grabado en la sala %1",
                      .fr = "Enregistré dans le salon %1",
                      .hu = "Rögzítve a(z) %1 szobában",
                      .ro = "Înregistrat în camera %1",
                      .ru = "Записано в комнате %1",
                      .tr = "%1 odasında kaydedildi",
                      .uk = "Записано в кімнаті %1",
                      .zh = "录制于房间 %1"});
  return tr.text();
}

// Stops just before the file and has no %1, so the file has to be shown after it. The Hungarian
// and Turkish versions point ahead to it with a word for "this" or "that". Unlike
// discussionPrefix() it ends without a space, so text joined on the same line needs its own
// separator.
const QString& meetingWasRecordedToFile() {
  static const Tr tr({.de = "Die Besprechung wurde aufgezeichnet in die Datei",
                      .en = "The meeting was recorded to the file",
                      .es = "La reunión se grabó en el archivo",
                      .fr = "La réunion a été enregistrée dans le fichier",
                      .hu = "Az értekezlet felvétele ebbe a fájlba került",
                      .ro = "Întâlnirea a fost înregistrată în fișierul",
                      .ru = "Встреча записана в файл",
                      .tr = "Toplantı şu dosyaya kaydedildi",
                      .uk = "Зустріч записано у файл",
                      .zh = "会议已录制到文件"});
  return tr.text();
}

// Names the act and no particular room, and so holds before a room has been chosen. The sentence
// that does name the target is meetingRecordingWillBeSentToRoom().
const QString& sendToRoom() {
  static const Tr tr({.de = "An Raum senden",
                      .en = "Send to room",
                      .es = "Enviar a la sala",
                      .fr = "Envoyer au salon",
                      .hu = "Küldés szobába",
                      .ro = "Trimite în cameră",
                      .ru = "Отправить в комнату",
                      .tr = "Odaya gönder",
                      .uk = "Надіслати в кімнату",
                      .zh = "发送到房间"});
  return tr.text();
}

// Describes a room by its part in the recording instead of by its name, so there is no %1 to fill.
// It is worded as a noun phrase to match otherRoom().
const QString& recordedRoom() {
  static const Tr tr({.de = "Aufgezeichneter Raum",
                      .en = "Recorded room",
                      .es = "Sala grabada",
                      .fr = "Salon enregistré",
                      .hu = "Rögzített szoba",
                      .ro = "Camera înregistrată",
                      .ru = "Записанная комната",
                      .tr = "Kaydedilen oda",
                      .uk = "Записана кімната",
                      .zh = "录制的房间"});
  return tr.text();
}

// The counterpart of recordedRoom() in the same form. The two are best changed together, as
// "other" has a meaning only next to the room it is set against.
const QString& otherRoom() {
  static const Tr tr({.de = "Anderer Raum",
                      .en = "Other room",
                      .es = "Otra sala",
                      .fr = "Autre salon",
                      .hu = "Másik szoba",
                      .ro = "Altă cameră",
                      .ru = "Другая комната",
                      .tr = "Başka oda",
                      .uk = "Інша кімната",
                      .zh = "其他房间"});
  return tr.text();
}

// Speaks of the default player and names no program, because which one opens is decided by the
// user's system and isn't known to this text.
const QString& openWithDefaultPlayer() {
  static const Tr tr({.de = "Mit Standardplayer öffnen",
                      .en = "Open with default player",
                      .es = "Abrir con el reproductor predeterminado",
                      .fr = "Ouvrir avec le lecteur par défaut",
                      .hu = "Megnyitás az alapértelmezett lejátszóval",
                      .ro = "Deschide cu playerul implicit",
                      .ru = "Открыть в проигрывателе по умолчанию",
                      .tr = "Varsayılan oynatıcıyla aç",
                      .uk = "Відкрити у програвачі за замовчуванням",
                      .zh = "用默认播放器打开"});
  return tr.text();
}

// Says "folder" and not the name of a file manager, so the same text fits each platform on which
// the application runs.
const QString& showInFolder() {
  static const Tr tr({.de = "Im Ordner anzeigen",
                      .en = "Show in folder",
                      .es = "Mostrar en la carpeta",
                      .fr = "Afficher dans le dossier",
                      .hu = "Megjelenítés mappában",
                      .ro = "Arată în dosar",
                      .ru = "Показать в папке",
                      .tr = "Klasörde göster",
                      .uk = "Показати в теці",
                      .zh = "在文件夹中显示"});
  return tr.text();
}

// Only the English version differs from deleteRecording(), with "record" for "recording"; the
// other nine are the same strings. A correction to one of those nine belongs in both functions, or
// the same act will go by two names.
const QString& deleteRecord() {
  static const Tr tr({.de = "Aufzeichnung löschen",
                      .en = "Delete record",
                      .es = "Eliminar grabación",
                      .fr = "Supprimer l'enregistrement",
                      .hu = "Felvétel törlése",
                      .ro = "Șterge înregistrarea",
                      .ru = "Удалить запись",
                      .tr = "Kaydı sil",
                      .uk = "Видалити запис",
                      .zh = "删除录制"});
  return tr.text();
}

// The bare word, the same in English and Spanish. It tells the user nothing about the cause, so it
// needs a message beside it, such as meetingRecordingFileNotFound().
const QString& error() {
  static const Tr tr({.de = "Fehler",
                      .en = "Error",
                      .es = "Error",
                      .fr = "Erreur",
                      .hu = "Hiba",
                      .ro = "Eroare",
                      .ru = "Ошибка",
                      .tr = "Hata",
                      .uk = "Помилка",
                      .zh = "错误"});
  return tr.text();
}

// A message for a recording that is no longer where it was written. It carries neither the path
// nor a final full stop; a caller that wants to show which file is meant has to add the path
// itself.
const QString& meetingRecordingFileNotFound() {
  static const Tr tr({.de = "Aufzeichnungsdatei der Besprechung nicht gefunden",
                      .en = "Meeting recording file not found",
                      .es = "No se encontró el archivo de grabación de la reunión",
                      .fr = "Fichier d'enregistrement de la réunion introuvable",
                      .hu = "Az értekezlet felvételfájlja nem található",
                      .ro = "Fișierul înregistrării întâlnirii nu a fost găsit",
                      .ru = "Файл записи встречи не найден",
                      .tr = "Toplantı kayıt dosyası bulunamadı",
                      .uk = "Файл запису зустрічі не знайдено",
                      .zh = "未找到会议录制文件"});
  return tr.text();
}

// Russian, Ukrainian and Turkish address the user here with a polite request, whereas their
// versions of sendToRoom() are plain labels. The text thus reads as a prompt to choose, and would
// look out of place as the name of a command.
const QString& selectRoom() {
  static const Tr tr({.de = "Raum auswählen",
                      .en = "Select room",
                      .es = "Seleccionar sala",
                      .fr = "Choisir un salon",
                      .hu = "Szoba kiválasztása",
                      .ro = "Selectează camera",
                      .ru = "Выберите комнату",
                      .tr = "Oda seçin",
                      .uk = "Виберіть кімнату",
                      .zh = "选择房间"});
  return tr.text();
}

// The short form without a room. The room appears in meetingRecordingWillBeSentToRoom(), so the
// two complete each other when shown together as heading and sentence.
const QString& sendRecording() {
  static const Tr tr({.de = "Aufzeichnung senden",
                      .en = "Send recording",
                      .es = "Enviar grabación",
                      .fr = "Envoyer l'enregistrement",
                      .hu = "Felvétel küldése",
                      .ro = "Trimite înregistrarea",
                      .ru = "Отправить запись",
                      .tr = "Kaydı gönder",
                      .uk = "Надіслати запис",
                      .zh = "发送录制"});
  return tr.text();
}

// Announces what is about to happen, so it fits before the sending and not after it. %1 takes the
// room: "Lobby" gives "Meeting recording will be sent to room Lobby".
const QString& meetingRecordingWillBeSentToRoom() {
  // Some languages go on after the room, as German does with its verb, so %1 must stay inside the
  // sentence. QString::arg inserts the name as it is; where the result is shown as rich text, the
  // name has to be escaped first, as is done for fileIsExecutableQuestion().
  static const Tr tr({.de = "Die Besprechungsaufzeichnung wird an den Raum %1 gesendet",
                      .en = "Meeting recording will be sent to room %1",
                      .es = "La grabación de la reunión se enviará a la sala %1",
                      .fr = "L'enregistrement de la réunion sera envoyé au salon %1",
                      .hu = "Az értekezlet felvétele a(z) %1 szobába kerül elküldésre",
                      .ro = "Înregistrarea întâlnirii va fi trimisă în camera %1",
                      .ru = "Запись встречи будет отправлена в комнату %1",
                      .tr = "Toplantı kaydı %1 odasına gönderilecek",
                      .uk = "Запис зустрічі буде надіслано в кімнату %1",
                      .zh = "会议录制将发送到房间 %1"});
  return tr.text();
}

// Matches sendRecording() in its wording, with the same noun in each language and another verb.
// For its relation to the near-identical deleteRecord(), see there.
const QString& deleteRecording() {
  static const Tr tr({.de = "Aufzeichnung löschen",
                      .en = "Delete recording",
                      .es = "Eliminar grabación",
                      .fr = "Supprimer l'enregistrement",
                      .hu = "Felvétel törlése",
                      .ro = "Șterge înregistrarea",
                      .ru = "Удалить запись",
                      .tr = "Kaydı sil",
                      .uk = "Видалити запис",
                      .zh = "删除录制"});
  return tr.text();
}

// Promises that the file is gone for good. The wording is true only for a deletion that can't be
// undone: if the file were moved to the system's trash instead, all ten versions would have to
// change. Like the sentence for sending, it is in the future tense and belongs before the act.
const QString& meetingRecordingWillBeDeleted() {
  static const Tr tr({.de = "Die Besprechungsaufzeichnung wird endgültig gelöscht",
                      .en = "Meeting recording will be permanently deleted",
                      .es = "La grabación de la reunión se eliminará de forma permanente",
                      .fr = "L'enregistrement de la réunion sera définitivement supprimé",
                      .hu = "Az értekezlet felvétele véglegesen törlődik",
                      .ro = "Înregistrarea întâlnirii va fi ștearsă definitiv",
                      .ru = "Запись встречи будет удалена безвозвратно",
                      .tr = "Toplantı kaydı kalıcı olarak silinecek",
                      .uk = "Запис зустрічі буде видалено назавжди",
                      .zh = "会议录制将被永久删除"});
  return tr.text();
}

}  // namespace room_widget_impl::texts
