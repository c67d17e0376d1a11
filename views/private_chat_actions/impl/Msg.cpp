#include "views/private_chat_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace private_chat_actions_impl {

const QString& Msg::createPrivateChat() {
  static const Tr tr({.de = "Privaten Chat erstellen",
                      .en = "Create Private Chat",
                      .es = "Crear chat privado",
                      .fr = "Créer une conversation privée",
                      .hu = "Privát csevegés létrehozása",
                      .ro = "Creează chat privat",
                      .ru = "Создать личный чат",
                      .tr = "Özel sohbet oluştur",
                      .uk = "Створити особистий чат",
                      .zh = "创建私聊"});
  return tr.text();
}

const QString& Msg::startNewPrivateChat() {
  static const Tr tr({.de = "Neuen privaten Chat beginnen",
                      .en = "Start new private chat",
                      .es = "Iniciar un chat privado nuevo",
                      .fr = "Commencer une conversation privée",
                      .hu = "Új privát csevegés indítása",
                      .ro = "Începe un chat privat nou",
                      .ru = "Начать новый личный чат",
                      .tr = "Yeni özel sohbet başlat",
                      .uk = "Почати новий особистий чат",
                      .zh = "开始新的私聊"});
  return tr.text();
}

const QString& Msg::openExistingChat() {
  static const Tr tr({.de = "Bestehenden Chat öffnen",
                      .en = "Open existing chat",
                      .es = "Abrir el chat existente",
                      .fr = "Ouvrir la conversation existante",
                      .hu = "Meglévő csevegés megnyitása",
                      .ro = "Deschide chatul existent",
                      .ru = "Открыть существующий чат",
                      .tr = "Mevcut sohbeti aç",
                      .uk = "Відкрити наявний чат",
                      .zh = "打开现有聊天"});
  return tr.text();
}

const QString& Msg::findPeople() {
  static const Tr tr({.de = "Personen finden",
                      .en = "Find People",
                      .es = "Buscar personas",
                      .fr = "Trouver des personnes",
                      .hu = "Személyek keresése",
                      .ro = "Găsește persoane",
                      .ru = "Найти людей",
                      .tr = "Kişi bul",
                      .uk = "Знайти людей",
                      .zh = "查找联系人"});
  return tr.text();
}

}  // namespace private_chat_actions_impl
