#include "views/attachment_widget/impl/utils/AttachmentStateTexts.h"

#include "core/internationalization/Tr.h"

namespace attachment_widget_impl {

namespace {

Tr stateText(const char* de, const char* en, const char* es, const char* fr, const char* hu, const char* ro,
             const char* ru, const char* tr, const char* uk, const char* zh) {
  return Tr({{Tr::German, QString::fromUtf8(de)},
             {Tr::English, QString::fromUtf8(en)},
             {Tr::Spanish, QString::fromUtf8(es)},
             {Tr::French, QString::fromUtf8(fr)},
             {Tr::Hungarian, QString::fromUtf8(hu)},
             {Tr::Romanian, QString::fromUtf8(ro)},
             {Tr::Russian, QString::fromUtf8(ru)},
             {Tr::Turkish, QString::fromUtf8(tr)},
             {Tr::Ukrainian, QString::fromUtf8(uk)},
             {Tr::Chinese, QString::fromUtf8(zh)}});
}

}  // namespace

QString attachmentStateText(AttachmentStateEx state) {
  static const Tr initial = stateText("Anfangszustand", "Initial", "Inicial", "Initial", "Kezdeti", "Inițial",
                                      "Начальное состояние", "Başlangıç", "Початковий стан", "初始");
  static const Tr checksumCalculation = stateText(
      "Prüfsumme wird auf dem Client berechnet", "Calculating checksum on client",
      "Calculando la suma de verificación en el cliente", "Calcul de la somme de contrôle sur le client",
      "Ellenőrzőösszeg számítása a kliensen", "Se calculează suma de control pe client",
      "Вычисление контрольной суммы на клиенте", "İstemcide sağlama toplamı hesaplanıyor",
      "Обчислення контрольної суми на клієнті", "正在客户端计算校验和");
  static const Tr checksumCalculationFailed = stateText(
      "Berechnung der Prüfsumme auf dem Client fehlgeschlagen", "Checksum calculation on client side failed",
      "Error al calcular la suma de verificación en el cliente",
      "Échec du calcul de la somme de contrôle sur le client",
      "Az ellenőrzőösszeg számítása a kliensen sikertelen", "Calculul sumei de control pe client a eșuat",
      "Ошибка вычисления контрольной суммы на клиенте", "İstemcide sağlama toplamı hesaplanamadı",
      "Помилка обчислення контрольної суми на клієнті", "客户端校验和计算失败");
  static const Tr uploading = stateText("Wird auf den Server hochgeladen", "Uploading to server",
                                        "Subiendo al servidor", "Envoi vers le serveur", "Feltöltés a szerverre",
                                        "Se încarcă pe server", "Загрузка на сервер", "Sunucuya yükleniyor",
                                        "Завантаження на сервер", "正在上传到服务器");
  static const Tr uploadPaused = stateText("Hochladen angehalten", "Uploading suspended", "Subida suspendida",
                                           "Envoi suspendu", "Feltöltés felfüggesztve", "Încărcare suspendată",
                                           "Загрузка приостановлена", "Yükleme askıya alındı",
                                           "Завантаження призупинено", "上传已暂停");
  static const Tr uploadFailed = stateText("Hochladen fehlgeschlagen", "Upload failed", "Error al subir",
                                           "Échec de l'envoi", "A feltöltés sikertelen", "Încărcarea a eșuat",
                                           "Ошибка загрузки", "Yükleme başarısız", "Помилка завантаження",
                                           "上传失败");
  static const Tr verifying = stateText(
      "Prüfsumme wird auf dem Server geprüft", "Verifying checksum on server",
      "Verificando la suma de verificación en el servidor", "Vérification de la somme de contrôle sur le serveur",
      "Ellenőrzőösszeg ellenőrzése a szerveren", "Se verifică suma de control pe server",
      "Проверка контрольной суммы на сервере", "Sunucuda sağlama toplamı doğrulanıyor",
      "Перевірка контрольної суми на сервері", "正在服务器上校验校验和");
  static const Tr mismatch = stateText(
      "Prüfsumme des Anhangs stimmt auf dem Server nicht überein", "Mismatch of the attachment checksum on server",
      "La suma de verificación del adjunto no coincide en el servidor",
      "La somme de contrôle de la pièce jointe ne correspond pas sur le serveur",
      "A melléklet ellenőrzőösszege nem egyezik a szerveren",
      "Suma de control a atașamentului nu corespunde pe server",
      "Контрольная сумма вложения не совпадает на сервере", "Sunucuda ek sağlama toplamı uyuşmuyor",
      "Контрольна сума вкладення не збігається на сервері", "服务器上附件校验和不匹配");
  static const Tr verificationFailed = stateText(
      "Prüfung der Prüfsumme auf dem Server fehlgeschlagen", "Checksum verification on server side failed",
      "Error al verificar la suma de verificación en el servidor",
      "Échec de la vérification de la somme de contrôle sur le serveur",
      "Az ellenőrzőösszeg ellenőrzése a szerveren sikertelen",
      "Verificarea sumei de control pe server a eșuat", "Ошибка проверки контрольной суммы на сервере",
      "Sunucuda sağlama toplamı doğrulanamadı", "Помилка перевірки контрольної суми на сервері",
      "服务器端校验和验证失败");
  static const Tr downloading = stateText("Wird vom Server heruntergeladen", "Downloading from server",
                                          "Descargando del servidor", "Téléchargement depuis le serveur",
                                          "Letöltés a szerverről", "Se descarcă de pe server",
                                          "Скачивание с сервера", "Sunucudan indiriliyor",
                                          "Завантаження з сервера", "正在从服务器下载");
  static const Tr downloadPaused = stateText("Herunterladen angehalten", "Download suspended",
                                             "Descarga suspendida", "Téléchargement suspendu",
                                             "Letöltés felfüggesztve", "Descărcare suspendată",
                                             "Скачивание приостановлено", "İndirme askıya alındı",
                                             "Завантаження з сервера призупинено", "下载已暂停");
  static const Tr downloadFailed = stateText(
      "Herunterladen vom Server fehlgeschlagen", "Download from server to client failed",
      "Error al descargar del servidor", "Échec du téléchargement depuis le serveur",
      "A letöltés a szerverről sikertelen", "Descărcarea de pe server a eșuat", "Ошибка скачивания с сервера",
      "Sunucudan indirme başarısız", "Помилка завантаження з сервера", "从服务器下载失败");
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
