#include "views/notification_player/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace notification_player_impl::texts {

const QString& newTextMessageSuffix() {
  static const Tr tr({
      {Tr::German, QStringLiteral(" - Neue Textnachricht")},
      {Tr::English, QStringLiteral(" - New Text Message")},
      {Tr::Spanish, QStringLiteral(" - Nuevo mensaje de texto")},
      {Tr::French, QStringLiteral(" - Nouveau message texte")},
      {Tr::Hungarian, QStringLiteral(" - Új szöveges üzenet")},
      {Tr::Romanian, QStringLiteral(" - Mesaj text nou")},
      {Tr::Russian, QStringLiteral(" - Новое текстовое сообщение")},
      {Tr::Turkish, QStringLiteral(" - Yeni Metin Mesajı")},
      {Tr::Ukrainian, QStringLiteral(" - Нове текстове повідомлення")},
      {Tr::Chinese, QStringLiteral(" - 新文本消息")},
  });
  return tr.text();
}

const QString& nudgeFromIn() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Anstupser von %1 in %2")},
      {Tr::English, QStringLiteral("Nudge from %1 in %2")},
      {Tr::Spanish, QStringLiteral("Toque de %1 en %2")},
      {Tr::French, QStringLiteral("Wizz de %1 dans %2")},
      {Tr::Hungarian, QStringLiteral("Bökés %1 részéről itt: %2")},
      {Tr::Romanian, QStringLiteral("Atenționare de la %1 în %2")},
      {Tr::Russian, QStringLiteral("Толчок от %1 в %2")},
      {Tr::Turkish, QStringLiteral("%2 içinde %1 tarafından dürtme")},
      {Tr::Ukrainian, QStringLiteral("Штовхан від %1 у %2")},
      {Tr::Chinese, QStringLiteral("%1 在 %2 中的提醒")},
  });
  return tr.text();
}

const QString& playSound() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ton abspielen")},
      {Tr::English, QStringLiteral("Play Sound")},
      {Tr::Spanish, QStringLiteral("Reproducir sonido")},
      {Tr::French, QStringLiteral("Jouer un son")},
      {Tr::Hungarian, QStringLiteral("Hang lejátszása")},
      {Tr::Romanian, QStringLiteral("Redă sunetul")},
      {Tr::Russian, QStringLiteral("Воспроизводить звук")},
      {Tr::Turkish, QStringLiteral("Ses Çal")},
      {Tr::Ukrainian, QStringLiteral("Відтворювати звук")},
      {Tr::Chinese, QStringLiteral("播放声音")},
  });
  return tr.text();
}

const QString& showNotification() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Benachrichtigung anzeigen")},
      {Tr::English, QStringLiteral("Show Notification")},
      {Tr::Spanish, QStringLiteral("Mostrar notificación")},
      {Tr::French, QStringLiteral("Afficher une notification")},
      {Tr::Hungarian, QStringLiteral("Értesítés megjelenítése")},
      {Tr::Romanian, QStringLiteral("Afișează notificarea")},
      {Tr::Russian, QStringLiteral("Показывать уведомление")},
      {Tr::Turkish, QStringLiteral("Bildirim Göster")},
      {Tr::Ukrainian, QStringLiteral("Показувати сповіщення")},
      {Tr::Chinese, QStringLiteral("显示通知")},
  });
  return tr.text();
}

const QString& shakeWindow() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Fenster schütteln")},
      {Tr::English, QStringLiteral("Shake Window")},
      {Tr::Spanish, QStringLiteral("Agitar la ventana")},
      {Tr::French, QStringLiteral("Secouer la fenêtre")},
      {Tr::Hungarian, QStringLiteral("Ablak megrázása")},
      {Tr::Romanian, QStringLiteral("Scutură fereastra")},
      {Tr::Russian, QStringLiteral("Встряхнуть окно")},
      {Tr::Turkish, QStringLiteral("Pencereyi Salla")},
      {Tr::Ukrainian, QStringLiteral("Струсити вікно")},
      {Tr::Chinese, QStringLiteral("抖动窗口")},
  });
  return tr.text();
}

const QString& soundVolume() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Lautstärke")},
      {Tr::English, QStringLiteral("Sound Volume")},
      {Tr::Spanish, QStringLiteral("Volumen del sonido")},
      {Tr::French, QStringLiteral("Volume du son")},
      {Tr::Hungarian, QStringLiteral("Hangerő")},
      {Tr::Romanian, QStringLiteral("Volumul sunetului")},
      {Tr::Russian, QStringLiteral("Громкость звука")},
      {Tr::Turkish, QStringLiteral("Ses Düzeyi")},
      {Tr::Ukrainian, QStringLiteral("Гучність звуку")},
      {Tr::Chinese, QStringLiteral("音量")},
  });
  return tr.text();
}

const QString& customSound() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Eigener Ton")},
      {Tr::English, QStringLiteral("Custom Sound")},
      {Tr::Spanish, QStringLiteral("Sonido personalizado")},
      {Tr::French, QStringLiteral("Son personnalisé")},
      {Tr::Hungarian, QStringLiteral("Egyéni hang")},
      {Tr::Romanian, QStringLiteral("Sunet personalizat")},
      {Tr::Russian, QStringLiteral("Свой звук")},
      {Tr::Turkish, QStringLiteral("Özel Ses")},
      {Tr::Ukrainian, QStringLiteral("Власний звук")},
      {Tr::Chinese, QStringLiteral("自定义声音")},
  });
  return tr.text();
}

const QString& customSoundFilePath() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Pfad der eigenen Tondatei")},
      {Tr::English, QStringLiteral("Custom Sound File Path")},
      {Tr::Spanish, QStringLiteral("Ruta del archivo de sonido personalizado")},
      {Tr::French, QStringLiteral("Chemin du fichier son personnalisé")},
      {Tr::Hungarian, QStringLiteral("Egyéni hangfájl elérési útja")},
      {Tr::Romanian, QStringLiteral("Calea fișierului de sunet personalizat")},
      {Tr::Russian, QStringLiteral("Путь к файлу своего звука")},
      {Tr::Turkish, QStringLiteral("Özel Ses Dosyası Yolu")},
      {Tr::Ukrainian, QStringLiteral("Шлях до файлу власного звуку")},
      {Tr::Chinese, QStringLiteral("自定义声音文件路径")},
  });
  return tr.text();
}

const QString& chooseSoundFileHint() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Tondatei auswählen")},
      {Tr::English, QStringLiteral("Choose sound file")},
      {Tr::Spanish, QStringLiteral("Elija un archivo de sonido")},
      {Tr::French, QStringLiteral("Choisissez un fichier son")},
      {Tr::Hungarian, QStringLiteral("Válasszon hangfájlt")},
      {Tr::Romanian, QStringLiteral("Alegeți fișierul de sunet")},
      {Tr::Russian, QStringLiteral("Выберите звуковой файл")},
      {Tr::Turkish, QStringLiteral("Ses dosyası seçin")},
      {Tr::Ukrainian, QStringLiteral("Виберіть звуковий файл")},
      {Tr::Chinese, QStringLiteral("请选择声音文件")},
  });
  return tr.text();
}

const QString& fileNotFound() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Datei nicht gefunden")},
      {Tr::English, QStringLiteral("File not found")},
      {Tr::Spanish, QStringLiteral("Archivo no encontrado")},
      {Tr::French, QStringLiteral("Fichier introuvable")},
      {Tr::Hungarian, QStringLiteral("A fájl nem található")},
      {Tr::Romanian, QStringLiteral("Fișierul nu a fost găsit")},
      {Tr::Russian, QStringLiteral("Файл не найден")},
      {Tr::Turkish, QStringLiteral("Dosya bulunamadı")},
      {Tr::Ukrainian, QStringLiteral("Файл не знайдено")},
      {Tr::Chinese, QStringLiteral("找不到文件")},
  });
  return tr.text();
}

const QString& chooseSoundFileCaption() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Tondatei auswählen")},
      {Tr::English, QStringLiteral("Choose Sound File")},
      {Tr::Spanish, QStringLiteral("Elegir archivo de sonido")},
      {Tr::French, QStringLiteral("Choisir un fichier son")},
      {Tr::Hungarian, QStringLiteral("Hangfájl kiválasztása")},
      {Tr::Romanian, QStringLiteral("Alegeți fișierul de sunet")},
      {Tr::Russian, QStringLiteral("Выбор звукового файла")},
      {Tr::Turkish, QStringLiteral("Ses Dosyası Seç")},
      {Tr::Ukrainian, QStringLiteral("Вибір звукового файлу")},
      {Tr::Chinese, QStringLiteral("选择声音文件")},
  });
  return tr.text();
}

const QString& soundFiles() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Tondateien")},
      {Tr::English, QStringLiteral("Sound Files")},
      {Tr::Spanish, QStringLiteral("Archivos de sonido")},
      {Tr::French, QStringLiteral("Fichiers son")},
      {Tr::Hungarian, QStringLiteral("Hangfájlok")},
      {Tr::Romanian, QStringLiteral("Fișiere de sunet")},
      {Tr::Russian, QStringLiteral("Звуковые файлы")},
      {Tr::Turkish, QStringLiteral("Ses Dosyaları")},
      {Tr::Ukrainian, QStringLiteral("Звукові файли")},
      {Tr::Chinese, QStringLiteral("声音文件")},
  });
  return tr.text();
}

const QString& anyFiles() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Alle Dateien")},
      {Tr::English, QStringLiteral("Any Files")},
      {Tr::Spanish, QStringLiteral("Todos los archivos")},
      {Tr::French, QStringLiteral("Tous les fichiers")},
      {Tr::Hungarian, QStringLiteral("Bármely fájl")},
      {Tr::Romanian, QStringLiteral("Orice fișiere")},
      {Tr::Russian, QStringLiteral("Все файлы")},
      {Tr::Turkish, QStringLiteral("Tüm Dosyalar")},
      {Tr::Ukrainian, QStringLiteral("Усі файли")},
      {Tr::Chinese, QStringLiteral("所有文件")},
  });
  return tr.text();
}

const QString& notifications() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Benachrichtigungen")},
      {Tr::English, QStringLiteral("Notifications")},
      {Tr::Spanish, QStringLiteral("Notificaciones")},
      {Tr::French, QStringLiteral("Notifications")},
      {Tr::Hungarian, QStringLiteral("Értesítések")},
      {Tr::Romanian, QStringLiteral("Notificări")},
      {Tr::Russian, QStringLiteral("Уведомления")},
      {Tr::Turkish, QStringLiteral("Bildirimler")},
      {Tr::Ukrainian, QStringLiteral("Сповіщення")},
      {Tr::Chinese, QStringLiteral("通知")},
  });
  return tr.text();
}

const QString& newTextMessageNotificationOptions() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Benachrichtigungen bei neuen Textnachrichten")},
      {Tr::English, QStringLiteral("New Text Message Notification Options")},
      {Tr::Spanish, QStringLiteral("Opciones de notificación de mensajes nuevos")},
      {Tr::French, QStringLiteral("Options de notification des nouveaux messages")},
      {Tr::Hungarian, QStringLiteral("Új szöveges üzenet értesítési beállításai")},
      {Tr::Romanian, QStringLiteral("Opțiuni de notificare pentru mesaje noi")},
      {Tr::Russian, QStringLiteral("Уведомления о новых сообщениях")},
      {Tr::Turkish, QStringLiteral("Yeni Metin Mesajı Bildirim Seçenekleri")},
      {Tr::Ukrainian, QStringLiteral("Сповіщення про нові повідомлення")},
      {Tr::Chinese, QStringLiteral("新文本消息通知选项")},
  });
  return tr.text();
}

const QString& nudgeNotificationOptions() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Benachrichtigungen bei Anstupsern")},
      {Tr::English, QStringLiteral("Nudge Notification Options")},
      {Tr::Spanish, QStringLiteral("Opciones de notificación de toques")},
      {Tr::French, QStringLiteral("Options de notification des wizz")},
      {Tr::Hungarian, QStringLiteral("Bökés értesítési beállításai")},
      {Tr::Romanian, QStringLiteral("Opțiuni de notificare pentru atenționări")},
      {Tr::Russian, QStringLiteral("Уведомления о толчках")},
      {Tr::Turkish, QStringLiteral("Dürtme Bildirim Seçenekleri")},
      {Tr::Ukrainian, QStringLiteral("Сповіщення про штовхани")},
      {Tr::Chinese, QStringLiteral("提醒通知选项")},
  });
  return tr.text();
}

const QString& cornerAndDuration() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ecke und Dauer der Benachrichtigungen")},
      {Tr::English, QStringLiteral("Notifications Corner & Duration")},
      {Tr::Spanish, QStringLiteral("Esquina y duración de las notificaciones")},
      {Tr::French, QStringLiteral("Coin et durée des notifications")},
      {Tr::Hungarian, QStringLiteral("Értesítések sarka és időtartama")},
      {Tr::Romanian, QStringLiteral("Colțul și durata notificărilor")},
      {Tr::Russian, QStringLiteral("Угол и длительность уведомлений")},
      {Tr::Turkish, QStringLiteral("Bildirim Köşesi ve Süresi")},
      {Tr::Ukrainian, QStringLiteral("Кут і тривалість сповіщень")},
      {Tr::Chinese, QStringLiteral("通知位置和时长")},
  });
  return tr.text();
}

const QString& topLeft() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Oben links")},
      {Tr::English, QStringLiteral("Top Left")},
      {Tr::Spanish, QStringLiteral("Arriba a la izquierda")},
      {Tr::French, QStringLiteral("En haut à gauche")},
      {Tr::Hungarian, QStringLiteral("Bal felső")},
      {Tr::Romanian, QStringLiteral("Stânga sus")},
      {Tr::Russian, QStringLiteral("Слева вверху")},
      {Tr::Turkish, QStringLiteral("Sol Üst")},
      {Tr::Ukrainian, QStringLiteral("Зліва вгорі")},
      {Tr::Chinese, QStringLiteral("左上")},
  });
  return tr.text();
}

const QString& topRight() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Oben rechts")},
      {Tr::English, QStringLiteral("Top Right")},
      {Tr::Spanish, QStringLiteral("Arriba a la derecha")},
      {Tr::French, QStringLiteral("En haut à droite")},
      {Tr::Hungarian, QStringLiteral("Jobb felső")},
      {Tr::Romanian, QStringLiteral("Dreapta sus")},
      {Tr::Russian, QStringLiteral("Справа вверху")},
      {Tr::Turkish, QStringLiteral("Sağ Üst")},
      {Tr::Ukrainian, QStringLiteral("Справа вгорі")},
      {Tr::Chinese, QStringLiteral("右上")},
  });
  return tr.text();
}

const QString& bottomLeft() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Unten links")},
      {Tr::English, QStringLiteral("Bottom Left")},
      {Tr::Spanish, QStringLiteral("Abajo a la izquierda")},
      {Tr::French, QStringLiteral("En bas à gauche")},
      {Tr::Hungarian, QStringLiteral("Bal alsó")},
      {Tr::Romanian, QStringLiteral("Stânga jos")},
      {Tr::Russian, QStringLiteral("Слева внизу")},
      {Tr::Turkish, QStringLiteral("Sol Alt")},
      {Tr::Ukrainian, QStringLiteral("Зліва внизу")},
      {Tr::Chinese, QStringLiteral("左下")},
  });
  return tr.text();
}

const QString& bottomRight() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Unten rechts")},
      {Tr::English, QStringLiteral("Bottom Right")},
      {Tr::Spanish, QStringLiteral("Abajo a la derecha")},
      {Tr::French, QStringLiteral("En bas à droite")},
      {Tr::Hungarian, QStringLiteral("Jobb alsó")},
      {Tr::Romanian, QStringLiteral("Dreapta jos")},
      {Tr::Russian, QStringLiteral("Справа внизу")},
      {Tr::Turkish, QStringLiteral("Sağ Alt")},
      {Tr::Ukrainian, QStringLiteral("Справа внизу")},
      {Tr::Chinese, QStringLiteral("右下")},
  });
  return tr.text();
}

const QString& locationOnTheScreen() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Position auf dem Bildschirm")},
      {Tr::English, QStringLiteral("Location on the Screen")},
      {Tr::Spanish, QStringLiteral("Posición en la pantalla")},
      {Tr::French, QStringLiteral("Position à l'écran")},
      {Tr::Hungarian, QStringLiteral("Elhelyezkedés a képernyőn")},
      {Tr::Romanian, QStringLiteral("Poziția pe ecran")},
      {Tr::Russian, QStringLiteral("Положение на экране")},
      {Tr::Turkish, QStringLiteral("Ekrandaki Konum")},
      {Tr::Ukrainian, QStringLiteral("Розташування на екрані")},
      {Tr::Chinese, QStringLiteral("屏幕上的位置")},
  });
  return tr.text();
}

const QString& notificationShowDuration() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Anzeigedauer der Benachrichtigungen")},
      {Tr::English, QStringLiteral("Notification show duration")},
      {Tr::Spanish, QStringLiteral("Duración de las notificaciones")},
      {Tr::French, QStringLiteral("Durée d'affichage des notifications")},
      {Tr::Hungarian, QStringLiteral("Értesítések megjelenítési ideje")},
      {Tr::Romanian, QStringLiteral("Durata afișării notificărilor")},
      {Tr::Russian, QStringLiteral("Длительность показа уведомлений")},
      {Tr::Turkish, QStringLiteral("Bildirim gösterim süresi")},
      {Tr::Ukrainian, QStringLiteral("Тривалість показу сповіщень")},
      {Tr::Chinese, QStringLiteral("通知显示时长")},
  });
  return tr.text();
}

const QString& showNotificationsEndlessly() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Benachrichtigungen dauerhaft anzeigen")},
      {Tr::English, QStringLiteral("Show notifications endlessly")},
      {Tr::Spanish, QStringLiteral("Mostrar las notificaciones sin límite")},
      {Tr::French, QStringLiteral("Afficher les notifications indéfiniment")},
      {Tr::Hungarian, QStringLiteral("Értesítések megjelenítése korlátlanul")},
      {Tr::Romanian, QStringLiteral("Afișează notificările fără limită")},
      {Tr::Russian, QStringLiteral("Показывать уведомления бессрочно")},
      {Tr::Turkish, QStringLiteral("Bildirimleri süresiz göster")},
      {Tr::Ukrainian, QStringLiteral("Показувати сповіщення безстроково")},
      {Tr::Chinese, QStringLiteral("无限期显示通知")},
  });
  return tr.text();
}

const QString& showNotificationsFor() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Benachrichtigungen anzeigen für")},
      {Tr::English, QStringLiteral("Show notifications for")},
      {Tr::Spanish, QStringLiteral("Mostrar las notificaciones durante")},
      {Tr::French, QStringLiteral("Afficher les notifications pendant")},
      {Tr::Hungarian, QStringLiteral("Értesítések megjelenítése")},
      {Tr::Romanian, QStringLiteral("Afișează notificările timp de")},
      {Tr::Russian, QStringLiteral("Показывать уведомления")},
      {Tr::Turkish, QStringLiteral("Bildirimleri göster:")},
      {Tr::Ukrainian, QStringLiteral("Показувати сповіщення")},
      {Tr::Chinese, QStringLiteral("通知显示")},
  });
  return tr.text();
}

const QString& seconds() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Sekunden")},
      {Tr::English, QStringLiteral("seconds")},
      {Tr::Spanish, QStringLiteral("segundos")},
      {Tr::French, QStringLiteral("secondes")},
      {Tr::Hungarian, QStringLiteral("másodpercig")},
      {Tr::Romanian, QStringLiteral("secunde")},
      {Tr::Russian, QStringLiteral("секунд")},
      {Tr::Turkish, QStringLiteral("saniye")},
      {Tr::Ukrainian, QStringLiteral("секунд")},
      {Tr::Chinese, QStringLiteral("秒")},
  });
  return tr.text();
}

}  // namespace notification_player_impl::texts
