#include "media/screen_sharing_gui/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace screen_sharing_gui_impl {
namespace Msg {

namespace {
// German, English, Spanish, French, Hungarian, Romanian, Russian, Turkish, Ukrainian, Chinese.
Tr screenSharingTr(const char* de, const char* en, const char* es, const char* fr, const char* hu, const char* ro, const char* ru,
                   const char* tr, const char* uk, const char* zh) {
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

const QString& screen_sharing() {
  static const Tr tr = screenSharingTr("Bildschirmfreigabe", "Screen Sharing", "Compartir pantalla", "Partage d'écran",
                                       "Képernyőmegosztás", "Partajarea ecranului", "Демонстрация экрана", "Ekran Paylaşımı",
                                       "Демонстрація екрана", "屏幕共享");
  return tr.text();
}

const QString& remote_control_cursor_style() {
  static const Tr tr = screenSharingTr("Cursorstil der Fernsteuerung", "Remote control cursor style", "Estilo del cursor del control remoto",
                                       "Style du curseur de contrôle à distance", "Távvezérlési kurzor stílusa",
                                       "Stilul cursorului de control la distanță", "Стиль курсора удалённого управления",
                                       "Uzaktan kontrol imleci stili", "Стиль курсора віддаленого керування", "远程控制光标样式");
  return tr.text();
}

const QString& cursor_size() {
  static const Tr tr = screenSharingTr("Cursorgröße:", "Cursor size:", "Tamaño del cursor:", "Taille du curseur :", "Kurzor mérete:",
                                       "Dimensiunea cursorului:", "Размер курсора:", "İmleç boyutu:", "Розмір курсора:", "光标大小：");
  return tr.text();
}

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

const QString& highlight_opacity() {
  static const Tr tr = screenSharingTr("Deckkraft des Markierungsbereichs:", "Opacity of the highlight area:",
                                       "Opacidad del área resaltada:", "Opacité de la zone de surbrillance :",
                                       "A kiemelt terület átlátszatlansága:", "Opacitatea zonei evidențiate:",
                                       "Непрозрачность подсветки:", "Vurgu alanının opaklığı:", "Непрозорість підсвічування:",
                                       "高亮区域不透明度：");
  return tr.text();
}

const QString& allow_remote_control() {
  static const Tr tr = screenSharingTr("Zuschauern die Steuerung dieses Desktops erlauben", "Allow viewers to control this desktop",
                                       "Permitir que los espectadores controlen este escritorio",
                                       "Autoriser les spectateurs à contrôler ce bureau", "A nézők irányíthatják ezt az asztalt",
                                       "Permite spectatorilor să controleze acest desktop",
                                       "Разрешить зрителям управлять этим рабочим столом", "İzleyicilerin bu masaüstünü kontrol etmesine izin ver",
                                       "Дозволити глядачам керувати цим робочим столом", "允许观看者控制此桌面");
  return tr.text();
}

}  // namespace Msg
}  // namespace screen_sharing_gui_impl
