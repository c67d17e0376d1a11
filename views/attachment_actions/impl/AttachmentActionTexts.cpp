#include "views/attachment_actions/impl/AttachmentActionTexts.h"

#include "core/internationalization/Tr.h"

namespace attachment_actions_impl::texts {

QString pauseUpload() {
  static const Tr tr({.de = "Hochladen des Anhangs anhalten",
                      .en = "Pause Attachment Upload",
                      .es = "Pausar la subida del adjunto",
                      .fr = "Suspendre l'envoi de la pièce jointe",
                      .hu = "Melléklet feltöltésének szüneteltetése",
                      .ro = "Întrerupe încărcarea atașamentului",
                      .ru = "Приостановить загрузку вложения",
                      .tr = "Ek yüklemesini duraklat",
                      .uk = "Призупинити завантаження вкладення",
                      .zh = "暂停上传附件"});
  return tr.text();
}

QString resumeUpload() {
  static const Tr tr({.de = "Hochladen des Anhangs fortsetzen",
                      .en = "Resume Attachment Upload",
                      .es = "Reanudar la subida del adjunto",
                      .fr = "Reprendre l'envoi de la pièce jointe",
                      .hu = "Melléklet feltöltésének folytatása",
                      .ro = "Reia încărcarea atașamentului",
                      .ru = "Возобновить загрузку вложения",
                      .tr = "Ek yüklemesini sürdür",
                      .uk = "Відновити завантаження вкладення",
                      .zh = "继续上传附件"});
  return tr.text();
}

QString pauseDownload() {
  static const Tr tr({.de = "Herunterladen des Anhangs anhalten",
                      .en = "Pause Attachment Download",
                      .es = "Pausar la descarga del adjunto",
                      .fr = "Suspendre le téléchargement de la pièce jointe",
                      .hu = "Melléklet letöltésének szüneteltetése",
                      .ro = "Întrerupe descărcarea atașamentului",
                      .ru = "Приостановить скачивание вложения",
                      .tr = "Ek indirmesini duraklat",
                      .uk = "Призупинити завантаження вкладення з сервера",
                      .zh = "暂停下载附件"});
  return tr.text();
}

QString resumeDownload() {
  static const Tr tr({.de = "Herunterladen des Anhangs fortsetzen",
                      .en = "Resume Attachment Download",
                      .es = "Reanudar la descarga del adjunto",
                      .fr = "Reprendre le téléchargement de la pièce jointe",
                      .hu = "Melléklet letöltésének folytatása",
                      .ro = "Reia descărcarea atașamentului",
                      .ru = "Возобновить скачивание вложения",
                      .tr = "Ek indirmesini sürdür",
                      .uk = "Відновити завантаження вкладення з сервера",
                      .zh = "继续下载附件"});
  return tr.text();
}

QString cancelDownload() {
  static const Tr tr({.de = "Herunterladen des Anhangs abbrechen",
                      .en = "Cancel Attachment Download",
                      .es = "Cancelar la descarga del adjunto",
                      .fr = "Annuler le téléchargement de la pièce jointe",
                      .hu = "Melléklet letöltésének megszakítása",
                      .ro = "Anulează descărcarea atașamentului",
                      .ru = "Отменить скачивание вложения",
                      .tr = "Ek indirmesini iptal et",
                      .uk = "Скасувати завантаження вкладення з сервера",
                      .zh = "取消下载附件"});
  return tr.text();
}

QString saveFileAs() {
  static const Tr tr({.de = "Datei speichern unter",
                      .en = "Save File As",
                      .es = "Guardar archivo como",
                      .fr = "Enregistrer le fichier sous",
                      .hu = "Fájl mentése másként",
                      .ro = "Salvează fișierul ca",
                      .ru = "Сохранить файл как",
                      .tr = "Dosyayı farklı kaydet",
                      .uk = "Зберегти файл як",
                      .zh = "文件另存为"});
  return tr.text();
}

QString saveFileAsTitle() {
  static const Tr tr({.de = "Datei speichern unter",
                      .en = "Save File as",
                      .es = "Guardar archivo como",
                      .fr = "Enregistrer le fichier sous",
                      .hu = "Fájl mentése másként",
                      .ro = "Salvează fișierul ca",
                      .ru = "Сохранить файл как",
                      .tr = "Dosyayı farklı kaydet",
                      .uk = "Зберегти файл як",
                      .zh = "文件另存为"});
  return tr.text();
}

QString showInFolder() {
  static const Tr tr({.de = "Im Ordner anzeigen",
                      .en = "Show In Folder",
                      .es = "Mostrar en la carpeta",
                      .fr = "Afficher dans le dossier",
                      .hu = "Megjelenítés mappában",
                      .ro = "Arată în dosar",
                      .ru = "Показать в папке",
                      .tr = "Klasörde göster",
                      .uk = "Показати в теці",
                      .zh = "在文件夹中显示"});
  return tr.text();
}

QString copyImage() {
  static const Tr tr({.de = "Bild in die Zwischenablage kopieren",
                      .en = "Copy Image to Clipboard",
                      .es = "Copiar imagen al portapapeles",
                      .fr = "Copier l'image dans le presse-papiers",
                      .hu = "Kép másolása a vágólapra",
                      .ro = "Copiază imaginea în clipboard",
                      .ru = "Копировать изображение в буфер обмена",
                      .tr = "Görüntüyü panoya kopyala",
                      .uk = "Копіювати зображення в буфер обміну",
                      .zh = "复制图像到剪贴板"});
  return tr.text();
}

QString copyLink() {
  static const Tr tr({.de = "Link zum Anhang kopieren",
                      .en = "Copy Attachment Link",
                      .es = "Copiar enlace del adjunto",
                      .fr = "Copier le lien de la pièce jointe",
                      .hu = "Melléklet hivatkozásának másolása",
                      .ro = "Copiază linkul atașamentului",
                      .ru = "Копировать ссылку на вложение",
                      .tr = "Ek bağlantısını kopyala",
                      .uk = "Копіювати посилання на вкладення",
                      .zh = "复制附件链接"});
  return tr.text();
}

QString attachmentInfo() {
  static const Tr tr({.de = "Informationen zum Anhang",
                      .en = "Attachment Info",
                      .es = "Información del adjunto",
                      .fr = "Informations sur la pièce jointe",
                      .hu = "Melléklet adatai",
                      .ro = "Informații despre atașament",
                      .ru = "Сведения о вложении",
                      .tr = "Ek bilgisi",
                      .uk = "Відомості про вкладення",
                      .zh = "附件信息"});
  return tr.text();
}

QString renameAttachment() {
  static const Tr tr({.de = "Anhang umbenennen",
                      .en = "Rename Attachment",
                      .es = "Cambiar nombre del adjunto",
                      .fr = "Renommer la pièce jointe",
                      .hu = "Melléklet átnevezése",
                      .ro = "Redenumește atașamentul",
                      .ru = "Переименовать вложение",
                      .tr = "Eki yeniden adlandır",
                      .uk = "Перейменувати вкладення",
                      .zh = "重命名附件"});
  return tr.text();
}

QString moveAttachment() {
  static const Tr tr({.de = "Anhang verschieben",
                      .en = "Move Attachment",
                      .es = "Mover adjunto",
                      .fr = "Déplacer la pièce jointe",
                      .hu = "Melléklet áthelyezése",
                      .ro = "Mută atașamentul",
                      .ru = "Переместить вложение",
                      .tr = "Eki taşı",
                      .uk = "Перемістити вкладення",
                      .zh = "移动附件"});
  return tr.text();
}

QString deleteAttachment() {
  static const Tr tr({.de = "Anhang löschen",
                      .en = "Delete Attachment",
                      .es = "Eliminar adjunto",
                      .fr = "Supprimer la pièce jointe",
                      .hu = "Melléklet törlése",
                      .ro = "Șterge atașamentul",
                      .ru = "Удалить вложение",
                      .tr = "Eki sil",
                      .uk = "Видалити вкладення",
                      .zh = "删除附件"});
  return tr.text();
}

QString fileName() {
  static const Tr tr({.de = "Dateiname",
                      .en = "File name",
                      .es = "Nombre del archivo",
                      .fr = "Nom du fichier",
                      .hu = "Fájlnév",
                      .ro = "Numele fișierului",
                      .ru = "Имя файла",
                      .tr = "Dosya adı",
                      .uk = "Ім'я файлу",
                      .zh = "文件名"});
  return tr.text();
}

QString rename() {
  static const Tr tr({.de = "Umbenennen",
                      .en = "Rename",
                      .es = "Cambiar nombre",
                      .fr = "Renommer",
                      .hu = "Átnevezés",
                      .ro = "Redenumește",
                      .ru = "Переименовать",
                      .tr = "Yeniden adlandır",
                      .uk = "Перейменувати",
                      .zh = "重命名"});
  return tr.text();
}

QString deleteConfirmationTitle() {
  static const Tr tr({.de = "Löschen des Anhangs bestätigen",
                      .en = "Delete Attachment Confirmation",
                      .es = "Confirmar eliminación del adjunto",
                      .fr = "Confirmer la suppression de la pièce jointe",
                      .hu = "Melléklet törlésének megerősítése",
                      .ro = "Confirmă ștergerea atașamentului",
                      .ru = "Подтверждение удаления вложения",
                      .tr = "Ek silme onayı",
                      .uk = "Підтвердження видалення вкладення",
                      .zh = "确认删除附件"});
  return tr.text();
}

QString deleteConfirmationText() {
  static const Tr tr({.de = "Der Anhang wird für alle Benutzer endgültig gelöscht. \r\n\r\nSind Sie sicher?",
                      .en = "The attachment will be permanently deleted for all users. \r\n\r\nAre you sure?",
                      .es = "El adjunto se eliminará permanentemente para todos los usuarios. \r\n\r\n¿Está seguro?",
                      .fr = "La pièce jointe sera définitivement supprimée pour tous les utilisateurs. "
                            "\r\n\r\nÊtes-vous sûr ?",
                      .hu = "A melléklet minden felhasználó számára véglegesen törlődik. \r\n\r\nBiztos benne?",
                      .ro = "Atașamentul va fi șters definitiv pentru toți utilizatorii. \r\n\r\nSigur doriți?",
                      .ru = "Вложение будет безвозвратно удалено для всех пользователей. \r\n\r\nВы уверены?",
                      .tr = "Ek tüm kullanıcılar için kalıcı olarak silinecek. \r\n\r\nEmin misiniz?",
                      .uk = "Вкладення буде остаточно видалено для всіх користувачів. \r\n\r\nВи впевнені?",
                      .zh = "该附件将为所有用户永久删除。\r\n\r\n确定吗？"});
  return tr.text();
}

QString fileNameTitle() {
  static const Tr tr({.de = "Dateiname",
                      .en = "File Name",
                      .es = "Nombre del archivo",
                      .fr = "Nom du fichier",
                      .hu = "Fájlnév",
                      .ro = "Nume fișier",
                      .ru = "Имя файла",
                      .tr = "Dosya Adı",
                      .uk = "Ім'я файлу",
                      .zh = "文件名"});
  return tr.text();
}

QString fileSizeTitle() {
  static const Tr tr({.de = "Dateigröße",
                      .en = "File Size",
                      .es = "Tamaño del archivo",
                      .fr = "Taille du fichier",
                      .hu = "Fájlméret",
                      .ro = "Dimensiune fișier",
                      .ru = "Размер файла",
                      .tr = "Dosya Boyutu",
                      .uk = "Розмір файлу",
                      .zh = "文件大小"});
  return tr.text();
}

QString checksumTitle() {
  static const Tr tr({.de = "SHA1-Summe",
                      .en = "SHA1 Sum",
                      .es = "Suma SHA1",
                      .fr = "Somme SHA1",
                      .hu = "SHA1-összeg",
                      .ro = "Suma SHA1",
                      .ru = "Сумма SHA1",
                      .tr = "SHA1 Toplamı",
                      .uk = "Сума SHA1",
                      .zh = "SHA1 校验和"});
  return tr.text();
}

}  // namespace attachment_actions_impl::texts
