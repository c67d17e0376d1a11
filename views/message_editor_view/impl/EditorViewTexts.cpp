#include "views/message_editor_view/impl/EditorViewTexts.h"

#include "core/internationalization/Tr.h"

namespace text_message_editor_view_impl {

const QString& writeMessageText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Nachricht schreiben")},
      {Tr::English, QStringLiteral("Write a message")},
      {Tr::Spanish, QStringLiteral("Escribe un mensaje")},
      {Tr::French, QStringLiteral("Écrire un message")},
      {Tr::Hungarian, QStringLiteral("Üzenet írása")},
      {Tr::Romanian, QStringLiteral("Scrie un mesaj")},
      {Tr::Russian, QStringLiteral("Написать сообщение")},
      {Tr::Turkish, QStringLiteral("Bir mesaj yazın")},
      {Tr::Ukrainian, QStringLiteral("Написати повідомлення")},
      {Tr::Chinese, QStringLiteral("写消息")},
  });
  return tr.text();
}

const QString& cancelEditingToolTipText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Bearbeitung abbrechen")},
      {Tr::English, QStringLiteral("Cancel editing")},
      {Tr::Spanish, QStringLiteral("Cancelar edición")},
      {Tr::French, QStringLiteral("Annuler la modification")},
      {Tr::Hungarian, QStringLiteral("Szerkesztés megszakítása")},
      {Tr::Romanian, QStringLiteral("Anulează editarea")},
      {Tr::Russian, QStringLiteral("Отменить редактирование")},
      {Tr::Turkish, QStringLiteral("Düzenlemeyi iptal et")},
      {Tr::Ukrainian, QStringLiteral("Скасувати редагування")},
      {Tr::Chinese, QStringLiteral("取消编辑")},
  });
  return tr.text();
}

const QString& sendText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Senden")},
      {Tr::English, QStringLiteral("Send")},
      {Tr::Spanish, QStringLiteral("Enviar")},
      {Tr::French, QStringLiteral("Envoyer")},
      {Tr::Hungarian, QStringLiteral("Küldés")},
      {Tr::Romanian, QStringLiteral("Trimite")},
      {Tr::Russian, QStringLiteral("Отправить")},
      {Tr::Turkish, QStringLiteral("Gönder")},
      {Tr::Ukrainian, QStringLiteral("Надіслати")},
      {Tr::Chinese, QStringLiteral("发送")},
  });
  return tr.text();
}

const QString& updateText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Aktualisieren")},
      {Tr::English, QStringLiteral("Update")},
      {Tr::Spanish, QStringLiteral("Actualizar")},
      {Tr::French, QStringLiteral("Mettre à jour")},
      {Tr::Hungarian, QStringLiteral("Frissítés")},
      {Tr::Romanian, QStringLiteral("Actualizează")},
      {Tr::Russian, QStringLiteral("Обновить")},
      {Tr::Turkish, QStringLiteral("Güncelle")},
      {Tr::Ukrainian, QStringLiteral("Оновити")},
      {Tr::Chinese, QStringLiteral("更新")},
  });
  return tr.text();
}

const QString& replyText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Antworten")},
      {Tr::English, QStringLiteral("Reply")},
      {Tr::Spanish, QStringLiteral("Responder")},
      {Tr::French, QStringLiteral("Répondre")},
      {Tr::Hungarian, QStringLiteral("Válasz")},
      {Tr::Romanian, QStringLiteral("Răspunde")},
      {Tr::Russian, QStringLiteral("Ответить")},
      {Tr::Turkish, QStringLiteral("Yanıtla")},
      {Tr::Ukrainian, QStringLiteral("Відповісти")},
      {Tr::Chinese, QStringLiteral("回复")},
  });
  return tr.text();
}

const QString& attachFilesText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Dateien anhängen")},
      {Tr::English, QStringLiteral("Attach Files")},
      {Tr::Spanish, QStringLiteral("Adjuntar archivos")},
      {Tr::French, QStringLiteral("Joindre des fichiers")},
      {Tr::Hungarian, QStringLiteral("Fájlok csatolása")},
      {Tr::Romanian, QStringLiteral("Atașează fișiere")},
      {Tr::Russian, QStringLiteral("Прикрепить файлы")},
      {Tr::Turkish, QStringLiteral("Dosya ekle")},
      {Tr::Ukrainian, QStringLiteral("Прикріпити файли")},
      {Tr::Chinese, QStringLiteral("附加文件")},
  });
  return tr.text();
}

const QString& snippingToolText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Bildschirmausschnitt")},
      {Tr::English, QStringLiteral("Snipping Tool")},
      {Tr::Spanish, QStringLiteral("Recortes")},
      {Tr::French, QStringLiteral("Outil Capture")},
      {Tr::Hungarian, QStringLiteral("Kivágóeszköz")},
      {Tr::Romanian, QStringLiteral("Instrument de decupare")},
      {Tr::Russian, QStringLiteral("Ножницы")},
      {Tr::Turkish, QStringLiteral("Ekran alıntısı aracı")},
      {Tr::Ukrainian, QStringLiteral("Ножиці")},
      {Tr::Chinese, QStringLiteral("截图工具")},
  });
  return tr.text();
}

const QString& emoticonsText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Emoticons")},
      {Tr::English, QStringLiteral("Emoticons")},
      {Tr::Spanish, QStringLiteral("Emoticonos")},
      {Tr::French, QStringLiteral("Émoticônes")},
      {Tr::Hungarian, QStringLiteral("Hangulatjelek")},
      {Tr::Romanian, QStringLiteral("Emoticoane")},
      {Tr::Russian, QStringLiteral("Смайлики")},
      {Tr::Turkish, QStringLiteral("İfadeler")},
      {Tr::Ukrainian, QStringLiteral("Смайлики")},
      {Tr::Chinese, QStringLiteral("表情")},
  });
  return tr.text();
}

const QString& cancelReplyText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Antwort abbrechen")},
      {Tr::English, QStringLiteral("Cancel reply")},
      {Tr::Spanish, QStringLiteral("Cancelar respuesta")},
      {Tr::French, QStringLiteral("Annuler la réponse")},
      {Tr::Hungarian, QStringLiteral("Válasz megszakítása")},
      {Tr::Romanian, QStringLiteral("Anulează răspunsul")},
      {Tr::Russian, QStringLiteral("Отменить ответ")},
      {Tr::Turkish, QStringLiteral("Yanıtı iptal et")},
      {Tr::Ukrainian, QStringLiteral("Скасувати відповідь")},
      {Tr::Chinese, QStringLiteral("取消回复")},
  });
  return tr.text();
}

const QString& cancelEditingTitleText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Bearbeitung abbrechen")},
      {Tr::English, QStringLiteral("Cancel Editing")},
      {Tr::Spanish, QStringLiteral("Cancelar edición")},
      {Tr::French, QStringLiteral("Annuler la modification")},
      {Tr::Hungarian, QStringLiteral("Szerkesztés megszakítása")},
      {Tr::Romanian, QStringLiteral("Anulează editarea")},
      {Tr::Russian, QStringLiteral("Отмена редактирования")},
      {Tr::Turkish, QStringLiteral("Düzenlemeyi İptal Et")},
      {Tr::Ukrainian, QStringLiteral("Скасування редагування")},
      {Tr::Chinese, QStringLiteral("取消编辑")},
  });
  return tr.text();
}

const QString& unsavedChangesText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ungespeicherte Änderungen an der Nachricht gehen verloren.")},
      {Tr::English, QStringLiteral("Unsaved changes made to the message will be lost.")},
      {Tr::Spanish, QStringLiteral("Se perderán los cambios no guardados del mensaje.")},
      {Tr::French, QStringLiteral("Les modifications non enregistrées du message seront perdues.")},
      {Tr::Hungarian, QStringLiteral("Az üzenet nem mentett módosításai elvesznek.")},
      {Tr::Romanian, QStringLiteral("Modificările nesalvate ale mesajului se vor pierde.")},
      {Tr::Russian, QStringLiteral("Несохранённые изменения сообщения будут потеряны.")},
      {Tr::Turkish, QStringLiteral("Mesajda kaydedilmemiş değişiklikler kaybolacak.")},
      {Tr::Ukrainian, QStringLiteral("Незбережені зміни повідомлення буде втрачено.")},
      {Tr::Chinese, QStringLiteral("对消息所做的未保存更改将丢失。")},
  });
  return tr.text();
}

const QString& selectFilesToSendText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Dateien zum Senden auswählen")},
      {Tr::English, QStringLiteral("Select files to send")},
      {Tr::Spanish, QStringLiteral("Selecciona los archivos que quieres enviar")},
      {Tr::French, QStringLiteral("Sélectionner les fichiers à envoyer")},
      {Tr::Hungarian, QStringLiteral("Küldendő fájlok kiválasztása")},
      {Tr::Romanian, QStringLiteral("Selectează fișierele de trimis")},
      {Tr::Russian, QStringLiteral("Выберите файлы для отправки")},
      {Tr::Turkish, QStringLiteral("Gönderilecek dosyaları seçin")},
      {Tr::Ukrainian, QStringLiteral("Виберіть файли для надсилання")},
      {Tr::Chinese, QStringLiteral("选择要发送的文件")},
  });
  return tr.text();
}

}  // namespace text_message_editor_view_impl
