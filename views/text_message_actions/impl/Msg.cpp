#include "views/text_message_actions/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace text_message_actions_impl {

const QString& Msg::reply() {
  static const Tr tr({{Tr::German, "Antworten"},
                      {Tr::English, "Reply"},
                      {Tr::Spanish, "Responder"},
                      {Tr::French, "Répondre"},
                      {Tr::Hungarian, "Válasz"},
                      {Tr::Romanian, "Răspunde"},
                      {Tr::Russian, "Ответить"},
                      {Tr::Turkish, "Yanıtla"},
                      {Tr::Ukrainian, "Відповісти"},
                      {Tr::Chinese, "回复"}});
  return tr.text();
}

const QString& Msg::discussion() {
  static const Tr tr({{Tr::German, "Diskussion"},
                      {Tr::English, "Discussion"},
                      {Tr::Spanish, "Discusión"},
                      {Tr::French, "Discussion"},
                      {Tr::Hungarian, "Megbeszélés"},
                      {Tr::Romanian, "Discuție"},
                      {Tr::Russian, "Обсуждение"},
                      {Tr::Turkish, "Tartışma"},
                      {Tr::Ukrainian, "Обговорення"},
                      {Tr::Chinese, "讨论"}});
  return tr.text();
}

const QString& Msg::turnInto() {
  static const Tr tr({{Tr::German, "Umwandeln in %1"},
                      {Tr::English, "Turn into %1"},
                      {Tr::Spanish, "Convertir en %1"},
                      {Tr::French, "Transformer en %1"},
                      {Tr::Hungarian, "Átalakítás: %1"},
                      {Tr::Romanian, "Transformă în %1"},
                      {Tr::Russian, "Превратить в: %1"},
                      {Tr::Turkish, "Şuna dönüştür: %1"},
                      {Tr::Ukrainian, "Перетворити на: %1"},
                      {Tr::Chinese, "转换为%1"}});
  return tr.text();
}

const QString& Msg::editTextMessage() {
  static const Tr tr({{Tr::German, "Nachricht bearbeiten"},
                      {Tr::English, "Edit Text Message"},
                      {Tr::Spanish, "Editar mensaje"},
                      {Tr::French, "Modifier le message"},
                      {Tr::Hungarian, "Üzenet szerkesztése"},
                      {Tr::Romanian, "Editează mesajul"},
                      {Tr::Russian, "Изменить сообщение"},
                      {Tr::Turkish, "Mesajı düzenle"},
                      {Tr::Ukrainian, "Змінити повідомлення"},
                      {Tr::Chinese, "编辑消息"}});
  return tr.text();
}

const QString& Msg::attachFile() {
  static const Tr tr({{Tr::German, "Datei anhängen"},
                      {Tr::English, "Attach File"},
                      {Tr::Spanish, "Adjuntar archivo"},
                      {Tr::French, "Joindre un fichier"},
                      {Tr::Hungarian, "Fájl csatolása"},
                      {Tr::Romanian, "Atașează fișier"},
                      {Tr::Russian, "Прикрепить файл"},
                      {Tr::Turkish, "Dosya ekle"},
                      {Tr::Ukrainian, "Прикріпити файл"},
                      {Tr::Chinese, "附加文件"}});
  return tr.text();
}

const QString& Msg::attachFileCaption() {
  static const Tr tr({{Tr::German, "Datei anhängen"},
                      {Tr::English, "Attach file"},
                      {Tr::Spanish, "Adjuntar archivo"},
                      {Tr::French, "Joindre un fichier"},
                      {Tr::Hungarian, "Fájl csatolása"},
                      {Tr::Romanian, "Atașează fișierul"},
                      {Tr::Russian, "Прикрепить файл"},
                      {Tr::Turkish, "Dosya ekle"},
                      {Tr::Ukrainian, "Прикріпити файл"},
                      {Tr::Chinese, "附加文件"}});
  return tr.text();
}

const QString& Msg::attachImageFromClipboard() {
  static const Tr tr({{Tr::German, "Bild aus der Zwischenablage anhängen"},
                      {Tr::English, "Attach Image from Clipboard"},
                      {Tr::Spanish, "Adjuntar imagen del portapapeles"},
                      {Tr::French, "Joindre l'image du presse-papiers"},
                      {Tr::Hungarian, "Kép csatolása a vágólapról"},
                      {Tr::Romanian, "Atașează imaginea din clipboard"},
                      {Tr::Russian, "Прикрепить изображение из буфера обмена"},
                      {Tr::Turkish, "Panodaki görüntüyü ekle"},
                      {Tr::Ukrainian, "Прикріпити зображення з буфера обміну"},
                      {Tr::Chinese, "附加剪贴板中的图像"}});
  return tr.text();
}

const QString& Msg::attachFilesFromClipboard() {
  static const Tr tr({{Tr::German, "Dateien aus der Zwischenablage anhängen"},
                      {Tr::English, "Attach Files from Clipboard"},
                      {Tr::Spanish, "Adjuntar archivos del portapapeles"},
                      {Tr::French, "Joindre les fichiers du presse-papiers"},
                      {Tr::Hungarian, "Fájlok csatolása a vágólapról"},
                      {Tr::Romanian, "Atașează fișierele din clipboard"},
                      {Tr::Russian, "Прикрепить файлы из буфера обмена"},
                      {Tr::Turkish, "Panodaki dosyaları ekle"},
                      {Tr::Ukrainian, "Прикріпити файли з буфера обміну"},
                      {Tr::Chinese, "附加剪贴板中的文件"}});
  return tr.text();
}

const QString& Msg::attachTextFromClipboardAsFile() {
  static const Tr tr({{Tr::German, "Text aus der Zwischenablage als Datei anhängen"},
                      {Tr::English, "Attach text from clipboard as file"},
                      {Tr::Spanish, "Adjuntar el texto del portapapeles como archivo"},
                      {Tr::French, "Joindre le texte du presse-papiers comme fichier"},
                      {Tr::Hungarian, "A vágólap szövegének csatolása fájlként"},
                      {Tr::Romanian, "Atașează textul din clipboard ca fișier"},
                      {Tr::Russian, "Прикрепить текст из буфера обмена как файл"},
                      {Tr::Turkish, "Panodaki metni dosya olarak ekle"},
                      {Tr::Ukrainian, "Прикріпити текст з буфера обміну як файл"},
                      {Tr::Chinese, "将剪贴板中的文本作为文件附加"}});
  return tr.text();
}

const QString& Msg::attachSnip() {
  static const Tr tr({{Tr::German, "Bildschirmausschnitt anhängen"},
                      {Tr::English, "Attach a snip"},
                      {Tr::Spanish, "Adjuntar un recorte"},
                      {Tr::French, "Joindre une capture"},
                      {Tr::Hungarian, "Képernyőkivágás csatolása"},
                      {Tr::Romanian, "Atașează o decupare"},
                      {Tr::Russian, "Прикрепить фрагмент экрана"},
                      {Tr::Turkish, "Ekran kesiti ekle"},
                      {Tr::Ukrainian, "Прикріпити фрагмент екрана"},
                      {Tr::Chinese, "附加截图"}});
  return tr.text();
}

const QString& Msg::deleteWord() {
  static const Tr tr({{Tr::German, "Löschen:"},
                      {Tr::English, "Delete"},
                      {Tr::Spanish, "Eliminar"},
                      {Tr::French, "Supprimer"},
                      {Tr::Hungarian, "Törlés:"},
                      {Tr::Romanian, "Șterge"},
                      {Tr::Russian, "Удалить:"},
                      {Tr::Turkish, "Sil:"},
                      {Tr::Ukrainian, "Видалити:"},
                      {Tr::Chinese, "删除"}});
  return tr.text();
}

const QString& Msg::copyMessageLink() {
  static const Tr tr({{Tr::German, "Link zur Nachricht kopieren"},
                      {Tr::English, "Copy Message Link"},
                      {Tr::Spanish, "Copiar enlace del mensaje"},
                      {Tr::French, "Copier le lien du message"},
                      {Tr::Hungarian, "Üzenet hivatkozásának másolása"},
                      {Tr::Romanian, "Copiază linkul mesajului"},
                      {Tr::Russian, "Копировать ссылку на сообщение"},
                      {Tr::Turkish, "Mesaj bağlantısını kopyala"},
                      {Tr::Ukrainian, "Копіювати посилання на повідомлення"},
                      {Tr::Chinese, "复制消息链接"}});
  return tr.text();
}

const QString& Msg::convertConfirmationTitle() {
  static const Tr tr({{Tr::German, "Umwandlung in %1 bestätigen"},
                      {Tr::English, "Convert to %1 Confirmation"},
                      {Tr::Spanish, "Confirmar la conversión en %1"},
                      {Tr::French, "Confirmer la conversion en %1"},
                      {Tr::Hungarian, "Átalakítás megerősítése: %1"},
                      {Tr::Romanian, "Confirmă conversia în %1"},
                      {Tr::Russian, "Подтверждение преобразования: %1"},
                      {Tr::Turkish, "Dönüştürme onayı: %1"},
                      {Tr::Ukrainian, "Підтвердження перетворення: %1"},
                      {Tr::Chinese, "确认转换为%1"}});
  return tr.text();
}

const QString& Msg::convertConfirmationQuestion() {
  static const Tr tr(
      {{Tr::German,
        "Wenn Sie %1 in %2 umwandeln, gehen die für %3 spezifischen Informationen verloren.\r\n\r\nSind Sie sicher?"},
       {Tr::English,
        "If you convert this %1 to %2, the %3-specific information will be lost.\r\n\r\nAre you sure?"},
       {Tr::Spanish,
        "Si convierte este %1 en %2, se perderá la información propia de %3.\r\n\r\n¿Está seguro?"},
       {Tr::French,
        "Si vous convertissez ce %1 en %2, les informations propres à %3 seront perdues.\r\n\r\nÊtes-vous sûr ?"},
       {Tr::Hungarian, "Ha ezt a(z) %1 elemet %2 elemmé alakítja, a(z) %3 saját adatai elvesznek.\r\n\r\nBiztos benne?"},
       {Tr::Romanian,
        "Dacă transformați acest %1 în %2, informațiile specifice %3 se vor pierde.\r\n\r\nSunteți sigur?"},
       {Tr::Russian,
        "Если преобразовать %1 в %2, сведения, относящиеся к %3, будут потеряны.\r\n\r\nВы уверены?"},
       {Tr::Turkish, "Bu %1 öğesini %2 öğesine dönüştürürseniz %3 bilgileri kaybolur.\r\n\r\nEmin misiniz?"},
       {Tr::Ukrainian,
        "Якщо перетворити %1 на %2, відомості, що стосуються %3, буде втрачено.\r\n\r\nВи впевнені?"},
       {Tr::Chinese, "如果将此%1转换为%2，%3特有的信息将会丢失。\r\n\r\n确定吗？"}});
  return tr.text();
}

const QString& Msg::willBePermanentlyDeleted() {
  static const Tr tr({{Tr::German, "%1 wird für alle Benutzer endgültig gelöscht."},
                      {Tr::English, "The %1 will be permanently deleted for all users."},
                      {Tr::Spanish, "%1 se eliminará definitivamente para todos los usuarios."},
                      {Tr::French, "%1 sera définitivement supprimé pour tous les utilisateurs."},
                      {Tr::Hungarian, "A(z) %1 véglegesen törlődik minden felhasználó számára."},
                      {Tr::Romanian, "%1 va fi șters definitiv pentru toți utilizatorii."},
                      {Tr::Russian, "%1 будет безвозвратно удалено для всех пользователей."},
                      {Tr::Turkish, "%1 tüm kullanıcılar için kalıcı olarak silinecek."},
                      {Tr::Ukrainian, "%1 буде остаточно видалено для всіх користувачів."},
                      {Tr::Chinese, "%1将为所有用户永久删除。"}});
  return tr.text();
}

const QString& Msg::attachedFilesWillBeDeleted() {
  static const Tr tr({{Tr::German, "Alle angehängten Dateien werden ebenfalls für alle Benutzer endgültig gelöscht."},
                      {Tr::English, "All attached files will also be permanently deleted for all users."},
                      {Tr::Spanish, "Todos los archivos adjuntos también se eliminarán definitivamente para todos los usuarios."},
                      {Tr::French, "Tous les fichiers joints seront également supprimés définitivement pour tous les utilisateurs."},
                      {Tr::Hungarian, "Minden csatolt fájl is véglegesen törlődik minden felhasználó számára."},
                      {Tr::Romanian, "Toate fișierele atașate vor fi de asemenea șterse definitiv pentru toți utilizatorii."},
                      {Tr::Russian, "Все прикреплённые файлы также будут безвозвратно удалены для всех пользователей."},
                      {Tr::Turkish, "Tüm ekli dosyalar da tüm kullanıcılar için kalıcı olarak silinecek."},
                      {Tr::Ukrainian, "Усі прикріплені файли також буде остаточно видалено для всіх користувачів."},
                      {Tr::Chinese, "所有附件也将为所有用户永久删除。"}});
  return tr.text();
}

const QString& Msg::deleteConfirmationTitle() {
  static const Tr tr({{Tr::German, "Löschen bestätigen: %1"},
                      {Tr::English, "Delete %1 Confirmation"},
                      {Tr::Spanish, "Confirmar la eliminación: %1"},
                      {Tr::French, "Confirmer la suppression : %1"},
                      {Tr::Hungarian, "Törlés megerősítése: %1"},
                      {Tr::Romanian, "Confirmă ștergerea: %1"},
                      {Tr::Russian, "Подтверждение удаления: %1"},
                      {Tr::Turkish, "Silme onayı: %1"},
                      {Tr::Ukrainian, "Підтвердження видалення: %1"},
                      {Tr::Chinese, "确认删除%1"}});
  return tr.text();
}

const QString& Msg::deleteDiscussionConfirmationTitle() {
  static const Tr tr({{Tr::German, "Löschen der Diskussion bestätigen"},
                      {Tr::English, "Delete Discussion Confirmation"},
                      {Tr::Spanish, "Confirmar la eliminación de la discusión"},
                      {Tr::French, "Confirmer la suppression de la discussion"},
                      {Tr::Hungarian, "Megbeszélés törlésének megerősítése"},
                      {Tr::Romanian, "Confirmă ștergerea discuției"},
                      {Tr::Russian, "Подтверждение удаления обсуждения"},
                      {Tr::Turkish, "Tartışmayı silme onayı"},
                      {Tr::Ukrainian, "Підтвердження видалення обговорення"},
                      {Tr::Chinese, "确认删除讨论"}});
  return tr.text();
}

const QString& Msg::deleteDiscussionConfirmationQuestion() {
  static const Tr tr(
      {{Tr::German,
        "Die Nachricht hat eine Diskussion. Sie wird für alle Benutzer endgültig gelöscht.<br/><br/>Alle Nachrichten "
        "und angehängten Dateien dieser Diskussion werden für alle Benutzer endgültig gelöscht.<br/><br/>Sind Sie "
        "sicher?"},
       {Tr::English,
        "The text message has a discussion. It will be permanently deleted for all users.<br/><br/>All messages and "
        "attached files under this discussion will be permanently deleted for all users.<br/><br/>Are you sure?"},
       {Tr::Spanish,
        "El mensaje tiene una discusión. Se eliminará definitivamente para todos los usuarios.<br/><br/>Todos los "
        "mensajes y archivos adjuntos de esta discusión se eliminarán definitivamente para todos los "
        "usuarios.<br/><br/>¿Está seguro?"},
       {Tr::French,
        "Le message a une discussion. Elle sera définitivement supprimée pour tous les utilisateurs.<br/><br/>Tous les "
        "messages et fichiers joints de cette discussion seront définitivement supprimés pour tous les "
        "utilisateurs.<br/><br/>Êtes-vous sûr ?"},
       {Tr::Hungarian,
        "Az üzenethez megbeszélés tartozik. Véglegesen törlődik minden felhasználó számára.<br/><br/>A megbeszélés "
        "minden üzenete és csatolt fájlja véglegesen törlődik minden felhasználó számára.<br/><br/>Biztos benne?"},
       {Tr::Romanian,
        "Mesajul are o discuție. Va fi ștearsă definitiv pentru toți utilizatorii.<br/><br/>Toate mesajele și "
        "fișierele atașate din această discuție vor fi șterse definitiv pentru toți utilizatorii.<br/><br/>Sunteți "
        "sigur?"},
       {Tr::Russian,
        "У сообщения есть обсуждение. Оно будет безвозвратно удалено для всех пользователей.<br/><br/>Все сообщения и "
        "прикреплённые файлы этого обсуждения будут безвозвратно удалены для всех пользователей.<br/><br/>Вы "
        "уверены?"},
       {Tr::Turkish,
        "Mesajın bir tartışması var. Tüm kullanıcılar için kalıcı olarak silinecek.<br/><br/>Bu tartışmadaki tüm "
        "mesajlar ve ekli dosyalar tüm kullanıcılar için kalıcı olarak silinecek.<br/><br/>Emin misiniz?"},
       {Tr::Ukrainian,
        "Повідомлення має обговорення. Його буде остаточно видалено для всіх користувачів.<br/><br/>Усі повідомлення "
        "та прикріплені файли цього обговорення буде остаточно видалено для всіх користувачів.<br/><br/>Ви "
        "впевнені?"},
       {Tr::Chinese, "该消息有讨论。它将为所有用户永久删除。<br/><br/>此讨论下的所有消息和附件都将为所有用户永久删除。<br/><br/>确定吗？"}});
  return tr.text();
}

const QString& Msg::filesToAttach() {
  static const Tr tr({{Tr::German, "Anzuhängende Dateien"},
                      {Tr::English, "Files to attach"},
                      {Tr::Spanish, "Archivos para adjuntar"},
                      {Tr::French, "Fichiers à joindre"},
                      {Tr::Hungarian, "Csatolandó fájlok"},
                      {Tr::Romanian, "Fișiere de atașat"},
                      {Tr::Russian, "Файлы для прикрепления"},
                      {Tr::Turkish, "Eklenecek dosyalar"},
                      {Tr::Ukrainian, "Файли для прикріплення"},
                      {Tr::Chinese, "要附加的文件"}});
  return tr.text();
}

const QString& Msg::send() {
  static const Tr tr({{Tr::German, "Senden"},
                      {Tr::English, "Send"},
                      {Tr::Spanish, "Enviar"},
                      {Tr::French, "Envoyer"},
                      {Tr::Hungarian, "Küldés"},
                      {Tr::Romanian, "Trimite"},
                      {Tr::Russian, "Отправить"},
                      {Tr::Turkish, "Gönder"},
                      {Tr::Ukrainian, "Надіслати"},
                      {Tr::Chinese, "发送"}});
  return tr.text();
}

}  // namespace text_message_actions_impl
