#include "views/text_message_widget/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace text_message_widget_impl::texts {

const QString& commentSingular() {
  static const Tr tr({
      {Tr::German, QStringLiteral(" Kommentar")},
      {Tr::English, QStringLiteral(" comment")},
      {Tr::Spanish, QStringLiteral(" comentario")},
      {Tr::French, QStringLiteral(" commentaire")},
      {Tr::Hungarian, QStringLiteral(" megjegyzés")},
      {Tr::Romanian, QStringLiteral(" comentariu")},
      {Tr::Russian, QStringLiteral(" комментарий")},
      {Tr::Turkish, QStringLiteral(" yorum")},
      {Tr::Ukrainian, QStringLiteral(" коментар")},
      {Tr::Chinese, QStringLiteral(" 条评论")},
  });
  return tr.text();
}

const QString& commentsPlural() {
  static const Tr tr({
      {Tr::German, QStringLiteral(" Kommentare")},
      {Tr::English, QStringLiteral(" comments")},
      {Tr::Spanish, QStringLiteral(" comentarios")},
      {Tr::French, QStringLiteral(" commentaires")},
      {Tr::Hungarian, QStringLiteral(" megjegyzés")},
      {Tr::Romanian, QStringLiteral(" comentarii")},
      {Tr::Russian, QStringLiteral(" комментариев")},
      {Tr::Turkish, QStringLiteral(" yorum")},
      {Tr::Ukrainian, QStringLiteral(" коментарів")},
      {Tr::Chinese, QStringLiteral(" 条评论")},
  });
  return tr.text();
}

const QString& commentsFew() {
  static const Tr tr({
      {Tr::German, QStringLiteral(" Kommentare")},
      {Tr::English, QStringLiteral(" comments")},
      {Tr::Spanish, QStringLiteral(" comentarios")},
      {Tr::French, QStringLiteral(" commentaires")},
      {Tr::Hungarian, QStringLiteral(" megjegyzés")},
      {Tr::Romanian, QStringLiteral(" comentarii")},
      {Tr::Russian, QStringLiteral(" комментария")},
      {Tr::Turkish, QStringLiteral(" yorum")},
      {Tr::Ukrainian, QStringLiteral(" коментарі")},
      {Tr::Chinese, QStringLiteral(" 条评论")},
  });
  return tr.text();
}

const QString& reactingUsers() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Reagierende Benutzer")},
      {Tr::English, QStringLiteral("Reacting users")},
      {Tr::Spanish, QStringLiteral("Usuarios que reaccionaron")},
      {Tr::French, QStringLiteral("Utilisateurs ayant réagi")},
      {Tr::Hungarian, QStringLiteral("Reagáló felhasználók")},
      {Tr::Romanian, QStringLiteral("Utilizatori care au reacționat")},
      {Tr::Russian, QStringLiteral("Отреагировавшие пользователи")},
      {Tr::Turkish, QStringLiteral("Tepki veren kullanıcılar")},
      {Tr::Ukrainian, QStringLiteral("Користувачі, що відреагували")},
      {Tr::Chinese, QStringLiteral("做出回应的用户")},
  });
  return tr.text();
}

const QString& userNotFound() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Benutzer nicht gefunden")},
      {Tr::English, QStringLiteral("User not found")},
      {Tr::Spanish, QStringLiteral("Usuario no encontrado")},
      {Tr::French, QStringLiteral("Utilisateur introuvable")},
      {Tr::Hungarian, QStringLiteral("A felhasználó nem található")},
      {Tr::Romanian, QStringLiteral("Utilizatorul nu a fost găsit")},
      {Tr::Russian, QStringLiteral("Пользователь не найден")},
      {Tr::Turkish, QStringLiteral("Kullanıcı bulunamadı")},
      {Tr::Ukrainian, QStringLiteral("Користувача не знайдено")},
      {Tr::Chinese, QStringLiteral("未找到用户")},
  });
  return tr.text();
}

const QString& roomNotFound() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Raum nicht gefunden")},
      {Tr::English, QStringLiteral("Room not found")},
      {Tr::Spanish, QStringLiteral("Sala no encontrada")},
      {Tr::French, QStringLiteral("Salle introuvable")},
      {Tr::Hungarian, QStringLiteral("A szoba nem található")},
      {Tr::Romanian, QStringLiteral("Camera nu a fost găsită")},
      {Tr::Russian, QStringLiteral("Комната не найдена")},
      {Tr::Turkish, QStringLiteral("Oda bulunamadı")},
      {Tr::Ukrainian, QStringLiteral("Кімнату не знайдено")},
      {Tr::Chinese, QStringLiteral("未找到房间")},
  });
  return tr.text();
}

const QString& messageNotFound() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Nachricht nicht gefunden")},
      {Tr::English, QStringLiteral("Message not found")},
      {Tr::Spanish, QStringLiteral("Mensaje no encontrado")},
      {Tr::French, QStringLiteral("Message introuvable")},
      {Tr::Hungarian, QStringLiteral("Az üzenet nem található")},
      {Tr::Romanian, QStringLiteral("Mesajul nu a fost găsit")},
      {Tr::Russian, QStringLiteral("Сообщение не найдено")},
      {Tr::Turkish, QStringLiteral("Mesaj bulunamadı")},
      {Tr::Ukrainian, QStringLiteral("Повідомлення не знайдено")},
      {Tr::Chinese, QStringLiteral("未找到消息")},
  });
  return tr.text();
}

const QString& attachmentNotFound() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Anhang nicht gefunden")},
      {Tr::English, QStringLiteral("Attachment not found")},
      {Tr::Spanish, QStringLiteral("Adjunto no encontrado")},
      {Tr::French, QStringLiteral("Pièce jointe introuvable")},
      {Tr::Hungarian, QStringLiteral("A melléklet nem található")},
      {Tr::Romanian, QStringLiteral("Atașamentul nu a fost găsit")},
      {Tr::Russian, QStringLiteral("Вложение не найдено")},
      {Tr::Turkish, QStringLiteral("Ek bulunamadı")},
      {Tr::Ukrainian, QStringLiteral("Вкладення не знайдено")},
      {Tr::Chinese, QStringLiteral("未找到附件")},
  });
  return tr.text();
}

const QString& textMessage() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Textnachricht")},
      {Tr::English, QStringLiteral("Text Message")},
      {Tr::Spanish, QStringLiteral("Mensaje de texto")},
      {Tr::French, QStringLiteral("Message texte")},
      {Tr::Hungarian, QStringLiteral("Szöveges üzenet")},
      {Tr::Romanian, QStringLiteral("Mesaj text")},
      {Tr::Russian, QStringLiteral("Текстовое сообщение")},
      {Tr::Turkish, QStringLiteral("Metin mesajı")},
      {Tr::Ukrainian, QStringLiteral("Текстове повідомлення")},
      {Tr::Chinese, QStringLiteral("文本消息")},
  });
  return tr.text();
}

}  // namespace text_message_widget_impl::texts
