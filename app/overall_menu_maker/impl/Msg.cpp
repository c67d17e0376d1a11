#include "app/overall_menu_maker/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace overall_menu_maker_impl {

const QString& Msg::file() {
  static const Tr tr({.de = "Datei",
                      .en = "File",
                      .es = "Archivo",
                      .fr = "Fichier",
                      .hu = "Fájl",
                      .ro = "Fișier",
                      .ru = "Файл",
                      .tr = "Dosya",
                      .uk = "Файл",
                      .zh = "文件"});
  return tr.text();
}

const QString& Msg::view() {
  static const Tr tr({.de = "Ansicht",
                      .en = "View",
                      .es = "Ver",
                      .fr = "Affichage",
                      .hu = "Nézet",
                      .ro = "Vizualizare",
                      .ru = "Вид",
                      .tr = "Görünüm",
                      .uk = "Вигляд",
                      .zh = "视图"});
  return tr.text();
}

const QString& Msg::tools() {
  static const Tr tr({.de = "Werkzeuge",
                      .en = "Tools",
                      .es = "Herramientas",
                      .fr = "Outils",
                      .hu = "Eszközök",
                      .ro = "Instrumente",
                      .ru = "Инструменты",
                      .tr = "Araçlar",
                      .uk = "Інструменти",
                      .zh = "工具"});
  return tr.text();
}

const QString& Msg::administration() {
  static const Tr tr({.de = "Administration",
                      .en = "Administration",
                      .es = "Administración",
                      .fr = "Administration",
                      .hu = "Adminisztráció",
                      .ro = "Administrare",
                      .ru = "Администрирование",
                      .tr = "Yönetim",
                      .uk = "Адміністрування",
                      .zh = "管理"});
  return tr.text();
}

const QString& Msg::help() {
  static const Tr tr({.de = "Hilfe",
                      .en = "Help",
                      .es = "Ayuda",
                      .fr = "Aide",
                      .hu = "Súgó",
                      .ro = "Ajutor",
                      .ru = "Справка",
                      .tr = "Yardım",
                      .uk = "Довідка",
                      .zh = "帮助"});
  return tr.text();
}

const QString& Msg::more() {
  static const Tr tr({.de = "Mehr",
                      .en = "More",
                      .es = "Más",
                      .fr = "Plus",
                      .hu = "Továbbiak",
                      .ro = "Mai mult",
                      .ru = "Ещё",
                      .tr = "Daha fazla",
                      .uk = "Більше",
                      .zh = "更多"});
  return tr.text();
}

}  // namespace overall_menu_maker_impl
