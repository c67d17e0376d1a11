/*
 * Supplies the editor view's texts, each through a function that holds its ten translations in one
 * Tr object and returns the text that object picks. The objects are function-local statics: each
 * is built on the first call of its function, concurrent first calls are serialised by the
 * language, and it then lives until the program exits. The functions share no state and can be
 * called in any order.
 */
#include "views/message_editor_view/impl/EditorViewTexts.h"

#include "core/internationalization/Tr.h"

namespace text_message_editor_view_impl {

// The designated initialisers must follow the order in which the members are declared, so a new
// language has to go in at the same place in all these functions. A language left out still
// compiles if its member has a default, so a gap is easy to overlook.
const QString& writeMessageText() {
  static const Tr tr({.de = "Nachricht schreiben",
                      .en = "Write a message",
                      .es = "Escribe un mensaje",
                      .fr = "Écrire un message",
                      .hu = "Üzenet írása",
                      .ro = "Scrie un mesaj",
                      .ru = "Написать сообщение",
                      .tr = "Bir mesaj yazın",
                      .uk = "Написати повідомлення",
                      .zh = "写消息"});
  // The function returns a reference, so the object behind it has to outlive the call. The static
  // tr does; with a plain local, a reference to a string it holds would dangle.
  return tr.text();
}

// Kept apart from cancelEditingTitleText although German, Spanish, French, Hungarian, Romanian and
// Chinese read the same in both. Here the Russian and Ukrainian are verbs, and the English and
// Turkish are in sentence case.
const QString& cancelEditingToolTipText() {
  static const Tr tr({.de = "Bearbeitung abbrechen",
                      .en = "Cancel editing",
                      .es = "Cancelar edición",
                      .fr = "Annuler la modification",
                      .hu = "Szerkesztés megszakítása",
                      .ro = "Anulează editarea",
                      .ru = "Отменить редактирование",
                      .tr = "Düzenlemeyi iptal et",
                      .uk = "Скасувати редагування",
                      .zh = "取消编辑"});
  return tr.text();
}

// The languages differ in grammar, not just in words: German, French and Russian use the
// infinitive, Spanish and Romanian an imperative, Hungarian a noun. A new translation should
// follow the habit of its own language.
const QString& sendText() {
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

// Lengths vary widely: the Chinese text has 2 characters, the German and French have 13 each. A
// control that shows it needs its width taken from the text, not from the English word.
const QString& updateText() {
  static const Tr tr({.de = "Aktualisieren",
                      .en = "Update",
                      .es = "Actualizar",
                      .fr = "Mettre à jour",
                      .hu = "Frissítés",
                      .ro = "Actualizează",
                      .ru = "Обновить",
                      .tr = "Güncelle",
                      .uk = "Оновити",
                      .zh = "更新"});
  return tr.text();
}

// Names the action itself; cancelReplyText is the text for dropping it.
const QString& replyText() {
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
  return tr.text();
}

const QString& attachFilesText() {
  static const Tr tr({.de = "Dateien anhängen",
                      .en = "Attach Files",
                      .es = "Adjuntar archivos",
                      .fr = "Joindre des fichiers",
                      .hu = "Fájlok csatolása",
                      .ro = "Atașează fișiere",
                      .ru = "Прикрепить файлы",
                      .tr = "Dosya ekle",
                      .uk = "Прикріпити файли",
                      .zh = "附加文件"});
  return tr.text();
}

// Not a word-for-word set: the Russian and Ukrainian texts are the word for scissors, while the
// German describes a screen clipping. Comparing them literally with the English would wrongly
// suggest a mix-up.
const QString& snippingToolText() {
  static const Tr tr({.de = "Bildschirmausschnitt",
                      .en = "Snipping Tool",
                      .es = "Recortes",
                      .fr = "Outil Capture",
                      .hu = "Kivágóeszköz",
                      .ro = "Instrument de decupare",
                      .ru = "Ножницы",
                      .tr = "Ekran alıntısı aracı",
                      .uk = "Ножиці",
                      .zh = "截图工具"});
  return tr.text();
}

// Russian and Ukrainian share the same word here, so the equal strings are no copying slip.
const QString& emoticonsText() {
  static const Tr tr({.de = "Emoticons",
                      .en = "Emoticons",
                      .es = "Emoticonos",
                      .fr = "Émoticônes",
                      .hu = "Hangulatjelek",
                      .ro = "Emoticoane",
                      .ru = "Смайлики",
                      .tr = "İfadeler",
                      .uk = "Смайлики",
                      .zh = "表情"});
  return tr.text();
}

const QString& cancelReplyText() {
  static const Tr tr({.de = "Antwort abbrechen",
                      .en = "Cancel reply",
                      .es = "Cancelar respuesta",
                      .fr = "Annuler la réponse",
                      .hu = "Válasz megszakítása",
                      .ro = "Anulează răspunsul",
                      .ru = "Отменить ответ",
                      .tr = "Yanıtı iptal et",
                      .uk = "Скасувати відповідь",
                      .zh = "取消回复"});
  return tr.text();
}

// The heading form of cancelEditingToolTipText: the English and Turkish capitalise each word, and
// the Russian and Ukrainian use a noun ("cancellation") in place of the verb.
const QString& cancelEditingTitleText() {
  static const Tr tr({.de = "Bearbeitung abbrechen",
                      .en = "Cancel Editing",
                      .es = "Cancelar edición",
                      .fr = "Annuler la modification",
                      .hu = "Szerkesztés megszakítása",
                      .ro = "Anulează editarea",
                      .ru = "Отмена редактирования",
                      .tr = "Düzenlemeyi İptal Et",
                      .uk = "Скасування редагування",
                      .zh = "取消编辑"});
  return tr.text();
}

// The one full sentence among these texts, so it ends with a full stop in each language, the
// Chinese with its own full-width mark. The others are labels and carry no final punctuation.
const QString& unsavedChangesText() {
  static const Tr tr({.de = "Ungespeicherte Änderungen an der Nachricht gehen verloren.",
                      .en = "Unsaved changes made to the message will be lost.",
                      .es = "Se perderán los cambios no guardados del mensaje.",
                      .fr = "Les modifications non enregistrées du message seront perdues.",
                      .hu = "Az üzenet nem mentett módosításai elvesznek.",
                      .ro = "Modificările nesalvate ale mesajului se vor pierde.",
                      .ru = "Несохранённые изменения сообщения будут потеряны.",
                      .tr = "Mesajda kaydedilmemiş değişiklikler kaybolacak.",
                      .uk = "Незбережені зміни повідомлення буде втрачено.",
                      .zh = "对消息所做的未保存更改将丢失。"});
  return tr.text();
}

// Russian, Ukrainian and Turkish address the user in the polite form, Spanish in the familiar one,
// as in writeMessageText. Keep that form of address when rewording.
const QString& selectFilesToSendText() {
  static const Tr tr({.de = "Dateien zum Senden auswählen",
                      .en = "Select files to send",
                      .es = "Selecciona los archivos que quieres enviar",
                      .fr = "Sélectionner les fichiers à envoyer",
                      .hu = "Küldendő fájlok kiválasztása",
                      .ro = "Selectează fișierele de trimis",
                      .ru = "Выберите файлы для отправки",
                      .tr = "Gönderilecek dosyaları seçin",
                      .uk = "Виберіть файли для надсилання",
                      .zh = "选择要发送的文件"});
  return tr.text();
}

}  // namespace text_message_editor_view_impl
