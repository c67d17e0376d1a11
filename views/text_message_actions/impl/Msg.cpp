/*
 * Holds the wording of the message menu, its confirmation boxes and the attachment preview in ten
 * languages, one function per text. Each function builds its table on the first call, keeps it as
 * a function-local static and hands out a reference to the text that Tr picks. Several texts are
 * templates: %1, %2 and %3 are still in the returned string, and the caller fills them with
 * QString::arg before showing it. The functions share no state of their own and can be called in
 * any order.
 */
#include "views/text_message_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace text_message_actions_impl {

const QString& Msg::reply() {
  // Static, so the table is built once, on the first call, and whatever the returned reference
  // points to in it outlives the call. C++ makes the first initialization of such a local safe
  // against concurrent callers. Designated initializers must follow the order in which the fields
  // are declared, so a new language takes the same place in each table. They also permit gaps, so
  // the compiler need not point out a language that was left out.
  static const Tr tr({.de = "Antworten",
                      .en = "Reply",
                      .es = "Responder",
                      .fr = "Répondre",
                      .hu = "Válasz",
                      .ro = "Răspunde",
                      .ru = "Ответить",
                      .tr = "Yanıtla",
                      .uk = "Відповісти",
                      .zh = "回复"});
  // The caller gets a reference, not a string of its own. QString::arg is const and returns a new
  // string, so filling a template leaves the shared text with its markers for the next caller.
  return tr.text();
}

// Has no marker and goes to the action as it stands. The label is the same whether or not the
// message already has replies.
const QString& Msg::discussion() {
  static const Tr tr({.de = "Diskussion",
                      .en = "Discussion",
                      .es = "Discusión",
                      .fr = "Discussion",
                      .hu = "Beszélgetés",
                      .ro = "Discuție",
                      .ru = "Обсуждение",
                      .tr = "Tartışma",
                      .uk = "Обговорення",
                      .zh = "讨论"});
  return tr.text();
}

// A template for the label of a type change, filled with the target type's display name when the
// action is constructed. With a target named X, English gives "Turn into X" and Russian
// "Превратить в: X". The colon in some languages lets the name follow uninflected, because the
// same display name is put into each sentence unchanged.
const QString& Msg::turnInto() {
  static const Tr tr({.de = "Umwandeln in %1",
                      .en = "Turn into %1",
                      .es = "Convertir en %1",
                      .fr = "Transformer en %1",
                      .hu = "Átalakítás: %1",
                      .ro = "Transformă în %1",
                      .ru = "Превратить в: %1",
                      .tr = "Şuna dönüştür: %1",
                      .uk = "Перетворити на: %1",
                      .zh = "转换为%1"});
  return tr.text();
}

// Label of the action that opens the message's text for editing. Changing the type has its own
// label, turnInto(), although both actions ask for the right to update the message.
const QString& Msg::editTextMessage() {
  static const Tr tr({.de = "Nachricht bearbeiten",
                      .en = "Edit Text Message",
                      .es = "Editar mensaje",
                      .fr = "Modifier le message",
                      .hu = "Üzenet szerkesztése",
                      .ro = "Editează mesajul",
                      .ru = "Изменить сообщение",
                      .tr = "Mesajı düzenle",
                      .uk = "Змінити повідомлення",
                      .zh = "编辑消息"});
  return tr.text();
}

// The menu label, in English with title capitals. The file dialog takes attachFileCaption()
// instead; keep the two apart, since they differ in English and in Romanian.
const QString& Msg::attachFile() {
  static const Tr tr({.de = "Datei anhängen",
                      .en = "Attach File",
                      .es = "Adjuntar archivo",
                      .fr = "Joindre un fichier",
                      .hu = "Fájl csatolása",
                      .ro = "Atașează fișier",
                      .ru = "Прикрепить файл",
                      .tr = "Dosya ekle",
                      .uk = "Прикріпити файл",
                      .zh = "附加文件"});
  return tr.text();
}

// Caption of the file dialog, not of the menu entry. English writes "file" in lower case here, and
// Romanian uses the form with the article, "fișierul" instead of "fișier"; the other eight
// languages read the same as in attachFile().
const QString& Msg::attachFileCaption() {
  static const Tr tr({.de = "Datei anhängen",
                      .en = "Attach file",
                      .es = "Adjuntar archivo",
                      .fr = "Joindre un fichier",
                      .hu = "Fájl csatolása",
                      .ro = "Atașează fișierul",
                      .ru = "Прикрепить файл",
                      .tr = "Dosya ekle",
                      .uk = "Прикріпити файл",
                      .zh = "附加文件"});
  return tr.text();
}

// One of three labels that a single action switches between as the clipboard changes. This one
// applies when the clipboard holds an image or a picture format another program offers, even if it
// holds URLs or text as well.
const QString& Msg::attachImageFromClipboard() {
  static const Tr tr({.de = "Bild aus der Zwischenablage anhängen",
                      .en = "Attach Image from Clipboard",
                      .es = "Adjuntar imagen del portapapeles",
                      .fr = "Joindre l'image du presse-papiers",
                      .hu = "Kép csatolása a vágólapról",
                      .ro = "Atașează imaginea din clipboard",
                      .ru = "Прикрепить изображение из буфера обмена",
                      .tr = "Panodaki görüntüyü ekle",
                      .uk = "Прикріпити зображення з буфера обміну",
                      .zh = "附加剪贴板中的图像"});
  return tr.text();
}

// The label while the clipboard holds URLs but no picture. It speaks of files in the plural
// whatever their number, so one copied file is offered under the same words as ten.
const QString& Msg::attachFilesFromClipboard() {
  static const Tr tr({.de = "Dateien aus der Zwischenablage anhängen",
                      .en = "Attach Files from Clipboard",
                      .es = "Adjuntar archivos del portapapeles",
                      .fr = "Joindre les fichiers du presse-papiers",
                      .hu = "Fájlok csatolása a vágólapról",
                      .ro = "Atașează fișierele din clipboard",
                      .ru = "Прикрепить файлы из буфера обмена",
                      .tr = "Panodaki dosyaları ekle",
                      .uk = "Прикріпити файли з буфера обміну",
                      .zh = "附加剪贴板中的文件"});
  return tr.text();
}

// The label when there is neither a picture nor a URL but some text. It says "as file" because the
// text becomes an attachment of its own and is not added to the text of the message.
const QString& Msg::attachTextFromClipboardAsFile() {
  static const Tr tr({.de = "Text aus der Zwischenablage als Datei anhängen",
                      .en = "Attach text from clipboard as file",
                      .es = "Adjuntar el texto del portapapeles como archivo",
                      .fr = "Joindre le texte du presse-papiers comme fichier",
                      .hu = "A vágólap szövegének csatolása fájlként",
                      .ro = "Atașează textul din clipboard ca fișier",
                      .ru = "Прикрепить текст из буфера обмена как файл",
                      .tr = "Panodaki metni dosya olarak ekle",
                      .uk = "Прикріпити текст з буфера обміну як файл",
                      .zh = "将剪贴板中的文本作为文件附加"});
  return tr.text();
}

// Label of the screen area action. Unlike the clipboard labels it is set once, at construction,
// since it does not depend on what the clipboard holds.
const QString& Msg::attachSnip() {
  static const Tr tr({.de = "Bildschirmausschnitt anhängen",
                      .en = "Attach a snip",
                      .es = "Adjuntar un recorte",
                      .fr = "Joindre une capture",
                      .hu = "Képernyőkivágás csatolása",
                      .ro = "Atașează o decupare",
                      .ru = "Прикрепить фрагмент экрана",
                      .tr = "Ekran kesiti ekle",
                      .uk = "Прикріпити фрагмент екрана",
                      .zh = "附加截图"});
  return tr.text();
}

// The first part of the delete label, not a complete label: deleteWordAndTypeName() joins it to
// the type's name. The colon belongs to the word, so languages that need one carry it here, French
// with a blank before it, while English and Chinese have none. Adding a colon to the joining
// template as well would double it.
const QString& Msg::deleteWord() {
  static const Tr tr({.de = "Löschen:",
                      .en = "Delete",
                      .es = "Eliminar:",
                      .fr = "Supprimer :",
                      .hu = "Törlés:",
                      .ro = "Șterge:",
                      .ru = "Удалить:",
                      .tr = "Sil:",
                      .uk = "Видалити:",
                      .zh = "删除"});
  return tr.text();
}

// Joins the word and the name, so the order and the blank between them can differ by language. For
// a type named X, English gives "Delete X", German "Löschen: X" and Chinese "删除X". Both markers
// have to be filled in one arg(word, name) call to keep text from one argument from being taken
// for a marker of the other.
const QString& Msg::deleteWordAndTypeName() {
  // Chinese writes no blank between words.
  static const Tr tr({.de = "%1 %2",
                      .en = "%1 %2",
                      .es = "%1 %2",
                      .fr = "%1 %2",
                      .hu = "%1 %2",
                      .ro = "%1 %2",
                      .ru = "%1 %2",
                      .tr = "%1 %2",
                      .uk = "%1 %2",
                      .zh = "%1%2"});
  return tr.text();
}

// The action behind this label puts a link to the message on the clipboard, not the message's
// text, which is why the wording names the link.
const QString& Msg::copyMessageLink() {
  static const Tr tr({.de = "Link zur Nachricht kopieren",
                      .en = "Copy Message Link",
                      .es = "Copiar enlace del mensaje",
                      .fr = "Copier le lien du message",
                      .hu = "Üzenet hivatkozásának másolása",
                      .ro = "Copiază linkul mesajului",
                      .ru = "Копировать ссылку на сообщение",
                      .tr = "Mesaj bağlantısını kopyala",
                      .uk = "Копіювати посилання на повідомлення",
                      .zh = "复制消息链接"});
  return tr.text();
}

// %1 is the type the message is to become, not the one it has. The question below needs both
// names; the title takes the target alone, so going from A to B reads "Convert to B Confirmation".
const QString& Msg::convertConfirmationTitle() {
  static const Tr tr({.de = "Umwandlung bestätigen: %1",
                      .en = "Convert to %1 Confirmation",
                      .es = "Confirmar la conversión: %1",
                      .fr = "Confirmer la conversion : %1",
                      .hu = "Átalakítás megerősítése: %1",
                      .ro = "Confirmă conversia: %1",
                      .ru = "Подтверждение преобразования: %1",
                      .tr = "Dönüştürme onayı: %1",
                      .uk = "Підтвердження перетворення: %1",
                      .zh = "确认转换为%1"});
  return tr.text();
}

// Takes three arguments in one arg() call: current, target, current again. Going from A to B gives
// "If you convert this A to B, the A-specific information will be lost." The markers are numbered
// by role, so a translation may reorder them but has to keep the three of them, or arg() has a
// value left over. It already ends with "Are you sure?", so nothing is to be appended.
const QString& Msg::convertConfirmationQuestion() {
  // The paragraphs here are parted by \r\n and the text has no tags, whereas the delete questions
  // use <br/>. Keep one kind of break within a text: where Qt renders rich text, plain line ends
  // collapse into blanks.
  static const Tr tr(
      {.de = "Wenn Sie die Nachricht vom Typ „%1“ in den Typ „%2“ umwandeln, gehen die für „%3“ spezifischen "
             "Angaben verloren.\r\n\r\nSind Sie sicher?",
       .en = "If you convert this %1 to %2, the %3-specific information will be lost.\r\n\r\nAre you sure?",
       .es = "Si convierte el mensaje de tipo «%1» al tipo «%2», se perderá la información propia de "
             "«%3».\r\n\r\n¿Está seguro?",
       .fr = "Si vous convertissez le message de type « %1 » en type « %2 », les informations propres à « %3 » "
             "seront perdues.\r\n\r\nÊtes-vous sûr ?",
       .hu = "Ha az üzenetet „%1” típusúból „%2” típusúvá alakítja, a(z) „%3” típus saját adatai "
             "elvesznek.\r\n\r\nBiztos benne?",
       .ro = "Dacă transformați mesajul de tipul „%1” în tipul „%2”, informațiile specifice tipului „%3” se vor "
             "pierde.\r\n\r\nSunteți sigur?",
       .ru = "Если преобразовать сообщение типа «%1» в тип «%2», сведения, относящиеся к типу «%3», будут "
             "потеряны.\r\n\r\nВы уверены?",
       .tr = "Mesajı \"%1\" türünden \"%2\" türüne dönüştürürseniz \"%3\" türüne özgü bilgiler "
             "kaybolur.\r\n\r\nEmin misiniz?",
       .uk = "Якщо перетворити повідомлення типу «%1» на тип «%2», відомості, що стосуються типу «%3», буде "
             "втрачено.\r\n\r\nВи впевнені?",
       .zh = "如果将此%1转换为%2，%3特有的信息将会丢失。\r\n\r\n确定吗？"});
  return tr.text();
}

// The first sentence of the delete question, not the whole of it. The caller adds the paragraph
// break, then attachedFilesWillBeDeleted() if there are attachments, then the common "Are you
// sure?". A break or a question added here would therefore show twice.
const QString& Msg::willBePermanentlyDeleted() {
  static const Tr tr({.de = "Die Nachricht vom Typ „%1“ wird für alle Benutzer endgültig gelöscht.",
                      .en = "The %1 will be permanently deleted for all users.",
                      .es = "El mensaje de tipo «%1» se eliminará definitivamente para todos los usuarios.",
                      .fr = "Le message de type « %1 » sera définitivement supprimé pour tous les utilisateurs.",
                      .hu = "Az üzenet (típusa: %1) véglegesen törlődik minden felhasználó számára.",
                      .ro = "Mesajul de tipul „%1” va fi șters definitiv pentru toți utilizatorii.",
                      .ru = "Сообщение типа «%1» будет безвозвратно удалено для всех пользователей.",
                      .tr = "\"%1\" türündeki mesaj tüm kullanıcılar için kalıcı olarak silinecek.",
                      .uk = "Повідомлення типу «%1» буде остаточно видалено для всіх користувачів.",
                      .zh = "此%1将为所有用户永久删除。"});
  return tr.text();
}

// An optional middle paragraph, used when the message has at least one attachment. Its "also"
// refers back to willBePermanentlyDeleted(), so it makes sense after that sentence and not alone.
// It names no number, so one attachment and many give the same text.
const QString& Msg::attachedFilesWillBeDeleted() {
  static const Tr tr({.de = "Alle angehängten Dateien werden ebenfalls für alle Benutzer endgültig gelöscht.",
                      .en = "All attached files will also be permanently deleted for all users.",
                      .es = "Todos los archivos adjuntos también se eliminarán definitivamente para todos los "
                            "usuarios.",
                      .fr = "Tous les fichiers joints seront également supprimés définitivement pour tous les "
                            "utilisateurs.",
                      .hu = "Minden csatolt fájl is véglegesen törlődik minden felhasználó számára.",
                      .ro = "Toate fișierele atașate vor fi de asemenea șterse definitiv pentru toți utilizatorii.",
                      .ru = "Все прикреплённые файлы также будут безвозвратно удалены для всех пользователей.",
                      .tr = "Tüm ekli dosyalar da tüm kullanıcılar için kalıcı olarak silinecek.",
                      .uk = "Усі прикріплені файли також буде остаточно видалено для всіх користувачів.",
                      .zh = "所有附件也将为所有用户永久删除。"});
  return tr.text();
}

// %1 is the type of the message being deleted, the same name the question in the box uses. It
// heads the first box; a message with replies gets a second one under
// deleteDiscussionConfirmationTitle().
const QString& Msg::deleteConfirmationTitle() {
  static const Tr tr({.de = "Löschen bestätigen: %1",
                      .en = "Delete %1 Confirmation",
                      .es = "Confirmar la eliminación: %1",
                      .fr = "Confirmer la suppression : %1",
                      .hu = "Törlés megerősítése: %1",
                      .ro = "Confirmă ștergerea: %1",
                      .ru = "Подтверждение удаления: %1",
                      .tr = "Silme onayı: %1",
                      .uk = "Підтвердження видалення: %1",
                      .zh = "确认删除%1"});
  return tr.text();
}

// Heads the second box, which follows when the message has replies. It has no marker: the type was
// named in the first box, and this one is about the replies.
const QString& Msg::deleteDiscussionConfirmationTitle() {
  static const Tr tr({.de = "Löschen der Diskussion bestätigen",
                      .en = "Delete Discussion Confirmation",
                      .es = "Confirmar la eliminación de la discusión",
                      .fr = "Confirmer la suppression de la discussion",
                      .hu = "A beszélgetés törlésének megerősítése",
                      .ro = "Confirmă ștergerea discuției",
                      .ru = "Подтверждение удаления обсуждения",
                      .tr = "Tartışmayı silme onayı",
                      .uk = "Підтвердження видалення обговорення",
                      .zh = "确认删除讨论"});
  return tr.text();
}

// Complete in itself, unlike the question of the first box: it carries its <br/> breaks and its
// closing "Are you sure?", and the caller passes it on without arg(). A marker added here would be
// shown to the user literally. It names attached files without checking whether the discussion has
// any.
const QString& Msg::deleteDiscussionConfirmationQuestion() {
  static const Tr tr(
      {.de = "Die Nachricht hat eine Diskussion. Sie wird für alle Benutzer endgültig gelöscht.<br/><br/>Alle "
             "Nachrichten und angehängten Dateien dieser Diskussion werden für alle Benutzer endgültig "
             "gelöscht.<br/><br/>Sind Sie sicher?",
       .en = "The text message has a discussion. It will be permanently deleted for all users.<br/><br/>All "
             "messages and attached files under this discussion will be permanently deleted for all "
             "users.<br/><br/>Are you sure?",
       .es = "El mensaje tiene una discusión. Se eliminará definitivamente para todos los usuarios.<br/><br/>Todos "
             "los mensajes y archivos adjuntos de esta discusión se eliminarán definitivamente para todos los "
             "usuarios.<br/><br/>¿Está seguro?",
       .fr = "Le message a une discussion. Elle sera définitivement supprimée pour tous les "
             "utilisateurs.<br/><br/>Tous les messages et fichiers joints de cette discussion seront définitivement "
             "supprimés pour tous les utilisateurs.<br/><br/>Êtes-vous sûr ?",
       .hu = "Az üzenethez beszélgetés tartozik. Véglegesen törlődik minden felhasználó számára.<br/><br/>A "
             "beszélgetés minden üzenete és csatolt fájlja véglegesen törlődik minden felhasználó "
             "számára.<br/><br/>Biztos benne?",
       .ro = "Mesajul are o discuție. Va fi ștearsă definitiv pentru toți utilizatorii.<br/><br/>Toate mesajele și "
             "fișierele atașate din această discuție vor fi șterse definitiv pentru toți "
             "utilizatorii.<br/><br/>Sunteți sigur?",
       .ru = "У сообщения есть обсуждение. Оно будет безвозвратно удалено для всех пользователей.<br/><br/>Все "
             "сообщения и прикреплённые файлы этого обсуждения будут безвозвратно удалены для всех "
             "пользователей.<br/><br/>Вы уверены?",
       .tr = "Mesajın bir tartışması var. Tüm kullanıcılar için kalıcı olarak silinecek.<br/><br/>Bu tartışmadaki "
             "tüm mesajlar ve ekli dosyalar tüm kullanıcılar için kalıcı olarak silinecek.<br/><br/>Emin misiniz?",
       .uk = "Повідомлення має обговорення. Його буде остаточно видалено для всіх користувачів.<br/><br/>Усі "
             "повідомлення та прикріплені файли цього обговорення буде остаточно видалено для всіх "
             "користувачів.<br/><br/>Ви впевнені?",
       .zh = "该消息有讨论。它将为所有用户永久删除。<br/><br/>此讨论下的所有消息和附件都将为所有用户永久删除"
             "。<br/><br/>确定吗？"});
  return tr.text();
}

// Names the window in which the files are gathered before they are attached. It is worded for
// files in general, because images and texts from the clipboard become files there too.
const QString& Msg::filesToAttach() {
  static const Tr tr({.de = "Anzuhängende Dateien",
                      .en = "Files to attach",
                      .es = "Archivos para adjuntar",
                      .fr = "Fichiers à joindre",
                      .hu = "Csatolandó fájlok",
                      .ro = "Fișiere de atașat",
                      .ru = "Файлы для прикрепления",
                      .tr = "Eklenecek dosyalar",
                      .uk = "Файли для прикріплення",
                      .zh = "要附加的文件"});
  return tr.text();
}

// Label for sending the gathered files to the message. It is a single word without a marker or a
// count, so it need not change as entries are added or removed.
const QString& Msg::send() {
  static const Tr tr({.de = "Senden",
                      .en = "Send",
                      .es = "Enviar",
                      .fr = "Envoyer",
                      .hu = "Küldés",
                      .ro = "Trimite",
                      .ru = "Отправить",
                      .tr = "Gönder",
                      .uk = "Надіслати",
                      .zh = "发送"});
  return tr.text();
}

}  // namespace text_message_actions_impl
