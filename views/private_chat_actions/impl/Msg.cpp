#include "views/private_chat_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace private_chat_actions_impl {

const QString& Msg::createPrivateChat() {
  static const Tr tr({{Tr::German, "Privaten Chat erstellen"},
                      {Tr::English, "Create Private Chat"},
                      {Tr::Spanish, "Crear chat privado"},
                      {Tr::French, "Créer une discussion privée"},
                      {Tr::Hungarian, "Privát csevegés létrehozása"},
                      {Tr::Romanian, "Creează chat privat"},
                      {Tr::Russian, "Создать личный чат"},
                      {Tr::Turkish, "Özel sohbet oluştur"},
                      {Tr::Ukrainian, "Створити особистий чат"},
                      {Tr::Chinese, "创建私聊"}});
  return tr.text();
}

const QString& Msg::startNewPrivateChat() {
  static const Tr tr({{Tr::German, "Neuen privaten Chat beginnen"},
                      {Tr::English, "Start new private chat"},
                      {Tr::Spanish, "Iniciar un chat privado nuevo"},
                      {Tr::French, "Commencer une discussion privée"},
                      {Tr::Hungarian, "Új privát csevegés indítása"},
                      {Tr::Romanian, "Începe un chat privat nou"},
                      {Tr::Russian, "Начать новый личный чат"},
                      {Tr::Turkish, "Yeni özel sohbet başlat"},
                      {Tr::Ukrainian, "Почати новий особистий чат"},
                      {Tr::Chinese, "开始新的私聊"}});
  return tr.text();
}

const QString& Msg::openExistingChat() {
  static const Tr tr({{Tr::German, "Bestehenden Chat öffnen"},
                      {Tr::English, "Open existing chat"},
                      {Tr::Spanish, "Abrir el chat existente"},
                      {Tr::French, "Ouvrir la discussion existante"},
                      {Tr::Hungarian, "Meglévő csevegés megnyitása"},
                      {Tr::Romanian, "Deschide chatul existent"},
                      {Tr::Russian, "Открыть существующий чат"},
                      {Tr::Turkish, "Mevcut sohbeti aç"},
                      {Tr::Ukrainian, "Відкрити наявний чат"},
                      {Tr::Chinese, "打开现有聊天"}});
  return tr.text();
}

const QString& Msg::findPeople() {
  static const Tr tr({{Tr::German, "Personen finden"},
                      {Tr::English, "Find People"},
                      {Tr::Spanish, "Buscar personas"},
                      {Tr::French, "Trouver des personnes"},
                      {Tr::Hungarian, "Személyek keresése"},
                      {Tr::Romanian, "Găsește persoane"},
                      {Tr::Russian, "Найти людей"},
                      {Tr::Turkish, "Kişi bul"},
                      {Tr::Ukrainian, "Знайти людей"},
                      {Tr::Chinese, "查找联系人"}});
  return tr.text();
}

}  // namespace private_chat_actions_impl
