/*
 * Holds the wording of the message widget in up to ten languages and hands out the one for the
 * display language. Each text is a static Tr inside its function, built at the first call and
 * kept, so the returned reference does not depend on a local object. Callers join the pieces
 * themselves: some texts carry %1 for a count, others end ready for a value to follow. Only
 * messageWasReadBySuffix() computes something, and its endings must fit the last word of
 * messageWasReadBy() in each language.
 */
#include "views/message_widget/impl/Texts.h"


#include "core/internationalization/Tr.h"

namespace text_message_widget_impl::message_widget_texts {

// Complete as it stands: there is no %1 and no trailing space, so nothing is to be filled in or
// appended.
const QString& unread() {
  // Designated initializers must follow the order in which the fields are declared, so a new
  // language goes in the same place in every table here.
  static const Tr tr({.de = "Ungelesen",
                      .en = "Unread",
                      .es = "No leído",
                      .fr = "Non lu",
                      .hu = "Olvasatlan",
                      .ro = "Necitit",
                      .ru = "Не прочитано",
                      .tr = "Okunmadı",
                      .uk = "Не прочитано",
                      .zh = "未读"});
  return tr.text();
}

// %1 is left for QString::arg(): with 5 the English text becomes "Read by 5 users". Its place
// differs by language, first in Hungarian and Turkish, so the number cannot simply be put behind a
// fixed text. The noun's form is fixed and no suffix function goes with it.
const QString& readByUsers() {
  static const Tr tr({.de = "Gelesen von %1 Benutzern",
                      .en = "Read by %1 users",
                      .es = "Leído por %1 usuarios",
                      .fr = "Lu par %1 utilisateurs",
                      .hu = "%1 felhasználó olvasta",
                      .ro = "Citit de %1 utilizatori",
                      .ru = "Прочитано %1 пользователями",
                      .tr = "%1 kullanıcı okudu",
                      .uk = "Прочитано %1 користувачами",
                      .zh = "已被 %1 位用户阅读"});
  return tr.text();
}

// The space after the colon belongs to the text, so a time is appended directly: "Read: " and
// "14:05" give "Read: 14:05". Chinese ends in a full-width colon, which brings its own gap, and
// has no space.
const QString& readAt() {
  static const Tr tr({.de = "Gelesen: ",
                      .en = "Read: ",
                      .es = "Leído: ",
                      .fr = "Lu : ",
                      .hu = "Olvasva: ",
                      .ro = "Citit: ",
                      .ru = "Прочитано: ",
                      .tr = "Okundu: ",
                      .uk = "Прочитано: ",
                      .zh = "已读："});
  return tr.text();
}

// Label and separator in one, like readAt(): a caller that added its own space would show two in
// every language but Chinese.
const QString& created() {
  static const Tr tr({.de = "Erstellt: ",
                      .en = "Created: ",
                      .es = "Creado: ",
                      .fr = "Créé : ",
                      .hu = "Létrehozva: ",
                      .ro = "Creat: ",
                      .ru = "Создано: ",
                      .tr = "Oluşturuldu: ",
                      .uk = "Створено: ",
                      .zh = "创建于："});
  return tr.text();
}

// Keeps the same ending as created() in each language, so both take a date in the same way. A
// change to one separator belongs in the other too.
const QString& edited() {
  static const Tr tr({.de = "Bearbeitet: ",
                      .en = "Edited: ",
                      .es = "Editado: ",
                      .fr = "Modifié : ",
                      .hu = "Szerkesztve: ",
                      .ro = "Editat: ",
                      .ru = "Изменено: ",
                      .tr = "Düzenlendi: ",
                      .uk = "Змінено: ",
                      .zh = "编辑于："});
  return tr.text();
}

// A full sentence with its own full stop: unlike messageWasReadBy(), it takes neither a count nor
// an ending.
const QString& noOneHasRead() {
  static const Tr tr({.de = "Niemand hat diese Nachricht bisher gelesen.",
                      .en = "No one has read this message yet.",
                      .es = "Nadie ha leído este mensaje todavía.",
                      .fr = "Personne n'a encore lu ce message.",
                      .hu = "Ezt az üzenetet még senki sem olvasta.",
                      .ro = "Nimeni nu a citit încă acest mesaj.",
                      .ru = "Это сообщение ещё никто не прочитал.",
                      .tr = "Bu mesajı henüz kimse okumadı.",
                      .uk = "Це повідомлення ще ніхто не прочитав.",
                      .zh = "还没有人阅读此消息。"});
  return tr.text();
}

// Where the count's noun takes an ending, the text ends with it, so that messageWasReadBySuffix()
// can give it the ending its number needs. Chinese has no text and shows the English one.
const QString& messageWasReadBy() {
  // inSomeLanguages() is used because .zh is missing here, while the other tables fill all ten
  // fields. In Hungarian and Turkish the noun is not the last word, so nothing may be appended
  // there; Hungarian writes both forms in brackets instead. Rewording a text so that it ends in
  // another word means changing its case in messageWasReadBySuffix() too.
  static const Tr tr = Tr::inSomeLanguages({.de = "Nachricht wurde gelesen von %1 Benutzer",
                                            .en = "Message was read by %1 user",
                                            .es = "El mensaje fue leído por %1 usuario",
                                            .fr = "Le message a été lu par %1 utilisateur",
                                            .hu = "Az üzenetet %1 felhasználó(k) olvasta(ák) el",
                                            .ro = "Mesajul a fost citit de %1 utilizator",
                                            .ru = "Сообщение было прочитано %1 пользовател",
                                            .tr = "Mesaj %1 kullanıcı tarafından okundu",
                                            .uk = "Повідомлення прочитано %1 користувач"});
  return tr.text();
}

// Links a duration to the text before it. The comma and the closing space are part of the text: ",
// in " followed by "5m" gives ", in 5m". Hungarian, Turkish and Chinese have no word between, only
// comma and space.
const QString& inDuration() {
  static const Tr tr({.de = ", in ",
                      .en = ", in ",
                      .es = ", en ",
                      .fr = ", en ",
                      .hu = ", ",
                      .ro = ", în ",
                      .ru = ", через ",
                      .tr = ", ",
                      .uk = ", через ",
                      .zh = ", "});
  return tr.text();
}

// The abbreviation follows the language's own word, as German t and French j show. One letter can
// mean different units: d is the day in English but the minute in Turkish, so the letters are for
// display and cannot be read back without knowing the language.
const QString& dayLetter() {
  static const Tr tr({.de = "t",
                      .en = "d",
                      .es = "d",
                      .fr = "j",
                      .hu = "n",
                      .ro = "z",
                      .ru = "д",
                      .tr = "g",
                      .uk = "д",
                      .zh = "d"});
  return tr.text();
}

// German and Turkish have the same s here as in secondLetter(), so code must choose the function
// by unit and never compare the returned letters.
const QString& hourLetter() {
  static const Tr tr({.de = "s",
                      .en = "h",
                      .es = "h",
                      .fr = "h",
                      .hu = "ó",
                      .ro = "o",
                      .ru = "ч",
                      .tr = "s",
                      .uk = "г",
                      .zh = "h"});
  return tr.text();
}

// Not always one character: Ukrainian has two, so the result has to be handled as a string of any
// length.
const QString& minuteLetter() {
  static const Tr tr({.de = "m",
                      .en = "m",
                      .es = "m",
                      .fr = "m",
                      .hu = "p",
                      .ro = "m",
                      .ru = "м",
                      .tr = "d",
                      .uk = "хв",
                      .zh = "m"});
  return tr.text();
}

// Hungarian has m for seconds and p for minutes, so its m must not be taken for the minute that m
// means in English.
const QString& secondLetter() {
  static const Tr tr({.de = "s",
                      .en = "s",
                      .es = "s",
                      .fr = "s",
                      .hu = "m",
                      .ro = "s",
                      .ru = "с",
                      .tr = "s",
                      .uk = "с",
                      .zh = "s"});
  return tr.text();
}

// A ready text for a duration of nothing, where joining only the non-zero parts would leave an
// empty string. It equals 0 plus secondLetter() except in Chinese, which has its own word here, so
// a changed second letter has to be changed here as well.
const QString& zeroDuration() {
  static const Tr tr({.de = "0s",
                      .en = "0s",
                      .es = "0s",
                      .fr = "0s",
                      .hu = "0m",
                      .ro = "0s",
                      .ru = "0с",
                      .tr = "0s",
                      .uk = "0с",
                      .zh = "0 秒"});
  return tr.text();
}

// Read when CopyImageAction is constructed. The menu makes its actions anew at each opening, so
// the display language is asked for again each time.
const QString& copyImage() {
  static const Tr tr({.de = "Bild kopieren",
                      .en = "Copy Image",
                      .es = "Copiar imagen",
                      .fr = "Copier l'image",
                      .hu = "Kép másolása",
                      .ro = "Copiază imaginea",
                      .ru = "Копировать изображение",
                      .tr = "Resmi Kopyala",
                      .uk = "Копіювати зображення",
                      .zh = "复制图片"});
  return tr.text();
}

// Has no ellipsis, because SaveImageAction appends U+2026 itself and uses the result as menu text
// and dialog title. One added to the table would show twice.
const QString& saveImageAs() {
  static const Tr tr({.de = "Bild speichern unter",
                      .en = "Save Image As",
                      .es = "Guardar imagen como",
                      .fr = "Enregistrer l'image sous",
                      .hu = "Kép mentése másként",
                      .ro = "Salvează imaginea ca",
                      .ru = "Сохранить изображение как",
                      .tr = "Resmi Farklı Kaydet",
                      .uk = "Зберегти зображення як",
                      .zh = "图片另存为"});
  return tr.text();
}

// CopyImageAddressAction and CopyLinkAction share one glyph, so the wording is what tells the two
// commands apart.
const QString& copyImageAddress() {
  static const Tr tr({.de = "Bildadresse kopieren",
                      .en = "Copy Image Address",
                      .es = "Copiar dirección de la imagen",
                      .fr = "Copier l'adresse de l'image",
                      .hu = "Kép címének másolása",
                      .ro = "Copiază adresa imaginii",
                      .ru = "Копировать адрес изображения",
                      .tr = "Resim Adresini Kopyala",
                      .uk = "Копіювати адресу зображення",
                      .zh = "复制图片地址"});
  return tr.text();
}

const QString& copyLink() {
  static const Tr tr({.de = "Link kopieren",
                      .en = "Copy Link",
                      .es = "Copiar enlace",
                      .fr = "Copier le lien",
                      .hu = "Hivatkozás másolása",
                      .ro = "Copiază linkul",
                      .ru = "Копировать ссылку",
                      .tr = "Bağlantıyı Kopyala",
                      .uk = "Копіювати посилання",
                      .zh = "复制链接"});
  return tr.text();
}

// OpenLinkAction hides itself for an empty link just as CopyLinkAction does, so for the same link
// this text and copyLink() appear or stay away together.
const QString& openLink() {
  static const Tr tr({.de = "Link öffnen",
                      .en = "Open Link",
                      .es = "Abrir enlace",
                      .fr = "Ouvrir le lien",
                      .hu = "Hivatkozás megnyitása",
                      .ro = "Deschide linkul",
                      .ru = "Открыть ссылку",
                      .tr = "Bağlantıyı Aç",
                      .uk = "Відкрити посилання",
                      .zh = "打开链接"});
  return tr.text();
}

// Stands for the whole message, while copySelection() stands for the selected part; both can be
// visible in one menu, so the wording has to keep them distinct.
const QString& copyAsText() {
  static const Tr tr({.de = "Als Text kopieren",
                      .en = "Copy as Text",
                      .es = "Copiar como texto",
                      .fr = "Copier comme texte",
                      .hu = "Másolás szövegként",
                      .ro = "Copiază ca text",
                      .ru = "Копировать как текст",
                      .tr = "Metin Olarak Kopyala",
                      .uk = "Копіювати як текст",
                      .zh = "复制为文本"});
  return tr.text();
}

// Visible only if something was selected when CopySelectionAction was made.
const QString& copySelection() {
  static const Tr tr({.de = "Auswahl kopieren",
                      .en = "Copy Selection",
                      .es = "Copiar selección",
                      .fr = "Copier la sélection",
                      .hu = "Kijelölés másolása",
                      .ro = "Copiază selecția",
                      .ru = "Копировать выделенное",
                      .tr = "Seçimi Kopyala",
                      .uk = "Копіювати виділене",
                      .zh = "复制所选内容"});
  return tr.text();
}

const QString& selectText() {
  static const Tr tr({.de = "Text auswählen",
                      .en = "Select Text",
                      .es = "Seleccionar texto",
                      .fr = "Sélectionner le texte",
                      .hu = "Szöveg kijelölése",
                      .ro = "Selectează textul",
                      .ru = "Выделить текст",
                      .tr = "Metni Seç",
                      .uk = "Виділити текст",
                      .zh = "选择文本"});
  return tr.text();
}

// MarkAllCommentsAsReadAction passes no glyph, so this text alone has to explain the command.
const QString& markAllCommentsAsRead() {
  static const Tr tr({.de = "Alle Kommentare als gelesen markieren",
                      .en = "Mark All Comments as Read",
                      .es = "Marcar todos los comentarios como leídos",
                      .fr = "Marquer tous les commentaires comme lus",
                      .hu = "Minden megjegyzés olvasottnak jelölése",
                      .ro = "Marchează toate comentariile ca citite",
                      .ru = "Отметить все комментарии как прочитанные",
                      .tr = "Tüm Yorumları Okundu Olarak İşaretle",
                      .uk = "Позначити всі коментарі як прочитані",
                      .zh = "将所有评论标记为已读"});
  return tr.text();
}

// Gives the ending that completes the last word of messageWasReadBy(), to be appended to that
// text. In German a count of 5 adds n to "Benutzer" and a count of 1 adds nothing.
QString messageWasReadBySuffix(qint64 count) {
  const bool plural = count >= 2;
  switch (Tr::displayLanguage()) {
    case Tr::English:
    case Tr::Spanish:
    case Tr::French:
    case Tr::Chinese:  // shows the English title, which takes the English ending
      return plural ? QStringLiteral("s") : QString();
    case Tr::German:
      return plural ? QStringLiteral("n") : QString();
    case Tr::Romanian:
      return plural ? QStringLiteral("i") : QString();
    // The Russian and Ukrainian texts stop at a stem that is no word by itself, so the singular
    // needs an ending too: 1 adds ем, 5 adds ями in Russian. An empty string would show a cut-off
    // noun.
    case Tr::Russian:
      return plural ? QStringLiteral("ями") : QStringLiteral("ем");
    case Tr::Ukrainian:
      return plural ? QStringLiteral("ами") : QStringLiteral("ем");
    // Here the sentence goes on after the noun, so an ending appended to the text would land
    // behind the verb.
    case Tr::Hungarian:
    case Tr::Turkish:
      break;
  }
  // Reached from the two cases above. As the switch has no default, a compiler can warn about a
  // language that is added to the enum but not handled here.
  return QString();
}

}  // namespace text_message_widget_impl::message_widget_texts
