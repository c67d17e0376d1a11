#include "views/room_widget/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace room_widget_impl::texts {

const QString& messenger() {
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

const QString& fileIsExecutableQuestion() {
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

const QString& screenSharingAccessExplanation() {
  static const Tr tr({.de = "Um den Bildschirm zu teilen, melden Sie sich in einer X11-Sitzung an (unter Wayland "
                            "dürfen Anwendungen den Bildschirm weder aufnehmen noch fernsteuern) und starten Sie "
                            "die Anwendung neu.",
                      .en = "To enable screen sharing log in to an X11 desktop session (on Wayland applications may "
                            "neither record the screen nor take remote control) and restart application.",
                      .es = "Para compartir la pantalla inicie una sesión de escritorio X11 (en Wayland las "
                            "aplicaciones no pueden grabar la pantalla ni controlarla a distancia) y reinicie la "
                            "aplicación.",
                      .fr = "Pour partager l'écran, ouvrez une session de bureau X11 (sous Wayland, les "
                            "applications ne peuvent ni enregistrer l'écran ni le contrôler à distance) et "
                            "redémarrez l'application.",
                      .hu = "A képernyő megosztásához jelentkezzen be X11 asztali munkamenetbe (Waylanden az "
                            "alkalmazások nem rögzíthetik és nem vezérelhetik távolról a képernyőt), majd indítsa "
                            "újra az alkalmazást.",
                      .ro = "Pentru a partaja ecranul, autentificați-vă într-o sesiune X11 (sub Wayland aplicațiile "
                            "nu pot înregistra ecranul și nici controla de la distanță) și reporniți aplicația.",
                      .ru = "Чтобы показывать экран, войдите в сеанс рабочего стола X11 (в Wayland приложения не "
                            "могут записывать экран и управлять им удалённо) и перезапустите приложение.",
                      .tr = "Ekran paylaşımı için bir X11 masaüstü oturumuna giriş yapın (Wayland'de uygulamalar "
                            "ekranı kaydedemez ve uzaktan denetleyemez) ve uygulamayı yeniden başlatın.",
                      .uk = "Щоб показувати екран, увійдіть у сеанс робочого столу X11 (у Wayland застосунки не "
                            "можуть записувати екран і керувати ним віддалено) і перезапустіть застосунок.",
                      .zh = "要共享屏幕，请登录 X11 桌面会话（在 Wayland 下应用程序无法录制屏幕或远程控制），然后重新启动应用程序。"});
  return tr.text();
}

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

const QString& meetingRecordingWillBeSentToRoom() {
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
