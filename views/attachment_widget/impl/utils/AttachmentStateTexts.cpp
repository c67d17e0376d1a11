/*
 * Turns an attachment state or a download failure into a phrase in the user's language. Each
 * function keeps its phrases as function-local Tr constants and picks one with a switch; a null
 * QString means that there is nothing to say. The two kinds of phrase differ in punctuation: state
 * phrases come bare and AttachmentStateWatcher::displayState adds the ending, while failure
 * phrases are whole sentences that AttachmentStateWatcher::downloadFailureText passes on
 * unchanged.
 */
#include "views/attachment_widget/impl/utils/AttachmentStateTexts.h"

#include "core/internationalization/Tr.h"
#include "model/DownloadFailure.h"

namespace attachment_widget_impl {

// The statics are all built on the first call, whichever state it asks for, and the language makes
// that initialisation thread-safe. text() is called anew for each request, so no resulting string
// is kept here. A phrase must end without a period or ellipsis, or displayState would double it:
// "Upload failed" becomes "Upload failed." there.
QString attachmentStateText(AttachmentStateEx state) {
  // Designated initialisers must follow the order in which the fields are declared, so a further
  // language goes at the place of its field and not simply at the end. This phrase also appears
  // when the watcher cannot find the attachment or meets an unknown attachment state, since both
  // fall back to Initial.
  static const Tr initial({.de = "Anfangszustand",
                           .en = "Initial",
                           .es = "Inicial",
                           .fr = "Initial",
                           .hu = "Kezdeti",
                           .ro = "Inițial",
                           .ru = "Начальное состояние",
                           .tr = "Başlangıç",
                           .uk = "Початковий стан",
                           .zh = "初始"});
  // displayState counts this state as running and closes the phrase with an ellipsis, so the
  // wording has to describe something still going on.
  static const Tr checksumCalculation({.de = "Prüfsumme wird auf dem Client berechnet",
                                       .en = "Calculating checksum on client",
                                       .es = "Calculando la suma de verificación en el cliente",
                                       .fr = "Calcul de la somme de contrôle sur le client",
                                       .hu = "Ellenőrzőösszeg számítása a kliensen",
                                       .ro = "Se calculează suma de control pe client",
                                       .ru = "Вычисление контрольной суммы на клиенте",
                                       .tr = "İstemcide sağlama toplamı hesaplanıyor",
                                       .uk = "Обчислення контрольної суми на клієнті",
                                       .zh = "正在客户端计算校验和"});
  // Gets a period from displayState, because isStateInProgress leaves the failed states out.
  static const Tr checksumCalculationFailed({.de = "Berechnung der Prüfsumme auf dem Client fehlgeschlagen",
                                             .en = "Checksum calculation on client side failed",
                                             .es = "Error al calcular la suma de verificación en el cliente",
                                             .fr = "Échec du calcul de la somme de contrôle sur le client",
                                             .hu = "Az ellenőrzőösszeg számítása a kliensen sikertelen",
                                             .ro = "Calculul sumei de control pe client a eșuat",
                                             .ru = "Ошибка вычисления контрольной суммы на клиенте",
                                             .tr = "İstemcide sağlama toplamı hesaplanamadı",
                                             .uk = "Помилка обчислення контрольної суми на клієнті",
                                             .zh = "客户端校验和计算失败"});
  // The direction has to stay in the phrase: Ukrainian uses the same noun for upload and download,
  // so only "на сервер" here and "з сервера" in the download phrase tell them apart.
  static const Tr uploading({.de = "Wird auf den Server hochgeladen",
                             .en = "Uploading to server",
                             .es = "Subiendo al servidor",
                             .fr = "Envoi vers le serveur",
                             .hu = "Feltöltés a szerverre",
                             .ro = "Se încarcă pe server",
                             .ru = "Загрузка на сервер",
                             .tr = "Sunucuya yükleniyor",
                             .uk = "Завантаження на сервер",
                             .zh = "正在上传到服务器"});
  // Stands for a paused upload task, not for a value of the attachment's own state:
  // fromAttachmentState yields no paused state. A paused transfer does not count as running, so
  // the ending is a period.
  static const Tr uploadPaused({.de = "Hochladen angehalten",
                                .en = "Uploading suspended",
                                .es = "Subida suspendida",
                                .fr = "Envoi suspendu",
                                .hu = "Feltöltés felfüggesztve",
                                .ro = "Încărcare suspendată",
                                .ru = "Загрузка приостановлена",
                                .tr = "Yükleme askıya alındı",
                                .uk = "Завантаження призупинено",
                                .zh = "上传已暂停"});
  // Has no companion sentence that gives a reason: downloadFailureText covers downloads only.
  static const Tr uploadFailed({.de = "Hochladen fehlgeschlagen",
                                .en = "Upload failed",
                                .es = "Error al subir",
                                .fr = "Échec de l'envoi",
                                .hu = "A feltöltés sikertelen",
                                .ro = "Încărcarea a eșuat",
                                .ru = "Ошибка загрузки",
                                .tr = "Yükleme başarısız",
                                .uk = "Помилка завантаження",
                                .zh = "上传失败"});
  static const Tr verifying({.de = "Prüfsumme wird auf dem Server geprüft",
                             .en = "Verifying checksum on server",
                             .es = "Verificando la suma de verificación en el servidor",
                             .fr = "Vérification de la somme de contrôle sur le serveur",
                             .hu = "Ellenőrzőösszeg ellenőrzése a szerveren",
                             .ro = "Se verifică suma de control pe server",
                             .ru = "Проверка контрольной суммы на сервере",
                             .tr = "Sunucuda sağlama toplamı doğrulanıyor",
                             .uk = "Перевірка контрольної суми на сервері",
                             .zh = "正在服务器上校验校验和"});
  // Tells that the sums were compared and differ. Translations have to keep this apart from the
  // next phrase, where the check itself did not succeed.
  static const Tr mismatch({.de = "Prüfsumme des Anhangs stimmt auf dem Server nicht überein",
                            .en = "Mismatch of the attachment checksum on server",
                            .es = "La suma de verificación del adjunto no coincide en el servidor",
                            .fr = "La somme de contrôle de la pièce jointe ne correspond pas sur le serveur",
                            .hu = "A melléklet ellenőrzőösszege nem egyezik a szerveren",
                            .ro = "Suma de control a atașamentului nu corespunde pe server",
                            .ru = "Контрольная сумма вложения не совпадает на сервере",
                            .tr = "Sunucuda ek sağlama toplamı uyuşmuyor",
                            .uk = "Контрольна сума вкладення не збігається на сервері",
                            .zh = "服务器上附件校验和不匹配"});
  static const Tr verificationFailed({.de = "Prüfung der Prüfsumme auf dem Server fehlgeschlagen",
                                      .en = "Checksum verification on server side failed",
                                      .es = "Error al verificar la suma de verificación en el servidor",
                                      .fr = "Échec de la vérification de la somme de contrôle sur le serveur",
                                      .hu = "Az ellenőrzőösszeg ellenőrzése a szerveren sikertelen",
                                      .ro = "Verificarea sumei de control pe server a eșuat",
                                      .ru = "Ошибка проверки контрольной суммы на сервере",
                                      .tr = "Sunucuda sağlama toplamı doğrulanamadı",
                                      .uk = "Помилка перевірки контрольної суми на сервері",
                                      .zh = "服务器端校验和验证失败"});
  // Serves a downloader that has not started yet as well as a running one, because
  // fromDownloaderState maps both to the same state.
  static const Tr downloading({.de = "Wird vom Server heruntergeladen",
                               .en = "Downloading from server",
                               .es = "Descargando del servidor",
                               .fr = "Téléchargement depuis le serveur",
                               .hu = "Letöltés a szerverről",
                               .ro = "Se descarcă de pe server",
                               .ru = "Скачивание с сервера",
                               .tr = "Sunucudan indiriliyor",
                               .uk = "Завантаження з сервера",
                               .zh = "正在从服务器下载"});
  // The Ukrainian text names the server because without it the phrase would be identical to the
  // one for a paused upload.
  static const Tr downloadPaused({.de = "Herunterladen angehalten",
                                  .en = "Download suspended",
                                  .es = "Descarga suspendida",
                                  .fr = "Téléchargement suspendu",
                                  .hu = "Letöltés felfüggesztve",
                                  .ro = "Descărcare suspendată",
                                  .ru = "Скачивание приостановлено",
                                  .tr = "İndirme askıya alındı",
                                  .uk = "Завантаження з сервера призупинено",
                                  .zh = "下载已暂停"});
  // States the bare fact; the reason comes separately from downloadFailureText, which is given a
  // DownloadFailure and not a state.
  static const Tr downloadFailed({.de = "Herunterladen vom Server fehlgeschlagen",
                                  .en = "Download from server to client failed",
                                  .es = "Error al descargar del servidor",
                                  .fr = "Échec du téléchargement depuis le serveur",
                                  .hu = "A letöltés a szerverről sikertelen",
                                  .ro = "Descărcarea de pe server a eșuat",
                                  .ru = "Ошибка скачивания с сервера",
                                  .tr = "Sunucudan indirme başarısız",
                                  .uk = "Помилка завантаження з сервера",
                                  .zh = "从服务器下载失败"});
  // Lists each enumerator and has no default, so a compiler that checks enum switches can point
  // out a state that was added to AttachmentStateEx without a text.
  switch (state) {
    case Initial: return initial.text();
    case ChecksumCalculationOnClientSideInProgress: return checksumCalculation.text();
    case ChecksumCalculationOnClientSideFailed: return checksumCalculationFailed.text();
    case UploadFromClientToServerInProgress: return uploading.text();
    case UploadFromClientToServerPaused: return uploadPaused.text();
    case UploadFromClientToServerFailed: return uploadFailed.text();
    case ChecksumVerificationOnServerSideInProgress: return verifying.text();
    case ChecksumVerificationOnServerSideMismatch: return mismatch.text();
    case ChecksumVerificationOnServerSideFailed: return verificationFailed.text();
    case DownloadFromServerToClientInProgress: return downloading.text();
    case DownloadFromServerToClientPaused: return downloadPaused.text();
    case DownloadFromServerToClientFailed: return downloadFailed.text();
    // No phrase is needed for these two: displayState handles them before it asks here and shows
    // the formatted file size.
    case ReadyForDownloadFromServerToClient:
    case DownloadedFromServerToClient: break;
  }
  // Also reached by a number that is no enumerator. The enum has a fixed qint32 base and its
  // operator>> casts whatever it reads, so a streamed 99 would arrive here and give a null string.
  return QString();
}

// Chooses by the kind of failure; only CannotWrite also takes in the detail. A caller adds no
// ending to the result, in contrast to attachmentStateText.
QString downloadFailureText(const DownloadFailure& failure) {
  static const Tr diskFull({.de = "Auf der Festplatte ist kein Platz mehr frei.",
                            .en = "There is no free space left on the disk.",
                            .es = "No queda espacio libre en el disco.",
                            .fr = "Il n'y a plus d'espace libre sur le disque.",
                            .hu = "Nincs több szabad hely a lemezen.",
                            .ro = "Nu mai există spațiu liber pe disc.",
                            .ru = "На диске не осталось свободного места.",
                            .tr = "Diskte boş yer kalmadı.",
                            .uk = "На диску не залишилося вільного місця.",
                            .zh = "磁盘上没有剩余的可用空间。"});
  // Each translation needs the %1 marker: without it QString::arg has nothing to replace, prints a
  // warning and loses the detail. The colon belongs to the translation because its form varies,
  // with a space before it in French and a full-width one in Chinese. No period follows the
  // marker, so the sentence ends as the detail ends.
  static const Tr cannotWrite({.de = "Die Datei kann nicht geschrieben werden: %1",
                               .en = "The file cannot be written: %1",
                               .es = "No se puede escribir el archivo: %1",
                               .fr = "Impossible d'écrire le fichier : %1",
                               .hu = "A fájl nem írható: %1",
                               .ro = "Fișierul nu poate fi scris: %1",
                               .ru = "Не удаётся записать файл: %1",
                               .tr = "Dosya yazılamıyor: %1",
                               .uk = "Не вдається записати файл: %1",
                               .zh = "无法写入文件：%1"});
  // Concerns the content received, whereas the two phrases above concern writing to the local
  // disk.
  static const Tr corrupt({.de = "Was angekommen ist, ist nicht die Datei auf dem Server.",
                           .en = "What arrived is not the file on the server.",
                           .es = "Lo que llegó no es el archivo del servidor.",
                           .fr = "Ce qui est arrivé n'est pas le fichier du serveur.",
                           .hu = "A megérkezett adat nem a szerveren lévő fájl.",
                           .ro = "Ce a sosit nu este fișierul de pe server.",
                           .ru = "Полученные данные не совпадают с файлом на сервере.",
                           .tr = "Gelen veri sunucudaki dosya değil.",
                           .uk = "Отримані дані не збігаються з файлом на сервері.",
                           .zh = "收到的内容与服务器上的文件不一致。"});
  switch (failure.kind()) {
    case DownloadFailure::None: break;
    case DownloadFailure::DiskFull: return diskFull.text();
    // With the detail "Access denied" the English text becomes "The file cannot be written: Access
    // denied". arg runs once, so a percent sign inside the detail stays as it is.
    case DownloadFailure::CannotWrite: return cannotWrite.text().arg(failure.detail());
    case DownloadFailure::Corrupt: return corrupt.text();
  }
  // Kind None ends here. The watcher relies on the null result, as it passes on the pool's answer
  // without testing it for a failure first.
  return QString();
}

}  // namespace attachment_widget_impl
