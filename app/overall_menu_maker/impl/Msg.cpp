#include "app/overall_menu_maker/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace overall_menu_maker_impl {

const QString& Msg::file() {
  static const Tr tr({{Tr::German, "Datei"},
                      {Tr::English, "File"},
                      {Tr::Spanish, "Archivo"},
                      {Tr::French, "Fichier"},
                      {Tr::Hungarian, "Fájl"},
                      {Tr::Romanian, "Fișier"},
                      {Tr::Russian, "Файл"},
                      {Tr::Turkish, "Dosya"},
                      {Tr::Ukrainian, "Файл"},
                      {Tr::Chinese, "文件"}});
  return tr.text();
}

const QString& Msg::view() {
  static const Tr tr({{Tr::German, "Ansicht"},
                      {Tr::English, "View"},
                      {Tr::Spanish, "Ver"},
                      {Tr::French, "Affichage"},
                      {Tr::Hungarian, "Nézet"},
                      {Tr::Romanian, "Vizualizare"},
                      {Tr::Russian, "Вид"},
                      {Tr::Turkish, "Görünüm"},
                      {Tr::Ukrainian, "Вигляд"},
                      {Tr::Chinese, "视图"}});
  return tr.text();
}

const QString& Msg::tools() {
  static const Tr tr({{Tr::German, "Werkzeuge"},
                      {Tr::English, "Tools"},
                      {Tr::Spanish, "Herramientas"},
                      {Tr::French, "Outils"},
                      {Tr::Hungarian, "Eszközök"},
                      {Tr::Romanian, "Instrumente"},
                      {Tr::Russian, "Инструменты"},
                      {Tr::Turkish, "Araçlar"},
                      {Tr::Ukrainian, "Інструменти"},
                      {Tr::Chinese, "工具"}});
  return tr.text();
}

const QString& Msg::administration() {
  static const Tr tr({{Tr::German, "Administration"},
                      {Tr::English, "Administration"},
                      {Tr::Spanish, "Administración"},
                      {Tr::French, "Administration"},
                      {Tr::Hungarian, "Adminisztráció"},
                      {Tr::Romanian, "Administrare"},
                      {Tr::Russian, "Администрирование"},
                      {Tr::Turkish, "Yönetim"},
                      {Tr::Ukrainian, "Адміністрування"},
                      {Tr::Chinese, "管理"}});
  return tr.text();
}

const QString& Msg::help() {
  static const Tr tr({{Tr::German, "Hilfe"},
                      {Tr::English, "Help"},
                      {Tr::Spanish, "Ayuda"},
                      {Tr::French, "Aide"},
                      {Tr::Hungarian, "Súgó"},
                      {Tr::Romanian, "Ajutor"},
                      {Tr::Russian, "Справка"},
                      {Tr::Turkish, "Yardım"},
                      {Tr::Ukrainian, "Довідка"},
                      {Tr::Chinese, "帮助"}});
  return tr.text();
}

const QString& Msg::more() {
  static const Tr tr({{Tr::German, "Mehr"},
                      {Tr::English, "More"},
                      {Tr::Spanish, "Más"},
                      {Tr::French, "Plus"},
                      {Tr::Hungarian, "Továbbiak"},
                      {Tr::Romanian, "Mai mult"},
                      {Tr::Russian, "Ещё"},
                      {Tr::Turkish, "Daha fazla"},
                      {Tr::Ukrainian, "Більше"},
                      {Tr::Chinese, "更多"}});
  return tr.text();
}

}  // namespace overall_menu_maker_impl
