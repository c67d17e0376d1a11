#include "views/room_widget/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace room_widget_impl::texts {

const QString& messenger() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Messenger")},
      {Tr::English, QStringLiteral("Messenger")},
      {Tr::Spanish, QStringLiteral("Mensajero")},
      {Tr::French, QStringLiteral("Messagerie")},
      {Tr::Hungarian, QStringLiteral("Üzenetküldő")},
      {Tr::Romanian, QStringLiteral("Mesagerie")},
      {Tr::Russian, QStringLiteral("Сообщения")},
      {Tr::Turkish, QStringLiteral("Mesajlaşma")},
      {Tr::Ukrainian, QStringLiteral("Повідомлення")},
      {Tr::Chinese, QStringLiteral("消息")},
  });
  return tr.text();
}

const QString& possessiveScreen() {
  static const Tr tr({
      {Tr::German, QStringLiteral("s Bildschirm")},
      {Tr::English, QStringLiteral("'s Screen")},
      {Tr::Spanish, QStringLiteral(" - pantalla")},
      {Tr::French, QStringLiteral(" - écran")},
      {Tr::Hungarian, QStringLiteral(" képernyője")},
      {Tr::Romanian, QStringLiteral(" - ecran")},
      {Tr::Russian, QStringLiteral(" - экран")},
      {Tr::Turkish, QStringLiteral(" - ekran")},
      {Tr::Ukrainian, QStringLiteral(" - екран")},
      {Tr::Chinese, QStringLiteral("的屏幕")},
  });
  return tr.text();
}

const QString& roomSidebar() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Raum-Seitenleiste")},
      {Tr::English, QStringLiteral("Room Sidebar")},
      {Tr::Spanish, QStringLiteral("Barra lateral de la sala")},
      {Tr::French, QStringLiteral("Barre latérale du salon")},
      {Tr::Hungarian, QStringLiteral("Szoba oldalsáv")},
      {Tr::Romanian, QStringLiteral("Bara laterală a camerei")},
      {Tr::Russian, QStringLiteral("Боковая панель комнаты")},
      {Tr::Turkish, QStringLiteral("Oda kenar çubuğu")},
      {Tr::Ukrainian, QStringLiteral("Бічна панель кімнати")},
      {Tr::Chinese, QStringLiteral("房间侧边栏")},
  });
  return tr.text();
}

const QString& showRoomSidebar() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Raum-Seitenleiste anzeigen")},
      {Tr::English, QStringLiteral("Show Room Sidebar")},
      {Tr::Spanish, QStringLiteral("Mostrar barra lateral de la sala")},
      {Tr::French, QStringLiteral("Afficher la barre latérale du salon")},
      {Tr::Hungarian, QStringLiteral("Szoba oldalsáv megjelenítése")},
      {Tr::Romanian, QStringLiteral("Afișează bara laterală a camerei")},
      {Tr::Russian, QStringLiteral("Показать боковую панель комнаты")},
      {Tr::Turkish, QStringLiteral("Oda kenar çubuğunu göster")},
      {Tr::Ukrainian, QStringLiteral("Показати бічну панель кімнати")},
      {Tr::Chinese, QStringLiteral("显示房间侧边栏")},
  });
  return tr.text();
}

const QString& hideRoomSidebar() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Raum-Seitenleiste ausblenden")},
      {Tr::English, QStringLiteral("Hide Room Sidebar")},
      {Tr::Spanish, QStringLiteral("Ocultar barra lateral de la sala")},
      {Tr::French, QStringLiteral("Masquer la barre latérale du salon")},
      {Tr::Hungarian, QStringLiteral("Szoba oldalsáv elrejtése")},
      {Tr::Romanian, QStringLiteral("Ascunde bara laterală a camerei")},
      {Tr::Russian, QStringLiteral("Скрыть боковую панель комнаты")},
      {Tr::Turkish, QStringLiteral("Oda kenar çubuğunu gizle")},
      {Tr::Ukrainian, QStringLiteral("Сховати бічну панель кімнати")},
      {Tr::Chinese, QStringLiteral("隐藏房间侧边栏")},
  });
  return tr.text();
}

const QString& discussionPrefix() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Diskussion ")},
      {Tr::English, QStringLiteral("Discussion ")},
      {Tr::Spanish, QStringLiteral("Discusión ")},
      {Tr::French, QStringLiteral("Discussion ")},
      {Tr::Hungarian, QStringLiteral("Beszélgetés ")},
      {Tr::Romanian, QStringLiteral("Discuție ")},
      {Tr::Russian, QStringLiteral("Обсуждение ")},
      {Tr::Turkish, QStringLiteral("Tartışma ")},
      {Tr::Ukrainian, QStringLiteral("Обговорення ")},
      {Tr::Chinese, QStringLiteral("讨论 ")},
  });
  return tr.text();
}

const QString& openFileSecurityWarning() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Datei öffnen - Sicherheitswarnung")},
      {Tr::English, QStringLiteral("Open File - Security Warning")},
  });
  return tr.text();
}

const QString& fileIsExecutableQuestion() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Die Datei <b>%1</b> ist ausführbar. <br/><br/>Möchten Sie diese Datei ausführen?<br/><br/>")},
      {Tr::English, QStringLiteral("The file <b>%1</b> is executable. <br/><br/>Do you want to run this file?<br/><br/>")},
  });
  return tr.text();
}

}  // namespace room_widget_impl::texts

namespace room_widget_impl::texts {

const QString& shareScreen() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Bildschirm teilen")},
      {Tr::English, QStringLiteral("Share Screen")},
      {Tr::Spanish, QStringLiteral("Compartir pantalla")},
      {Tr::French, QStringLiteral("Partager l'écran")},
      {Tr::Hungarian, QStringLiteral("Képernyő megosztása")},
      {Tr::Romanian, QStringLiteral("Partajează ecranul")},
      {Tr::Russian, QStringLiteral("Показать экран")},
      {Tr::Turkish, QStringLiteral("Ekranı paylaş")},
      {Tr::Ukrainian, QStringLiteral("Показати екран")},
      {Tr::Chinese, QStringLiteral("共享屏幕")},
  });
  return tr.text();
}

const QString& screenSharingAccessDenied() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Zugriff für Bildschirmfreigabe verweigert!")},
      {Tr::English, QStringLiteral("Screen sharing access denied!")},
      {Tr::Spanish, QStringLiteral("¡Acceso para compartir pantalla denegado!")},
      {Tr::French, QStringLiteral("Accès au partage d'écran refusé !")},
      {Tr::Hungarian, QStringLiteral("A képernyőmegosztás hozzáférése megtagadva!")},
      {Tr::Romanian, QStringLiteral("Accesul la partajarea ecranului a fost refuzat!")},
      {Tr::Russian, QStringLiteral("Доступ к показу экрана запрещён!")},
      {Tr::Turkish, QStringLiteral("Ekran paylaşımı erişimi reddedildi!")},
      {Tr::Ukrainian, QStringLiteral("Доступ до показу екрана заборонено!")},
      {Tr::Chinese, QStringLiteral("屏幕共享访问被拒绝！")},
  });
  return tr.text();
}

const QString& screenSharingAccessExplanation() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Um den Bildschirm zu teilen, melden Sie sich in einer X11-Sitzung an (unter Wayland dürfen Anwendungen den Bildschirm weder aufnehmen noch fernsteuern) und starten Sie die Anwendung neu.")},
      {Tr::English, QStringLiteral("To enable screen sharing log in to an X11 desktop session (on Wayland applications may neither record the screen nor take remote control) and restart application.")},
      {Tr::Spanish, QStringLiteral("Para compartir la pantalla inicie una sesión de escritorio X11 (en Wayland las aplicaciones no pueden grabar la pantalla ni controlarla a distancia) y reinicie la aplicación.")},
      {Tr::French, QStringLiteral("Pour partager l'écran, ouvrez une session de bureau X11 (sous Wayland, les applications ne peuvent ni enregistrer l'écran ni le contrôler à distance) et redémarrez l'application.")},
      {Tr::Hungarian, QStringLiteral("A képernyő megosztásához jelentkezzen be X11 asztali munkamenetbe (Waylanden az alkalmazások nem rögzíthetik és nem vezérelhetik távolról a képernyőt), majd indítsa újra az alkalmazást.")},
      {Tr::Romanian, QStringLiteral("Pentru a partaja ecranul, autentificați-vă într-o sesiune X11 (sub Wayland aplicațiile nu pot înregistra ecranul și nici controla de la distanță) și reporniți aplicația.")},
      {Tr::Russian, QStringLiteral("Чтобы показывать экран, войдите в сеанс рабочего стола X11 (в Wayland приложения не могут записывать экран и управлять им удалённо) и перезапустите приложение.")},
      {Tr::Turkish, QStringLiteral("Ekran paylaşımı için bir X11 masaüstü oturumuna giriş yapın (Wayland'de uygulamalar ekranı kaydedemez ve uzaktan denetleyemez) ve uygulamayı yeniden başlatın.")},
      {Tr::Ukrainian, QStringLiteral("Щоб показувати екран, увійдіть у сеанс робочого столу X11 (у Wayland застосунки не можуть записувати екран і керувати ним віддалено) і перезапустіть застосунок.")},
      {Tr::Chinese, QStringLiteral("要共享屏幕，请登录 X11 桌面会话（在 Wayland 下应用程序无法录制屏幕或远程控制），然后重新启动应用程序。")},
  });
  return tr.text();
}

const QString& recordedInRoom() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Aufgezeichnet im Raum %1")},
      {Tr::English, QStringLiteral("Recorded in room %1")},
      {Tr::Spanish, QStringLiteral("Grabado en la sala %1")},
      {Tr::French, QStringLiteral("Enregistré dans le salon %1")},
      {Tr::Hungarian, QStringLiteral("Rögzítve a(z) %1 szobában")},
      {Tr::Romanian, QStringLiteral("Înregistrat în camera %1")},
      {Tr::Russian, QStringLiteral("Записано в комнате %1")},
      {Tr::Turkish, QStringLiteral("%1 odasında kaydedildi")},
      {Tr::Ukrainian, QStringLiteral("Записано в кімнаті %1")},
      {Tr::Chinese, QStringLiteral("录制于房间 %1")},
  });
  return tr.text();
}

const QString& meetingWasRecordedToFile() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Das Meeting wurde aufgezeichnet in die Datei")},
      {Tr::English, QStringLiteral("The meeting was recorded to the file")},
      {Tr::Spanish, QStringLiteral("La reunión se grabó en el archivo")},
      {Tr::French, QStringLiteral("La réunion a été enregistrée dans le fichier")},
      {Tr::Hungarian, QStringLiteral("A megbeszélés rögzítve ebbe a fájlba")},
      {Tr::Romanian, QStringLiteral("Întâlnirea a fost înregistrată în fișierul")},
      {Tr::Russian, QStringLiteral("Встреча записана в файл")},
      {Tr::Turkish, QStringLiteral("Toplantı şu dosyaya kaydedildi")},
      {Tr::Ukrainian, QStringLiteral("Зустріч записано у файл")},
      {Tr::Chinese, QStringLiteral("会议已录制到文件")},
  });
  return tr.text();
}

const QString& sendToRoom() {
  static const Tr tr({
      {Tr::German, QStringLiteral("An Raum senden")},
      {Tr::English, QStringLiteral("Send to room")},
      {Tr::Spanish, QStringLiteral("Enviar a la sala")},
      {Tr::French, QStringLiteral("Envoyer au salon")},
      {Tr::Hungarian, QStringLiteral("Küldés szobába")},
      {Tr::Romanian, QStringLiteral("Trimite în cameră")},
      {Tr::Russian, QStringLiteral("Отправить в комнату")},
      {Tr::Turkish, QStringLiteral("Odaya gönder")},
      {Tr::Ukrainian, QStringLiteral("Надіслати в кімнату")},
      {Tr::Chinese, QStringLiteral("发送到房间")},
  });
  return tr.text();
}

const QString& recordedRoom() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Aufgezeichneter Raum")},
      {Tr::English, QStringLiteral("Recorded room")},
      {Tr::Spanish, QStringLiteral("Sala grabada")},
      {Tr::French, QStringLiteral("Salon enregistré")},
      {Tr::Hungarian, QStringLiteral("Rögzített szoba")},
      {Tr::Romanian, QStringLiteral("Camera înregistrată")},
      {Tr::Russian, QStringLiteral("Записанная комната")},
      {Tr::Turkish, QStringLiteral("Kaydedilen oda")},
      {Tr::Ukrainian, QStringLiteral("Записана кімната")},
      {Tr::Chinese, QStringLiteral("录制的房间")},
  });
  return tr.text();
}

const QString& otherRoom() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Anderer Raum")},
      {Tr::English, QStringLiteral("Other room")},
      {Tr::Spanish, QStringLiteral("Otra sala")},
      {Tr::French, QStringLiteral("Autre salon")},
      {Tr::Hungarian, QStringLiteral("Másik szoba")},
      {Tr::Romanian, QStringLiteral("Altă cameră")},
      {Tr::Russian, QStringLiteral("Другая комната")},
      {Tr::Turkish, QStringLiteral("Başka oda")},
      {Tr::Ukrainian, QStringLiteral("Інша кімната")},
      {Tr::Chinese, QStringLiteral("其他房间")},
  });
  return tr.text();
}

const QString& openWithDefaultPlayer() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Mit Standardplayer öffnen")},
      {Tr::English, QStringLiteral("Open with default player")},
      {Tr::Spanish, QStringLiteral("Abrir con el reproductor predeterminado")},
      {Tr::French, QStringLiteral("Ouvrir avec le lecteur par défaut")},
      {Tr::Hungarian, QStringLiteral("Megnyitás az alapértelmezett lejátszóval")},
      {Tr::Romanian, QStringLiteral("Deschide cu playerul implicit")},
      {Tr::Russian, QStringLiteral("Открыть в проигрывателе по умолчанию")},
      {Tr::Turkish, QStringLiteral("Varsayılan oynatıcıyla aç")},
      {Tr::Ukrainian, QStringLiteral("Відкрити у програвачі за замовчуванням")},
      {Tr::Chinese, QStringLiteral("用默认播放器打开")},
  });
  return tr.text();
}

const QString& showInFolder() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Im Ordner anzeigen")},
      {Tr::English, QStringLiteral("Show in folder")},
      {Tr::Spanish, QStringLiteral("Mostrar en la carpeta")},
      {Tr::French, QStringLiteral("Afficher dans le dossier")},
      {Tr::Hungarian, QStringLiteral("Megjelenítés mappában")},
      {Tr::Romanian, QStringLiteral("Arată în dosar")},
      {Tr::Russian, QStringLiteral("Показать в папке")},
      {Tr::Turkish, QStringLiteral("Klasörde göster")},
      {Tr::Ukrainian, QStringLiteral("Показати в теці")},
      {Tr::Chinese, QStringLiteral("在文件夹中显示")},
  });
  return tr.text();
}

const QString& deleteRecord() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Aufzeichnung löschen")},
      {Tr::English, QStringLiteral("Delete record")},
      {Tr::Spanish, QStringLiteral("Eliminar grabación")},
      {Tr::French, QStringLiteral("Supprimer l'enregistrement")},
      {Tr::Hungarian, QStringLiteral("Felvétel törlése")},
      {Tr::Romanian, QStringLiteral("Șterge înregistrarea")},
      {Tr::Russian, QStringLiteral("Удалить запись")},
      {Tr::Turkish, QStringLiteral("Kaydı sil")},
      {Tr::Ukrainian, QStringLiteral("Видалити запис")},
      {Tr::Chinese, QStringLiteral("删除录制")},
  });
  return tr.text();
}

const QString& error() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Fehler")},
      {Tr::English, QStringLiteral("Error")},
      {Tr::Spanish, QStringLiteral("Error")},
      {Tr::French, QStringLiteral("Erreur")},
      {Tr::Hungarian, QStringLiteral("Hiba")},
      {Tr::Romanian, QStringLiteral("Eroare")},
      {Tr::Russian, QStringLiteral("Ошибка")},
      {Tr::Turkish, QStringLiteral("Hata")},
      {Tr::Ukrainian, QStringLiteral("Помилка")},
      {Tr::Chinese, QStringLiteral("错误")},
  });
  return tr.text();
}

const QString& meetingRecordingFileNotFound() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Aufzeichnungsdatei des Meetings nicht gefunden")},
      {Tr::English, QStringLiteral("Meeting recording file not found")},
      {Tr::Spanish, QStringLiteral("No se encontró el archivo de grabación de la reunión")},
      {Tr::French, QStringLiteral("Fichier d'enregistrement de la réunion introuvable")},
      {Tr::Hungarian, QStringLiteral("A megbeszélés felvételfájlja nem található")},
      {Tr::Romanian, QStringLiteral("Fișierul înregistrării întâlnirii nu a fost găsit")},
      {Tr::Russian, QStringLiteral("Файл записи встречи не найден")},
      {Tr::Turkish, QStringLiteral("Toplantı kayıt dosyası bulunamadı")},
      {Tr::Ukrainian, QStringLiteral("Файл запису зустрічі не знайдено")},
      {Tr::Chinese, QStringLiteral("未找到会议录制文件")},
  });
  return tr.text();
}

const QString& selectRoom() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Raum auswählen")},
      {Tr::English, QStringLiteral("Select room")},
      {Tr::Spanish, QStringLiteral("Seleccionar sala")},
      {Tr::French, QStringLiteral("Choisir un salon")},
      {Tr::Hungarian, QStringLiteral("Szoba kiválasztása")},
      {Tr::Romanian, QStringLiteral("Selectează camera")},
      {Tr::Russian, QStringLiteral("Выберите комнату")},
      {Tr::Turkish, QStringLiteral("Oda seçin")},
      {Tr::Ukrainian, QStringLiteral("Виберіть кімнату")},
      {Tr::Chinese, QStringLiteral("选择房间")},
  });
  return tr.text();
}

const QString& sendRecording() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Aufzeichnung senden")},
      {Tr::English, QStringLiteral("Send recording")},
      {Tr::Spanish, QStringLiteral("Enviar grabación")},
      {Tr::French, QStringLiteral("Envoyer l'enregistrement")},
      {Tr::Hungarian, QStringLiteral("Felvétel küldése")},
      {Tr::Romanian, QStringLiteral("Trimite înregistrarea")},
      {Tr::Russian, QStringLiteral("Отправить запись")},
      {Tr::Turkish, QStringLiteral("Kaydı gönder")},
      {Tr::Ukrainian, QStringLiteral("Надіслати запис")},
      {Tr::Chinese, QStringLiteral("发送录制")},
  });
  return tr.text();
}

const QString& meetingRecordingWillBeSentToRoom() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Die Meeting-Aufzeichnung wird an den Raum %1 gesendet")},
      {Tr::English, QStringLiteral("Meeting recording will be sent to room %1")},
      {Tr::Spanish, QStringLiteral("La grabación de la reunión se enviará a la sala %1")},
      {Tr::French, QStringLiteral("L'enregistrement de la réunion sera envoyé au salon %1")},
      {Tr::Hungarian, QStringLiteral("A megbeszélés felvétele el lesz küldve ide: %1")},
      {Tr::Romanian, QStringLiteral("Înregistrarea întâlnirii va fi trimisă în camera %1")},
      {Tr::Russian, QStringLiteral("Запись встречи будет отправлена в комнату %1")},
      {Tr::Turkish, QStringLiteral("Toplantı kaydı %1 odasına gönderilecek")},
      {Tr::Ukrainian, QStringLiteral("Запис зустрічі буде надіслано в кімнату %1")},
      {Tr::Chinese, QStringLiteral("会议录制将发送到房间 %1")},
  });
  return tr.text();
}

const QString& deleteRecording() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Aufzeichnung löschen")},
      {Tr::English, QStringLiteral("Delete recording")},
      {Tr::Spanish, QStringLiteral("Eliminar grabación")},
      {Tr::French, QStringLiteral("Supprimer l'enregistrement")},
      {Tr::Hungarian, QStringLiteral("Felvétel törlése")},
      {Tr::Romanian, QStringLiteral("Șterge înregistrarea")},
      {Tr::Russian, QStringLiteral("Удалить запись")},
      {Tr::Turkish, QStringLiteral("Kaydı sil")},
      {Tr::Ukrainian, QStringLiteral("Видалити запис")},
      {Tr::Chinese, QStringLiteral("删除录制")},
  });
  return tr.text();
}

const QString& meetingRecordingWillBeDeleted() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Die Meeting-Aufzeichnung wird endgültig gelöscht")},
      {Tr::English, QStringLiteral("Meeting recording will be permanently deleted")},
      {Tr::Spanish, QStringLiteral("La grabación de la reunión se eliminará de forma permanente")},
      {Tr::French, QStringLiteral("L'enregistrement de la réunion sera définitivement supprimé")},
      {Tr::Hungarian, QStringLiteral("A megbeszélés felvétele véglegesen törlődik")},
      {Tr::Romanian, QStringLiteral("Înregistrarea întâlnirii va fi ștearsă definitiv")},
      {Tr::Russian, QStringLiteral("Запись встречи будет удалена безвозвратно")},
      {Tr::Turkish, QStringLiteral("Toplantı kaydı kalıcı olarak silinecek")},
      {Tr::Ukrainian, QStringLiteral("Запис зустрічі буде видалено назавжди")},
      {Tr::Chinese, QStringLiteral("会议录制将被永久删除")},
  });
  return tr.text();
}

}  // namespace room_widget_impl::texts
