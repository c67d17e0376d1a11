/*
 * Supplies the translated words of the message widget, one function per text, each with its own
 * table of ten languages. A table is built on the first call of its function and then stays for
 * the life of the program, and tr.text() gives the string to return. The three comment-count words
 * begin with a space because they follow a number; the other texts stand on their own.
 */
#include "views/text_message_widget/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace text_message_widget_impl::texts {

// The form for one, as in "1 comment". Nothing here looks at the number: the caller picks between
// this, commentsFew and commentsPlural.
const QString& commentSingular() {
  // Designated initializers must follow the order in which the fields are declared, so a new
  // language goes at the place of its field, in every table alike.
  static const Tr tr({.de = " Kommentar",
                      .en = " comment",
                      .es = " comentario",
                      .fr = " commentaire",
                      .hu = " megjegyzés",
                      .ro = " comentariu",
                      .ru = " комментарий",
                      .tr = " yorum",
                      .uk = " коментар",
                      .zh = " 条评论"});
  // The result is a reference, which is why tr is static: a reference into a local object would
  // dangle once the function returned.
  return tr.text();
}

// The general plural, in Russian and Ukrainian the form for numbers such as 5, 11 or 20.
// Hungarian, Turkish and Chinese repeat the singular here, since their noun does not change after
// a number.
const QString& commentsPlural() {
  static const Tr tr({.de = " Kommentare",
                      .en = " comments",
                      .es = " comentarios",
                      .fr = " commentaires",
                      .hu = " megjegyzés",
                      .ro = " comentarii",
                      .ru = " комментариев",
                      .tr = " yorum",
                      .uk = " коментарів",
                      .zh = " 条评论"});
  return tr.text();
}

// Differs from commentsPlural only in Russian and Ukrainian, which need a form of their own after
// 2 to 4, and after 22 to 24, but not after 12 to 14. So 3 takes "комментария" and 5 takes
// "комментариев". The other eight languages repeat the plural, so a change to one of their words
// belongs in both tables.
const QString& commentsFew() {
  static const Tr tr({.de = " Kommentare",
                      .en = " comments",
                      .es = " comentarios",
                      .fr = " commentaires",
                      .hu = " megjegyzés",
                      .ro = " comentarii",
                      .ru = " комментария",
                      .tr = " yorum",
                      .uk = " коментарі",
                      .zh = " 条评论"});
  return tr.text();
}

// Has no leading space, unlike the count words, so it cannot be put straight after a number.
const QString& reactingUsers() {
  static const Tr tr({.de = "Reagierende Benutzer",
                      .en = "Reacting users",
                      .es = "Usuarios que reaccionaron",
                      .fr = "Utilisateurs ayant réagi",
                      .hu = "Reagáló felhasználók",
                      .ro = "Utilizatori care au reacționat",
                      .ru = "Отреагировавшие пользователи",
                      .tr = "Tepki veren kullanıcılar",
                      .uk = "Користувачі, що відреагували",
                      .zh = "做出回应的用户"});
  return tr.text();
}

const QString& moreReactions() {
  static const Tr tr({.de = "Weitere Reaktionen",
                      .en = "More reactions",
                      .es = "Más reacciones",
                      .fr = "Autres réactions",
                      .hu = "További reakciók",
                      .ro = "Mai multe reacții",
                      .ru = "Другие реакции",
                      .tr = "Diğer tepkiler",
                      .uk = "Інші реакції",
                      .zh = "更多回应"});
  return tr.text();
}

// Each "not found" text is a whole sentence of its own, because the ending of the verb follows the
// gender of the noun: Russian has "найден" for the user, "найдена" for the room and "найдено" for
// the message. Joining a noun to a shared phrase would break that.
const QString& userNotFound() {
  static const Tr tr({.de = "Benutzer nicht gefunden",
                      .en = "User not found",
                      .es = "Usuario no encontrado",
                      .fr = "Utilisateur introuvable",
                      .hu = "A felhasználó nem található",
                      .ro = "Utilizatorul nu a fost găsit",
                      .ru = "Пользователь не найден",
                      .tr = "Kullanıcı bulunamadı",
                      .uk = "Користувача не знайдено",
                      .zh = "未找到用户"});
  return tr.text();
}

// The noun is feminine in Spanish, Romanian, Russian and Ukrainian, so these endings differ from
// those of userNotFound.
const QString& roomNotFound() {
  static const Tr tr({.de = "Raum nicht gefunden",
                      .en = "Room not found",
                      .es = "Sala no encontrada",
                      .fr = "Salon introuvable",
                      .hu = "A szoba nem található",
                      .ro = "Camera nu a fost găsită",
                      .ru = "Комната не найдена",
                      .tr = "Oda bulunamadı",
                      .uk = "Кімнату не знайдено",
                      .zh = "未找到房间"});
  return tr.text();
}

// Hungarian takes the article "Az" here, before a vowel, where the other three "not found" texts
// have "A".
const QString& messageNotFound() {
  static const Tr tr({.de = "Nachricht nicht gefunden",
                      .en = "Message not found",
                      .es = "Mensaje no encontrado",
                      .fr = "Message introuvable",
                      .hu = "Az üzenet nem található",
                      .ro = "Mesajul nu a fost găsit",
                      .ru = "Сообщение не найдено",
                      .tr = "Mesaj bulunamadı",
                      .uk = "Повідомлення не знайдено",
                      .zh = "未找到消息"});
  return tr.text();
}

const QString& attachmentNotFound() {
  static const Tr tr({.de = "Anhang nicht gefunden",
                      .en = "Attachment not found",
                      .es = "Adjunto no encontrado",
                      .fr = "Pièce jointe introuvable",
                      .hu = "A melléklet nem található",
                      .ro = "Atașamentul nu a fost găsit",
                      .ru = "Вложение не найдено",
                      .tr = "Ek bulunamadı",
                      .uk = "Вкладення не знайдено",
                      .zh = "未找到附件"});
  return tr.text();
}

// The bare noun in the singular, with no article, number or leading space.
const QString& textMessage() {
  static const Tr tr({.de = "Textnachricht",
                      .en = "Text Message",
                      .es = "Mensaje de texto",
                      .fr = "Message texte",
                      .hu = "Szöveges üzenet",
                      .ro = "Mesaj text",
                      .ru = "Текстовое сообщение",
                      .tr = "Metin mesajı",
                      .uk = "Текстове повідомлення",
                      .zh = "文本消息"});
  return tr.text();
}

}  // namespace text_message_widget_impl::texts
