#include "views/attachment_actions/impl/AttachmentActionTexts.h"

#include "core/internationalization/Tr.h"

namespace attachment_actions_impl::texts {

namespace {

// German, English, Spanish, French, Hungarian, Romanian, Russian, Turkish, Ukrainian, Chinese.
Tr actionText(const char* de, const char* en, const char* es, const char* fr, const char* hu, const char* ro,
              const char* ru, const char* tr, const char* uk, const char* zh) {
  return Tr({{Tr::German, QString::fromUtf8(de)},    {Tr::English, QString::fromUtf8(en)},
             {Tr::Spanish, QString::fromUtf8(es)},   {Tr::French, QString::fromUtf8(fr)},
             {Tr::Hungarian, QString::fromUtf8(hu)}, {Tr::Romanian, QString::fromUtf8(ro)},
             {Tr::Russian, QString::fromUtf8(ru)},   {Tr::Turkish, QString::fromUtf8(tr)},
             {Tr::Ukrainian, QString::fromUtf8(uk)}, {Tr::Chinese, QString::fromUtf8(zh)}});
}

}  // namespace

#define QUELDA_ATTACHMENT_TEXT(function, ...)   \
  QString function() {                          \
    static const Tr tr = actionText(__VA_ARGS__); \
    return tr.text();                           \
  }

QUELDA_ATTACHMENT_TEXT(pauseUpload, "Hochladen des Anhangs anhalten", "Pause Attachment Upload",
                       "Pausar la subida del adjunto", "Suspendre l'envoi de la pièce jointe",
                       "Melléklet feltöltésének szüneteltetése", "Întrerupe încărcarea atașamentului",
                       "Приостановить загрузку вложения", "Ek yüklemesini duraklat",
                       "Призупинити завантаження вкладення", "暂停上传附件")
QUELDA_ATTACHMENT_TEXT(resumeUpload, "Hochladen des Anhangs fortsetzen", "Resume Attachment Upload",
                       "Reanudar la subida del adjunto", "Reprendre l'envoi de la pièce jointe",
                       "Melléklet feltöltésének folytatása", "Reia încărcarea atașamentului",
                       "Возобновить загрузку вложения", "Ek yüklemesini sürdür",
                       "Відновити завантаження вкладення", "继续上传附件")
QUELDA_ATTACHMENT_TEXT(pauseDownload, "Herunterladen des Anhangs anhalten", "Pause Attachment Download",
                       "Pausar la descarga del adjunto", "Suspendre le téléchargement de la pièce jointe",
                       "Melléklet letöltésének szüneteltetése", "Întrerupe descărcarea atașamentului",
                       "Приостановить скачивание вложения", "Ek indirmesini duraklat",
                       "Призупинити завантаження вкладення з сервера", "暂停下载附件")
QUELDA_ATTACHMENT_TEXT(resumeDownload, "Herunterladen des Anhangs fortsetzen", "Resume Attachment Download",
                       "Reanudar la descarga del adjunto", "Reprendre le téléchargement de la pièce jointe",
                       "Melléklet letöltésének folytatása", "Reia descărcarea atașamentului",
                       "Возобновить скачивание вложения", "Ek indirmesini sürdür",
                       "Відновити завантаження вкладення з сервера", "继续下载附件")
QUELDA_ATTACHMENT_TEXT(cancelDownload, "Herunterladen des Anhangs abbrechen", "Cancel Attachment Download",
                       "Cancelar la descarga del adjunto", "Annuler le téléchargement de la pièce jointe",
                       "Melléklet letöltésének megszakítása", "Anulează descărcarea atașamentului",
                       "Отменить скачивание вложения", "Ek indirmesini iptal et",
                       "Скасувати завантаження вкладення з сервера", "取消下载附件")
QUELDA_ATTACHMENT_TEXT(saveFileAs, "Datei speichern unter", "Save File As", "Guardar archivo como",
                       "Enregistrer le fichier sous", "Fájl mentése másként", "Salvează fișierul ca",
                       "Сохранить файл как", "Dosyayı farklı kaydet", "Зберегти файл як", "文件另存为")
QUELDA_ATTACHMENT_TEXT(saveFileAsTitle, "Datei speichern unter", "Save File as", "Guardar archivo como",
                       "Enregistrer le fichier sous", "Fájl mentése másként", "Salvează fișierul ca",
                       "Сохранить файл как", "Dosyayı farklı kaydet", "Зберегти файл як", "文件另存为")
QUELDA_ATTACHMENT_TEXT(showInFolder, "Im Ordner anzeigen", "Show In Folder", "Mostrar en la carpeta",
                       "Afficher dans le dossier", "Megjelenítés mappában", "Arată în dosar", "Показать в папке",
                       "Klasörde göster", "Показати в теці", "在文件夹中显示")
QUELDA_ATTACHMENT_TEXT(copyImage, "Bild in die Zwischenablage kopieren", "Copy Image to Clipboard",
                       "Copiar imagen al portapapeles", "Copier l'image dans le presse-papiers",
                       "Kép másolása a vágólapra", "Copiază imaginea în clipboard",
                       "Копировать изображение в буфер обмена", "Görüntüyü panoya kopyala",
                       "Копіювати зображення в буфер обміну", "复制图像到剪贴板")
QUELDA_ATTACHMENT_TEXT(copyLink, "Link zum Anhang kopieren", "Copy Attachment Link", "Copiar enlace del adjunto",
                       "Copier le lien de la pièce jointe", "Melléklet hivatkozásának másolása",
                       "Copiază linkul atașamentului", "Копировать ссылку на вложение", "Ek bağlantısını kopyala",
                       "Копіювати посилання на вкладення", "复制附件链接")
QUELDA_ATTACHMENT_TEXT(attachmentInfo, "Informationen zum Anhang", "Attachment Info", "Información del adjunto",
                       "Informations sur la pièce jointe", "Melléklet adatai", "Informații despre atașament",
                       "Сведения о вложении", "Ek bilgisi", "Відомості про вкладення", "附件信息")
QUELDA_ATTACHMENT_TEXT(renameAttachment, "Anhang umbenennen", "Rename Attachment", "Cambiar nombre del adjunto",
                       "Renommer la pièce jointe", "Melléklet átnevezése", "Redenumește atașamentul",
                       "Переименовать вложение", "Eki yeniden adlandır", "Перейменувати вкладення", "重命名附件")
QUELDA_ATTACHMENT_TEXT(moveAttachment, "Anhang verschieben", "Move Attachment", "Mover adjunto",
                       "Déplacer la pièce jointe", "Melléklet áthelyezése", "Mută atașamentul",
                       "Переместить вложение", "Eki taşı", "Перемістити вкладення", "移动附件")
QUELDA_ATTACHMENT_TEXT(deleteAttachment, "Anhang löschen", "Delete Attachment", "Eliminar adjunto",
                       "Supprimer la pièce jointe", "Melléklet törlése", "Șterge atașamentul", "Удалить вложение",
                       "Eki sil", "Видалити вкладення", "删除附件")
QUELDA_ATTACHMENT_TEXT(fileName, "Dateiname", "File name", "Nombre del archivo", "Nom du fichier", "Fájlnév",
                       "Numele fișierului", "Имя файла", "Dosya adı", "Ім'я файлу", "文件名")
QUELDA_ATTACHMENT_TEXT(rename, "Umbenennen", "Rename", "Cambiar nombre", "Renommer", "Átnevezés", "Redenumește",
                       "Переименовать", "Yeniden adlandır", "Перейменувати", "重命名")
QUELDA_ATTACHMENT_TEXT(deleteConfirmationTitle, "Löschen des Anhangs bestätigen", "Delete Attachment Confirmation",
                       "Confirmar eliminación del adjunto", "Confirmer la suppression de la pièce jointe",
                       "Melléklet törlésének megerősítése", "Confirmă ștergerea atașamentului",
                       "Подтверждение удаления вложения", "Ek silme onayı", "Підтвердження видалення вкладення",
                       "确认删除附件")
QUELDA_ATTACHMENT_TEXT(deleteConfirmationText,
                       "Der Anhang wird für alle Benutzer endgültig gelöscht. \r\n\r\nSind Sie sicher?",
                       "The attachment will be permanently deleted for all users. \r\n\r\nAre you sure?",
                       "El adjunto se eliminará permanentemente para todos los usuarios. \r\n\r\n¿Está seguro?",
                       "La pièce jointe sera définitivement supprimée pour tous les utilisateurs. \r\n\r\nÊtes-vous sûr ?",
                       "A melléklet minden felhasználó számára véglegesen törlődik. \r\n\r\nBiztos benne?",
                       "Atașamentul va fi șters definitiv pentru toți utilizatorii. \r\n\r\nSigur doriți?",
                       "Вложение будет безвозвратно удалено для всех пользователей. \r\n\r\nВы уверены?",
                       "Ek tüm kullanıcılar için kalıcı olarak silinecek. \r\n\r\nEmin misiniz?",
                       "Вкладення буде остаточно видалено для всіх користувачів. \r\n\r\nВи впевнені?",
                       "该附件将为所有用户永久删除。\r\n\r\n确定吗？")
QUELDA_ATTACHMENT_TEXT(fileNameTitle, "Dateiname", "File Name", "Nombre del archivo", "Nom du fichier", "Fájlnév",
                       "Nume fișier", "Имя файла", "Dosya Adı", "Ім'я файлу", "文件名")
QUELDA_ATTACHMENT_TEXT(fileSizeTitle, "Dateigröße", "File Size", "Tamaño del archivo", "Taille du fichier",
                       "Fájlméret", "Dimensiune fișier", "Размер файла", "Dosya Boyutu", "Розмір файлу", "文件大小")
QUELDA_ATTACHMENT_TEXT(checksumTitle, "SHA1-Summe", "SHA1 Sum", "Suma SHA1", "Somme SHA1", "SHA1-összeg", "Suma SHA1",
                       "Сумма SHA1", "SHA1 Toplamı", "Сума SHA1", "SHA1 校验和")

#undef QUELDA_ATTACHMENT_TEXT

}  // namespace attachment_actions_impl::texts
