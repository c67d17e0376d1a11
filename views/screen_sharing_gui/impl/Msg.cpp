/*
 * Supplies the wording of the screen sharing controls in ten languages, one function per text.
 * Every function has the same shape: a function-local static Tr is built on the first call from
 * one literal per language, and later calls only ask it for its text. Callers get a reference, not
 * a copy of their own, which is why the Tr must be static. The literals hold Cyrillic, Chinese and
 * accented letters, so the file has to be saved and compiled as UTF-8. A new text should follow
 * the same pattern and fill in all ten fields.
 */
#include "views/screen_sharing_gui/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace screen_sharing_gui_impl {
namespace Msg {

// The feature's name as a noun, fit for a title. The commands to start and stop sharing have texts
// of their own, because in several languages the noun changes its form after a verb.
const QString& screen_sharing() {
  // Built once, even if two threads make the first call together, as the language guarantees for
  // local statics. The designated initialisers must stay in the order in which Tr declares its
  // fields, or the code will not compile.
  static const Tr tr({.de = "Bildschirmfreigabe",
                      .en = "Screen Sharing",
                      .es = "Compartir pantalla",
                      .fr = "Partage d'écran",
                      .hu = "Képernyőmegosztás",
                      .ro = "Partajarea ecranului",
                      .ru = "Демонстрация экрана",
                      .tr = "Ekran Paylaşımı",
                      .uk = "Демонстрація екрана",
                      .zh = "屏幕共享"});
  return tr.text();
}

// A heading without a colon, unlike the labels for size, colour and opacity. It is in sentence
// case in English, where the commands further down use title case.
const QString& remote_control_cursor_style() {
  static const Tr tr({.de = "Cursorstil der Fernsteuerung",
                      .en = "Remote control cursor style",
                      .es = "Estilo del cursor del control remoto",
                      .fr = "Style du curseur de contrôle à distance",
                      .hu = "Távvezérlési kurzor stílusa",
                      .ro = "Stilul cursorului de control la distanță",
                      .ru = "Стиль курсора удалённого управления",
                      .tr = "Uzaktan kontrol imleci stili",
                      .uk = "Стиль курсора віддаленого керування",
                      .zh = "远程控制光标样式"});
  return tr.text();
}

// The colon is part of the translation, so a caller must not add one. French puts a space before
// it, and Chinese uses the full-width form.
const QString& cursor_size() {
  static const Tr tr({.de = "Cursorgröße:",
                      .en = "Cursor size:",
                      .es = "Tamaño del cursor:",
                      .fr = "Taille du curseur :",
                      .hu = "Kurzor mérete:",
                      .ro = "Dimensiunea cursorului:",
                      .ru = "Размер курсора:",
                      .tr = "İmleç boyutu:",
                      .uk = "Розмір курсора:",
                      .zh = "光标大小："});
  return tr.text();
}

// The Russian and Ukrainian texts speak of the highlight without a word for spot. The colour label
// does the same, so the two should be changed together.
const QString& highlight_spot_size() {
  static const Tr tr({.de = "Größe des Markierungspunkts:",
                      .en = "Highlight spot size:",
                      .es = "Tamaño del punto resaltado:",
                      .fr = "Taille du point de surbrillance :",
                      .hu = "Kiemelés méret:",
                      .ro = "Dimensiunea punctului evidențiat:",
                      .ru = "Размер подсветки:",
                      .tr = "Vurgu noktası boyutu:",
                      .uk = "Розмір підсвічування:",
                      .zh = "高亮点大小："});
  return tr.text();
}

// Shares its term for the spot with the size label in each language: German says Markierungspunkt
// in both, Spanish punto resaltado.
const QString& highlight_spot_color() {
  static const Tr tr({.de = "Farbe des Markierungspunkts:",
                      .en = "Highlight spot color:",
                      .es = "Color del punto resaltado:",
                      .fr = "Couleur du point de surbrillance :",
                      .hu = "Kiemelés színe:",
                      .ro = "Culoarea punctului evidențiat:",
                      .ru = "Цвет подсветки:",
                      .tr = "Vurgu noktası rengi:",
                      .uk = "Колір підсвічування:",
                      .zh = "高亮点颜色："});
  return tr.text();
}

// Speaks of the highlighted area where the two labels before it speak of the spot: German changes
// from Markierungspunkt to Markierungsbereich. Russian and Ukrainian keep one word for both. The
// text means opacity, not transparency, so a higher value has to mean a more solid highlight.
const QString& highlight_opacity() {
  static const Tr tr({.de = "Deckkraft des Markierungsbereichs:",
                      .en = "Opacity of the highlight area:",
                      .es = "Opacidad del área resaltada:",
                      .fr = "Opacité de la zone de surbrillance :",
                      .hu = "A kiemelt terület átlátszatlansága:",
                      .ro = "Opacitatea zonei evidențiate:",
                      .ru = "Непрозрачность подсветки:",
                      .tr = "Vurgu alanının opaklığı:",
                      .uk = "Непрозорість підсвічування:",
                      .zh = "高亮区域不透明度："});
  return tr.text();
}

// A whole sentence rather than a command, and the longest text here, so a layout has to leave room
// for it. The Hungarian version is a statement that viewers may control the desktop, while the
// others are worded as a permission being given.
const QString& allow_remote_control() {
  static const Tr tr({.de = "Zuschauern die Steuerung dieses Desktops erlauben",
                      .en = "Allow viewers to control this desktop",
                      .es = "Permitir que los espectadores controlen este escritorio",
                      .fr = "Autoriser les spectateurs à contrôler ce bureau",
                      .hu = "A nézők irányíthatják ezt az asztalt",
                      .ro = "Permite spectatorilor să controleze acest desktop",
                      .ru = "Разрешить зрителям управлять этим рабочим столом",
                      .tr = "İzleyicilerin bu masaüstünü kontrol etmesine izin ver",
                      .uk = "Дозволити глядачам керувати цим робочим столом",
                      .zh = "允许观看者控制此桌面"});
  return tr.text();
}

// Written out in full and not joined from a verb and screen_sharing(): Russian turns Демонстрация
// into демонстрацию after the verb, and Hungarian puts the verb's noun last.
const QString& start_screen_sharing() {
  static const Tr tr({.de = "Bildschirmfreigabe starten",
                      .en = "Start Screen Sharing",
                      .es = "Iniciar pantalla compartida",
                      .fr = "Démarrer le partage d'écran",
                      .hu = "Képernyőmegosztás indítása",
                      .ro = "Pornește partajarea ecranului",
                      .ru = "Начать демонстрацию экрана",
                      .tr = "Ekran Paylaşımını Başlat",
                      .uk = "Почати демонстрацію екрана",
                      .zh = "开始屏幕共享"});
  return tr.text();
}

// The counterpart of start_screen_sharing(). In each language both name the feature with the same
// words and differ only in the word for the action, so a new term for the feature belongs in both.
const QString& stop_screen_sharing() {
  static const Tr tr({.de = "Bildschirmfreigabe beenden",
                      .en = "Stop Screen Sharing",
                      .es = "Detener pantalla compartida",
                      .fr = "Arrêter le partage d'écran",
                      .hu = "Képernyőmegosztás leállítása",
                      .ro = "Oprește partajarea ecranului",
                      .ru = "Остановить демонстрацию экрана",
                      .tr = "Ekran Paylaşımını Durdur",
                      .uk = "Зупинити демонстрацію екрана",
                      .zh = "停止屏幕共享"});
  return tr.text();
}

// Names the action, not a chosen window. French and Romanian need an article here, so the text
// cannot be put together from separate words for select and window.
const QString& select_window() {
  static const Tr tr({.de = "Fenster auswählen",
                      .en = "Select Window",
                      .es = "Seleccionar ventana",
                      .fr = "Choisir une fenêtre",
                      .hu = "Ablak kiválasztása",
                      .ro = "Selectează fereastra",
                      .ru = "Выбрать окно",
                      .tr = "Pencere Seç",
                      .uk = "Вибрати вікно",
                      .zh = "选择窗口"});
  return tr.text();
}

// Languages differ in the verb: German allows remote control, while English gives it and Hungarian
// hands it over. Russian and Ukrainian leave out the word for remote, which their text for
// disabling does contain.
const QString& give_remote_control() {
  static const Tr tr({.de = "Fernsteuerung erlauben",
                      .en = "Give Remote Control",
                      .es = "Dar control remoto",
                      .fr = "Donner le contrôle à distance",
                      .hu = "Távvezérlés átadása",
                      .ro = "Acordă control la distanță",
                      .ru = "Передать управление",
                      .tr = "Uzaktan Kontrol Ver",
                      .uk = "Передати керування",
                      .zh = "授予远程控制"});
  return tr.text();
}

// The opposite of give_remote_control(). German uses beenden, as it does for ending screen
// sharing, so there only the noun tells the two commands apart.
const QString& disable_remote_control() {
  static const Tr tr({.de = "Fernsteuerung beenden",
                      .en = "Disable Remote Control",
                      .es = "Desactivar control remoto",
                      .fr = "Désactiver le contrôle à distance",
                      .hu = "Távvezérlés kikapcsolása",
                      .ro = "Dezactivează controlul la distanță",
                      .ru = "Отключить удалённое управление",
                      .tr = "Uzaktan Kontrolü Kapat",
                      .uk = "Вимкнути віддалене керування",
                      .zh = "停用远程控制"});
  return tr.text();
}

// The heading for the five quality texts at the end of the file. It alone names the picture; those
// entries say only quality, and so rely on being shown under it or in a similar context.
const QString& picture_quality() {
  static const Tr tr({.de = "Bildqualität",
                      .en = "Picture Quality",
                      .es = "Calidad de imagen",
                      .fr = "Qualité d'image",
                      .hu = "Képminőség",
                      .ro = "Calitatea imaginii",
                      .ru = "Качество изображения",
                      .tr = "Görüntü Kalitesi",
                      .uk = "Якість зображення",
                      .zh = "画面质量"});
  return tr.text();
}

// Some translations are free: Hungarian says full size, and French and Turkish say enlarge. They
// need to make sense beside restore(), not to match the English word.
const QString& maximize() {
  static const Tr tr({.de = "Maximieren",
                      .en = "Maximize",
                      .es = "Maximizar",
                      .fr = "Agrandir",
                      .hu = "Teljes méret",
                      .ro = "Maximizează",
                      .ru = "Развернуть",
                      .tr = "Büyüt",
                      .uk = "Розгорнути",
                      .zh = "最大化"});
  return tr.text();
}

// Undoes what maximize() names, that is, it brings back the former size. It does not speak of
// restoring a lost connection or a setting.
const QString& restore() {
  static const Tr tr({.de = "Wiederherstellen",
                      .en = "Restore",
                      .es = "Restaurar",
                      .fr = "Restaurer",
                      .hu = "Visszaállítás",
                      .ro = "Restabilește",
                      .ru = "Восстановить",
                      .tr = "Geri Yükle",
                      .uk = "Відновити",
                      .zh = "还原"});
  return tr.text();
}

// A prefix to be followed by a name: with Notes appended the English reads "Capturing: Notes". The
// trailing space is part of the text and must survive any trimming. Chinese has none, because its
// full-width colon already brings its own spacing, so callers should not add a space themselves.
const QString& capturing() {
  static const Tr tr({.de = "Aufnahme: ",
                      .en = "Capturing: ",
                      .es = "Capturando: ",
                      .fr = "Capture : ",
                      .hu = "Rögzítés: ",
                      .ro = "Se capturează: ",
                      .ru = "Захват: ",
                      .tr = "Yakalanıyor: ",
                      .uk = "Захоплення: ",
                      .zh = "正在捕获："});
  return tr.text();
}

// The top of a scale of five, whose steps match the values of ScreenSharingPictureQuality.
// Spanish, French and Romanian say maximum here and minimum at the other end. Hungarian says best.
const QString& highest_quality() {
  static const Tr tr({.de = "Höchste Qualität",
                      .en = "Highest Quality",
                      .es = "Calidad máxima",
                      .fr = "Qualité maximale",
                      .hu = "Legjobb minőség",
                      .ro = "Calitate maximă",
                      .ru = "Наивысшее качество",
                      .tr = "En Yüksek Kalite",
                      .uk = "Найвища якість",
                      .zh = "最高质量"});
  return tr.text();
}

// Hungarian words this step as good, not high, in keeping with its best at the top. Each
// language's scale has to be read as a whole before one step is reworded.
const QString& high_quality() {
  static const Tr tr({.de = "Hohe Qualität",
                      .en = "High Quality",
                      .es = "Calidad alta",
                      .fr = "Haute qualité",
                      .hu = "Jó minőség",
                      .ro = "Calitate înaltă",
                      .ru = "Высокое качество",
                      .tr = "Yüksek Kalite",
                      .uk = "Висока якість",
                      .zh = "高质量"});
  return tr.text();
}

// Names the middle step, which is also the value of a default-constructed
// ScreenSharingPictureQuality.
const QString& medium_quality() {
  static const Tr tr({.de = "Mittlere Qualität",
                      .en = "Medium Quality",
                      .es = "Calidad media",
                      .fr = "Qualité moyenne",
                      .hu = "Közepes minőség",
                      .ro = "Calitate medie",
                      .ru = "Среднее качество",
                      .tr = "Orta Kalite",
                      .uk = "Середня якість",
                      .zh = "中等质量"});
  return tr.text();
}

// Must stay distinct from the lowest step in every language, as the two may stand next to each
// other. Hungarian says weak here and weakest there.
const QString& low_quality() {
  static const Tr tr({.de = "Niedrige Qualität",
                      .en = "Low Quality",
                      .es = "Calidad baja",
                      .fr = "Basse qualité",
                      .hu = "Gyenge minőség",
                      .ro = "Calitate scăzută",
                      .ru = "Низкое качество",
                      .tr = "Düşük Kalite",
                      .uk = "Низька якість",
                      .zh = "低质量"});
  return tr.text();
}

// The bottom of the scale. Spanish, French and Romanian say minimum, the pair to their maximum in
// highest_quality(), so those two texts belong together when either is changed.
const QString& lowest_quality() {
  static const Tr tr({.de = "Niedrigste Qualität",
                      .en = "Lowest Quality",
                      .es = "Calidad mínima",
                      .fr = "Qualité minimale",
                      .hu = "Leggyengébb minőség",
                      .ro = "Calitate minimă",
                      .ru = "Наименьшее качество",
                      .tr = "En Düşük Kalite",
                      .uk = "Найнижча якість",
                      .zh = "最低质量"});
  return tr.text();
}

}  // namespace Msg
}  // namespace screen_sharing_gui_impl
