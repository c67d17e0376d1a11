/*
 * Holds the notification texts in ten languages, one function per text. Each function keeps its
 * translations in a function-local static, built on the first call (C++ makes that step
 * thread-safe) and kept until the program ends, which is why a reference can be returned. The
 * language is picked by Tr's text() on every call; nothing here remembers the choice. Several
 * texts are fragments that are completed with a name, a number or a file pattern, so their blanks,
 * place markers and word forms matter to the code that joins them.
 */
#include "views/notification_player/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace notification_player_impl::texts {

// The blank, hyphen and blank at the start belong to the text in all ten languages. It is meant to
// follow other text directly: "X" plus the English suffix gives "X - New Text Message". A
// separator added by the caller would show twice, and a translation without it would run into the
// word before.
const QString& newTextMessageSuffix() {
  // Designated initializers must stand in the order in which the fields are declared, so a new
  // language has to go in at its declared place. A field left out is no error by itself in C++, so
  // a forgotten translation can pass the compiler unnoticed.
  static const Tr tr({.de = " - Neue Textnachricht",
                      .en = " - New Text Message",
                      .es = " - Nuevo mensaje de texto",
                      .fr = " - Nouveau message texte",
                      .hu = " - Új szöveges üzenet",
                      .ro = " - Mesaj text nou",
                      .ru = " - Новое текстовое сообщение",
                      .tr = " - Yeni Metin Mesajı",
                      .uk = " - Нове текстове повідомлення",
                      .zh = " - 新文本消息"});
  return tr.text();
}

// %1 is who nudged and %2 is where. The numbers, not the positions, tie the values to the text:
// Turkish names the place first, so with A and B it reads "B içinde A tarafından dürtme", while
// English reads "Nudge from A in B". Every translation must keep both markers.
const QString& nudgeFromIn() {
  static const Tr tr({.de = "Anstupser von %1 in %2",
                      .en = "Nudge from %1 in %2",
                      .es = "Toque de %1 en %2",
                      .fr = "Wizz de %1 dans %2",
                      .hu = "Bökés %1 részéről itt: %2",
                      .ro = "Atenționare de la %1 în %2",
                      .ru = "Толчок от %1 в %2",
                      .tr = "%2 içinde %1 tarafından dürtme",
                      .uk = "Штовхан від %1 у %2",
                      .zh = "%1 在 %2 中的提醒"});
  // The markers are still in the returned text. Filling both with one call, arg(who, where), is
  // the sturdy way: with two chained calls, a name that itself contains "%2" would be taken for a
  // marker by the second one.
  return tr.text();
}

// An action phrase in the manner of showNotification() and shakeWindow(). The three name the
// possible reactions to an event, so a change of style in one of them should be carried to the
// others.
const QString& playSound() {
  static const Tr tr({.de = "Ton abspielen",
                      .en = "Play Sound",
                      .es = "Reproducir sonido",
                      .fr = "Jouer un son",
                      .hu = "Hang lejátszása",
                      .ro = "Redă sunetul",
                      .ru = "Воспроизводить звук",
                      .tr = "Ses Çal",
                      .uk = "Відтворювати звук",
                      .zh = "播放声音"});
  return tr.text();
}

// Singular, for the reaction to one event. The texts on display time further down use the plural;
// in Hungarian the two differ only in "Értesítés" and "Értesítések", which is easily overlooked
// when editing.
const QString& showNotification() {
  static const Tr tr({.de = "Benachrichtigung anzeigen",
                      .en = "Show Notification",
                      .es = "Mostrar notificación",
                      .fr = "Afficher une notification",
                      .hu = "Értesítés megjelenítése",
                      .ro = "Afișează notificarea",
                      .ru = "Показывать уведомление",
                      .tr = "Bildirim Göster",
                      .uk = "Показувати сповіщення",
                      .zh = "显示通知"});
  return tr.text();
}

const QString& shakeWindow() {
  static const Tr tr({.de = "Fenster schütteln",
                      .en = "Shake Window",
                      .es = "Agitar la ventana",
                      .fr = "Secouer la fenêtre",
                      .hu = "Ablak megrázása",
                      .ro = "Scutură fereastra",
                      .ru = "Встряхнуть окно",
                      .tr = "Pencereyi Salla",
                      .uk = "Струсити вікно",
                      .zh = "抖动窗口"});
  return tr.text();
}

// Names no unit. SoundPlayer takes the level in percent, so a figure shown beside this label needs
// its own percent sign.
const QString& soundVolume() {
  static const Tr tr({.de = "Lautstärke",
                      .en = "Sound Volume",
                      .es = "Volumen del sonido",
                      .fr = "Volume du son",
                      .hu = "Hangerő",
                      .ro = "Volumul sunetului",
                      .ru = "Громкость звука",
                      .tr = "Ses Düzeyi",
                      .uk = "Гучність звуку",
                      .zh = "音量"});
  return tr.text();
}

// The word for "custom" comes back in customSoundFilePath() in an inflected form, as in German
// "Eigener Ton" and "Pfad der eigenen Tondatei". The longer text therefore can't be put together
// from this one; both are translated whole and should keep the same word.
const QString& customSound() {
  static const Tr tr({.de = "Eigener Ton",
                      .en = "Custom Sound",
                      .es = "Sonido personalizado",
                      .fr = "Son personnalisé",
                      .hu = "Egyéni hang",
                      .ro = "Sunet personalizat",
                      .ru = "Свой звук",
                      .tr = "Özel Ses",
                      .uk = "Власний звук",
                      .zh = "自定义声音"});
  return tr.text();
}

const QString& customSoundFilePath() {
  static const Tr tr({.de = "Pfad der eigenen Tondatei",
                      .en = "Custom Sound File Path",
                      .es = "Ruta del archivo de sonido personalizado",
                      .fr = "Chemin du fichier son personnalisé",
                      .hu = "Egyéni hangfájl elérési útja",
                      .ro = "Calea fișierului de sunet personalizat",
                      .ru = "Путь к файлу своего звука",
                      .tr = "Özel Ses Dosyası Yolu",
                      .uk = "Шлях до файлу власного звуку",
                      .zh = "自定义声音文件路径"});
  return tr.text();
}

// A request to the user, which many of the languages word differently from the caption in
// chooseSoundFileCaption(): French has "Choisissez" here and "Choisir" there. English differs only
// in its capitals, and German and Romanian not at all, so equal strings in those languages are no
// reason to merge the two functions.
const QString& chooseSoundFileHint() {
  static const Tr tr({.de = "Tondatei auswählen",
                      .en = "Choose sound file",
                      .es = "Elija un archivo de sonido",
                      .fr = "Choisissez un fichier son",
                      .hu = "Válasszon hangfájlt",
                      .ro = "Alegeți fișierul de sunet",
                      .ru = "Выберите звуковой файл",
                      .tr = "Ses dosyası seçin",
                      .uk = "Виберіть звуковий файл",
                      .zh = "请选择声音文件"});
  return tr.text();
}

// Has no marker for a path, so the message can't say which file is missing; the place where it is
// shown has to make that clear.
const QString& fileNotFound() {
  static const Tr tr({.de = "Datei nicht gefunden",
                      .en = "File not found",
                      .es = "Archivo no encontrado",
                      .fr = "Fichier introuvable",
                      .hu = "A fájl nem található",
                      .ro = "Fișierul nu a fost găsit",
                      .ru = "Файл не найден",
                      .tr = "Dosya bulunamadı",
                      .uk = "Файл не знайдено",
                      .zh = "找不到文件"});
  return tr.text();
}

// Short title form, with a noun or a plain verb where the hint addresses the user: Russian has
// "Выбор" here against "Выберите" in the hint.
const QString& chooseSoundFileCaption() {
  static const Tr tr({.de = "Tondatei auswählen",
                      .en = "Choose Sound File",
                      .es = "Elegir archivo de sonido",
                      .fr = "Choisir un fichier son",
                      .hu = "Hangfájl kiválasztása",
                      .ro = "Alegeți fișierul de sunet",
                      .ru = "Выбор звукового файла",
                      .tr = "Ses Dosyası Seç",
                      .uk = "Вибір звукового файлу",
                      .zh = "选择声音文件"});
  return tr.text();
}

// Only the name of a file group. A Qt file dialog filter also needs the patterns in parentheses,
// as in "Sound Files (*.wav)", and ";;" between two groups. Whoever builds the filter adds these,
// so translations must stay free of parentheses and double semicolons.
const QString& soundFiles() {
  static const Tr tr({.de = "Tondateien",
                      .en = "Sound Files",
                      .es = "Archivos de sonido",
                      .fr = "Fichiers son",
                      .hu = "Hangfájlok",
                      .ro = "Fișiere de sunet",
                      .ru = "Звуковые файлы",
                      .tr = "Ses Dosyaları",
                      .uk = "Звукові файли",
                      .zh = "声音文件"});
  return tr.text();
}

// Like soundFiles(), a group name without a pattern; as a Qt filter it becomes "Any Files (*)".
const QString& anyFiles() {
  static const Tr tr({.de = "Alle Dateien",
                      .en = "Any Files",
                      .es = "Todos los archivos",
                      .fr = "Tous les fichiers",
                      .hu = "Bármely fájl",
                      .ro = "Orice fișiere",
                      .ru = "Все файлы",
                      .tr = "Tüm Dosyalar",
                      .uk = "Усі файли",
                      .zh = "所有文件"});
  return tr.text();
}

// English and French happen to share the same word here; both fields are still filled in, as for
// every other text.
const QString& notifications() {
  static const Tr tr({.de = "Benachrichtigungen",
                      .en = "Notifications",
                      .es = "Notificaciones",
                      .fr = "Notifications",
                      .hu = "Értesítések",
                      .ro = "Notificări",
                      .ru = "Уведомления",
                      .tr = "Bildirimler",
                      .uk = "Сповіщення",
                      .zh = "通知"});
  return tr.text();
}

// Written out in full for each language, not built from newTextMessageSuffix() and a word for
// options. German, Russian and Ukrainian leave out "options" altogether and say "notifications
// about new messages", so the parts don't line up across languages.
const QString& newTextMessageNotificationOptions() {
  static const Tr tr({.de = "Benachrichtigungen bei neuen Textnachrichten",
                      .en = "New Text Message Notification Options",
                      .es = "Opciones de notificación de mensajes nuevos",
                      .fr = "Options de notification des nouveaux messages",
                      .hu = "Új szöveges üzenet értesítési beállításai",
                      .ro = "Opțiuni de notificare pentru mesaje noi",
                      .ru = "Уведомления о новых сообщениях",
                      .tr = "Yeni Metin Mesajı Bildirim Seçenekleri",
                      .uk = "Сповіщення про нові повідомлення",
                      .zh = "新文本消息通知选项"});
  return tr.text();
}

// Uses the same word for a nudge as nudgeFromIn(), inflected where the grammar asks for it:
// "Толчок" there, "толчках" here. Change the term in both places, or the options and the
// notification will seem to speak of different things.
const QString& nudgeNotificationOptions() {
  static const Tr tr({.de = "Benachrichtigungen bei Anstupsern",
                      .en = "Nudge Notification Options",
                      .es = "Opciones de notificación de toques",
                      .fr = "Options de notification des wizz",
                      .hu = "Bökés értesítési beállításai",
                      .ro = "Opțiuni de notificare pentru atenționări",
                      .ru = "Уведомления о толчках",
                      .tr = "Dürtme Bildirim Seçenekleri",
                      .uk = "Сповіщення про штовхани",
                      .zh = "提醒通知选项"});
  return tr.text();
}

// The English text contains a bare ampersand. Qt buttons, tabs and menu entries read that sign as
// a shortcut mark and need it doubled to show it; a plain label without a buddy shows it as it is.
const QString& cornerAndDuration() {
  static const Tr tr({.de = "Ecke und Dauer der Benachrichtigungen",
                      .en = "Notifications Corner & Duration",
                      .es = "Esquina y duración de las notificaciones",
                      .fr = "Coin et durée des notifications",
                      .hu = "Értesítések sarka és időtartama",
                      .ro = "Colțul și durata notificărilor",
                      .ru = "Угол и длительность уведомлений",
                      .tr = "Bildirim Köşesi ve Süresi",
                      .uk = "Кут і тривалість сповіщень",
                      .zh = "通知位置和时长"});
  return tr.text();
}

// The corner names are whole texts because the order of the parts varies: English, German, Spanish
// and French name top or bottom first, the other six left or right first, as in Hungarian "Bal
// felső". Joining a word for "top" with one for "left" would give wrong phrases.
const QString& topLeft() {
  static const Tr tr({.de = "Oben links",
                      .en = "Top Left",
                      .es = "Arriba a la izquierda",
                      .fr = "En haut à gauche",
                      .hu = "Bal felső",
                      .ro = "Stânga sus",
                      .ru = "Слева вверху",
                      .tr = "Sol Üst",
                      .uk = "Зліва вгорі",
                      .zh = "左上"});
  return tr.text();
}

const QString& topRight() {
  static const Tr tr({.de = "Oben rechts",
                      .en = "Top Right",
                      .es = "Arriba a la derecha",
                      .fr = "En haut à droite",
                      .hu = "Jobb felső",
                      .ro = "Dreapta sus",
                      .ru = "Справа вверху",
                      .tr = "Sağ Üst",
                      .uk = "Справа вгорі",
                      .zh = "右上"});
  return tr.text();
}

const QString& bottomLeft() {
  static const Tr tr({.de = "Unten links",
                      .en = "Bottom Left",
                      .es = "Abajo a la izquierda",
                      .fr = "En bas à gauche",
                      .hu = "Bal alsó",
                      .ro = "Stânga jos",
                      .ru = "Слева внизу",
                      .tr = "Sol Alt",
                      .uk = "Зліва внизу",
                      .zh = "左下"});
  return tr.text();
}

// Russian and Ukrainian are spelled alike here, though they differ for the upper corners ("вверху"
// and "вгорі"), so the equal strings are not a copying slip.
const QString& bottomRight() {
  static const Tr tr({.de = "Unten rechts",
                      .en = "Bottom Right",
                      .es = "Abajo a la derecha",
                      .fr = "En bas à droite",
                      .hu = "Jobb alsó",
                      .ro = "Dreapta jos",
                      .ru = "Справа внизу",
                      .tr = "Sağ Alt",
                      .uk = "Справа внизу",
                      .zh = "右下"});
  return tr.text();
}

const QString& locationOnTheScreen() {
  static const Tr tr({.de = "Position auf dem Bildschirm",
                      .en = "Location on the Screen",
                      .es = "Posición en la pantalla",
                      .fr = "Position à l'écran",
                      .hu = "Elhelyezkedés a képernyőn",
                      .ro = "Poziția pe ecran",
                      .ru = "Положение на экране",
                      .tr = "Ekrandaki Konum",
                      .uk = "Розташування на екрані",
                      .zh = "屏幕上的位置"});
  return tr.text();
}

// A noun phrase for the setting as a whole. The two choices it covers are worded by
// showNotificationsEndlessly() and by showNotificationsFor() with seconds().
const QString& notificationShowDuration() {
  static const Tr tr({.de = "Anzeigedauer der Benachrichtigungen",
                      .en = "Notification show duration",
                      .es = "Duración de las notificaciones",
                      .fr = "Durée d'affichage des notifications",
                      .hu = "Értesítések megjelenítési ideje",
                      .ro = "Durata afișării notificărilor",
                      .ru = "Длительность показа уведомлений",
                      .tr = "Bildirim gösterim süresi",
                      .uk = "Тривалість показу сповіщень",
                      .zh = "通知显示时长"});
  return tr.text();
}

// Complete in itself, unlike showNotificationsFor(), which needs a number and a unit after it.
const QString& showNotificationsEndlessly() {
  static const Tr tr({.de = "Benachrichtigungen dauerhaft anzeigen",
                      .en = "Show notifications endlessly",
                      .es = "Mostrar las notificaciones sin límite",
                      .fr = "Afficher les notifications indéfiniment",
                      .hu = "Értesítések megjelenítése korlátlanul",
                      .ro = "Afișează notificările fără limită",
                      .ru = "Показывать уведомления бессрочно",
                      .tr = "Bildirimleri süresiz göster",
                      .uk = "Показувати сповіщення безстроково",
                      .zh = "无限期显示通知"});
  return tr.text();
}

// The start of a phrase that goes on with a number and seconds(): "Show notifications for", 5,
// "seconds". There is no blank at the end, so the gap must come from the layout or the caller.
// Russian and Ukrainian need no word for "for", and Turkish ends in a colon instead, so the text
// can look unfinished without being so.
const QString& showNotificationsFor() {
  static const Tr tr({.de = "Benachrichtigungen anzeigen für",
                      .en = "Show notifications for",
                      .es = "Mostrar las notificaciones durante",
                      .fr = "Afficher les notifications pendant",
                      .hu = "Értesítések megjelenítése",
                      .ro = "Afișează notificările timp de",
                      .ru = "Показывать уведомления",
                      .tr = "Bildirimleri göster:",
                      .uk = "Показувати сповіщення",
                      .zh = "通知显示"});
  return tr.text();
}

// Belongs to showNotificationsFor() and must be translated together with it. Hungarian carries the
// "for" in this word: "másodpercig" means "for ... seconds", so it doesn't suit a place that
// merely names the unit. The form is fixed and doesn't follow the number before it.
const QString& seconds() {
  static const Tr tr({.de = "Sekunden",
                      .en = "seconds",
                      .es = "segundos",
                      .fr = "secondes",
                      .hu = "másodpercig",
                      .ro = "secunde",
                      .ru = "секунд",
                      .tr = "saniye",
                      .uk = "секунд",
                      .zh = "秒"});
  return tr.text();
}

}  // namespace notification_player_impl::texts
