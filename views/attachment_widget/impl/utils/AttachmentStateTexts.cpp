#include "views/attachment_widget/impl/utils/AttachmentStateTexts.h"

#include "core/internationalization/Tr.h"

namespace attachment_widget_impl {

QString attachmentStateText(AttachmentStateEx state) {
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
    case ReadyForDownloadFromServerToClient:
    case DownloadedFromServerToClient: break;
  }
  return QString();
}

}  // namespace attachment_widget_impl
