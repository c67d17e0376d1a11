/*
 * Holds the texts of the screen sharing interface in ten languages. Each function builds its Tr on
 * the first call and keeps it in a local static, so start-up does no work for texts that are not
 * shown, concurrent first calls are handled by the language, and the Tr lives until the program
 * ends. A further language means extending screenSharingTr and every call to it.
 */
#include "media/screen_sharing_gui/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace screen_sharing_gui_impl {
namespace Msg {

namespace {
// German, English, Spanish, French, Hungarian, Romanian, Russian, Turkish, Ukrainian, Chinese.
Tr screenSharingTr(const char* de, const char* en, const char* es, const char* fr, const char* hu, const char* ro, const char* ru,
                   const char* tr, const char* uk, const char* zh) {
  // Pairs each argument with its language by position alone. All ten are plain char pointers, so
  // the compiler notices a missing text but not two swapped ones. fromUtf8 expects the literals to
  // reach the program as UTF-8, so the file's encoding and the compiler's character set must stay
  // that way, or accented, Cyrillic and Chinese texts come out garbled.
  return Tr({{Tr::German, QString::fromUtf8(de)},
             {Tr::English, QString::fromUtf8(en)},
             {Tr::Spanish, QString::fromUtf8(es)},
             {Tr::French, QString::fromUtf8(fr)},
             {Tr::Hungarian, QString::fromUtf8(hu)},
             {Tr::Romanian, QString::fromUtf8(ro)},
             {Tr::Russian, QString::fromUtf8(ru)},
             {Tr::Turkish, QString::fromUtf8(tr)},
             {Tr::Ukrainian, QString::fromUtf8(uk)},
             {Tr::Chinese, QString::fromUtf8(zh)}});
}
}  // namespace

// The feature's name. start_screen_sharing and stop_screen_sharing repeat it in German and French,
// among others, so a new wording has to reach all three.
const QString& screen_sharing() {
  static const Tr tr = screenSharingTr("Bildschirmfreigabe", "Screen Sharing", "Compartir pantalla", "Partage d'écran",
                                       "Képernyőmegosztás", "Partajarea ecranului", "Демонстрация экрана", "Ekran Paylaşımı",
                                       "Демонстрація екрана", "屏幕共享");
  return tr.text();
}

// Has no colon, unlike the size, color and opacity labels that follow.
const QString& remote_control_cursor_style() {
  static const Tr tr = screenSharingTr("Cursorstil der Fernsteuerung", "Remote control cursor style", "Estilo del cursor del control remoto",
                                       "Style du curseur de contrôle à distance", "Távvezérlési kurzor stílusa",
                                       "Stilul cursorului de control la distanță", "Стиль курсора удалённого управления",
                                       "Uzaktan kontrol imleci stili", "Стиль курсора віддаленого керування", "远程控制光标样式");
  return tr.text();
}

// The colon belongs to the text, since its form differs: French puts a space before it and Chinese
// uses the full-width sign. Code that shows the label should not add another.
const QString& cursor_size() {
  static const Tr tr = screenSharingTr("Cursorgröße:", "Cursor size:", "Tamaño del cursor:", "Taille du curseur :", "Kurzor mérete:",
                                       "Dimensiunea cursorului:", "Размер курсора:", "İmleç boyutu:", "Розмір курсора:", "光标大小：");
  return tr.text();
}

// Hungarian, Russian and Ukrainian speak of the highlight as a whole and leave out the word for
// spot, here and in the color label.
const QString& highlight_spot_size() {
  static const Tr tr = screenSharingTr("Größe des Markierungspunkts:", "Highlight spot size:", "Tamaño del punto resaltado:",
                                       "Taille du point de surbrillance :", "Kiemelés méret:", "Dimensiunea punctului evidențiat:",
                                       "Размер подсветки:", "Vurgu noktası boyutu:", "Розмір підсвічування:", "高亮点大小：");
  return tr.text();
}

const QString& highlight_spot_color() {
  static const Tr tr = screenSharingTr("Farbe des Markierungspunkts:", "Highlight spot color:", "Color del punto resaltado:",
                                       "Couleur du point de surbrillance :", "Kiemelés színe:", "Culoarea punctului evidențiat:",
                                       "Цвет подсветки:", "Vurgu noktası rengi:", "Колір підсвічування:", "高亮点颜色：");
  return tr.text();
}

// Asks for opacity, not transparency, in every language, so a higher value has to mean a more
// solid highlight.
const QString& highlight_opacity() {
  static const Tr tr = screenSharingTr("Deckkraft des Markierungsbereichs:", "Opacity of the highlight area:",
                                       "Opacidad del área resaltada:", "Opacité de la zone de surbrillance :",
                                       "A kiemelt terület átlátszatlansága:", "Opacitatea zonei evidențiate:",
                                       "Непрозрачность подсветки:", "Vurgu alanının opaklığı:", "Непрозорість підсвічування:",
                                       "高亮区域不透明度：");
  return tr.text();
}

// SystemRemoteInputHandler quotes the English text in its log when the option is off, so both have
// to be changed together.
const QString& allow_remote_control() {
  static const Tr tr = screenSharingTr("Zuschauern die Steuerung dieses Desktops erlauben", "Allow viewers to control this desktop",
                                       "Permitir que los espectadores controlen este escritorio",
                                       "Autoriser les spectateurs à contrôler ce bureau", "A nézők irányíthatják ezt az asztalt",
                                       "Permite spectatorilor să controleze acest desktop",
                                       "Разрешить зрителям управлять этим рабочим столом", "İzleyicilerin bu masaüstünü kontrol etmesine izin ver",
                                       "Дозволити глядачам керувати цим робочим столом", "允许观看者控制此桌面");
  return tr.text();
}

// Spanish says pantalla compartida here and in the stop text, while the feature's name is
// Compartir pantalla.
const QString& start_screen_sharing() {
  static const Tr tr =
      screenSharingTr("Bildschirmfreigabe starten", "Start Screen Sharing", "Iniciar pantalla compartida",
                      "Démarrer le partage d'écran", "Képernyőmegosztás indítása", "Pornește partajarea ecranului",
                      "Начать демонстрацию экрана", "Ekran Paylaşımını Başlat", "Почати демонстрацію екрана", "开始屏幕共享");
  return tr.text();
}

const QString& stop_screen_sharing() {
  static const Tr tr = screenSharingTr("Bildschirmfreigabe beenden", "Stop Screen Sharing", "Detener pantalla compartida",
                                       "Arrêter le partage d'écran", "Képernyőmegosztás leállítása",
                                       "Oprește partajarea ecranului", "Остановить демонстрацию экрана",
                                       "Ekran Paylaşımını Durdur", "Зупинити демонстрацію екрана", "停止屏幕共享");
  return tr.text();
}

const QString& select_window() {
  static const Tr tr =
      screenSharingTr("Fenster auswählen", "Select Window", "Seleccionar ventana", "Choisir une fenêtre", "Ablak kiválasztása",
                      "Selectează fereastra", "Выбрать окно", "Pencere Seç", "Вибрати вікно", "选择窗口");
  return tr.text();
}

// Names the act of handing over control, while allow_remote_control words a standing permission.
// Russian and Ukrainian drop the word remote here.
const QString& give_remote_control() {
  static const Tr tr = screenSharingTr("Fernsteuerung erlauben", "Give Remote Control", "Dar control remoto",
                                       "Donner le contrôle à distance", "Távvezérlés átadása", "Acordă control la distanță",
                                       "Передать управление", "Uzaktan Kontrol Ver", "Передати керування", "授予远程控制");
  return tr.text();
}

// The opposite of give_remote_control. Russian and Ukrainian do say remote here, so the pair is
// not built from one phrase.
const QString& disable_remote_control() {
  static const Tr tr =
      screenSharingTr("Fernsteuerung beenden", "Disable Remote Control", "Desactivar control remoto",
                      "Désactiver le contrôle à distance", "Távvezérlés kikapcsolása", "Dezactivează controlul la distanță",
                      "Отключить удалённое управление", "Uzaktan Kontrolü Kapat", "Вимкнути віддалене керування", "停用远程控制");
  return tr.text();
}

// Names the scale whose five steps run from highest_quality to lowest_quality below.
const QString& picture_quality() {
  static const Tr tr =
      screenSharingTr("Bildqualität", "Picture Quality", "Calidad de imagen", "Qualité d'image", "Képminőség",
                      "Calitatea imaginii", "Качество изображения", "Görüntü Kalitesi", "Якість зображення", "画面质量");
  return tr.text();
}

// Hungarian reads full size rather than a literal maximize.
const QString& maximize() {
  static const Tr tr = screenSharingTr("Maximieren", "Maximize", "Maximizar", "Agrandir", "Teljes méret", "Maximizează",
                                       "Развернуть", "Büyüt", "Розгорнути", "最大化");
  return tr.text();
}

// The opposite of maximize, so a new translation needs the word used for window sizes, not the one
// for recovering data.
const QString& restore() {
  static const Tr tr = screenSharingTr("Wiederherstellen", "Restore", "Restaurar", "Restaurer", "Visszaállítás", "Restabilește",
                                       "Восстановить", "Geri Yükle", "Відновити", "还原");
  return tr.text();
}

// Made to be followed by more text: it ends in a space, except in Chinese, where the full-width
// colon already leaves the gap. Trimming it would join the words.
const QString& capturing() {
  static const Tr tr = screenSharingTr("Aufnahme: ", "Capturing: ", "Capturando: ", "Capture : ", "Rögzítés: ", "Se capturează: ",
                                       "Захват: ", "Yakalanıyor: ", "Захоплення: ", "正在捕获：");
  return tr.text();
}

// The five levels are separate whole phrases because the adjective has to agree with the noun in
// several of the languages and cannot be joined from parts.
const QString& highest_quality() {
  static const Tr tr =
      screenSharingTr("Höchste Qualität", "Highest Quality", "Calidad máxima", "Qualité maximale", "Legjobb minőség",
                      "Calitate maximă", "Наивысшее качество", "En Yüksek Kalite", "Найвища якість", "最高质量");
  return tr.text();
}

// Hungarian uses Jó, good, for this step and Legjobb, best, for the one above, so the scale keeps
// its order.
const QString& high_quality() {
  static const Tr tr = screenSharingTr("Hohe Qualität", "High Quality", "Calidad alta", "Haute qualité", "Jó minőség",
                                       "Calitate înaltă", "Высокое качество", "Yüksek Kalite", "Висока якість", "高质量");
  return tr.text();
}

const QString& medium_quality() {
  static const Tr tr =
      screenSharingTr("Mittlere Qualität", "Medium Quality", "Calidad media", "Qualité moyenne", "Közepes minőség",
                      "Calitate medie", "Среднее качество", "Orta Kalite", "Середня якість", "中等质量");
  return tr.text();
}

const QString& low_quality() {
  static const Tr tr = screenSharingTr("Niedrige Qualität", "Low Quality", "Calidad baja", "Basse qualité", "Gyenge minőség",
                                       "Calitate scăzută", "Низкое качество", "Düşük Kalite", "Низька якість", "低质量");
  return tr.text();
}

// Has to stay distinct from low_quality: in German only the ending tells Niedrigste from Niedrige.
const QString& lowest_quality() {
  static const Tr tr =
      screenSharingTr("Niedrigste Qualität", "Lowest Quality", "Calidad mínima", "Qualité minimale", "Leggyengébb minőség",
                      "Calitate minimă", "Наименьшее качество", "En Düşük Kalite", "Найнижча якість", "最低质量");
  return tr.text();
}

}  // namespace Msg
}  // namespace screen_sharing_gui_impl
