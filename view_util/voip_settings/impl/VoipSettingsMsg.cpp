#include "view_util/voip_settings/impl/VoipSettingsMsg.h"

#include "core/internationalization/Tr.h"

namespace voip_settings {
namespace Msg {

const QString& voipSettings() {
  static const Tr tr({.de = "VoIP-Einstellungen",
                      .en = "VoIP Settings",
                      .es = "Ajustes de VoIP",
                      .fr = "Réglages VoIP",
                      .hu = "VoIP-beállítások",
                      .ro = "Setări VoIP",
                      .ru = "Настройки VoIP",
                      .tr = "VoIP Ayarları",
                      .uk = "Налаштування VoIP",
                      .zh = "VoIP 设置"});
  return tr.text();
}

const QString& audioProcessing() {
  static const Tr tr({.de = "Audioverarbeitung",
                      .en = "Audio Processing",
                      .es = "Procesamiento de audio",
                      .fr = "Traitement audio",
                      .hu = "Hangfeldolgozás",
                      .ro = "Procesare audio",
                      .ru = "Обработка звука",
                      .tr = "Ses İşleme",
                      .uk = "Обробка звуку",
                      .zh = "音频处理"});
  return tr.text();
}

const QString& enableSystemProcessing() {
  static const Tr tr({.de = "Systemverarbeitung aktivieren",
                      .en = "Enable System Processing",
                      .es = "Activar el procesamiento del sistema",
                      .fr = "Activer le traitement du système",
                      .hu = "Rendszerfeldolgozás bekapcsolása",
                      .ro = "Activează procesarea sistemului",
                      .ru = "Включить системную обработку",
                      .tr = "Sistem İşlemeyi Etkinleştir",
                      .uk = "Увімкнути системну обробку",
                      .zh = "启用系统处理"});
  return tr.text();
}

const QString& enableEchoCancellation() {
  static const Tr tr({.de = "Akustische Echounterdrückung aktivieren",
                      .en = "Enable Acoustic Echo Cancellation",
                      .es = "Activar la cancelación de eco acústico",
                      .fr = "Activer l'annulation de l'écho acoustique",
                      .hu = "Akusztikus visszhangszűrés bekapcsolása",
                      .ro = "Activează anularea ecoului acustic",
                      .ru = "Включить подавление акустического эха",
                      .tr = "Akustik Yankı Engellemeyi Etkinleştir",
                      .uk = "Увімкнути придушення акустичного відлуння",
                      .zh = "启用回声消除"});
  return tr.text();
}

const QString& enableNoiseSuppression() {
  static const Tr tr({.de = "Rauschunterdrückung aktivieren",
                      .en = "Enable Noise Suppression",
                      .es = "Activar la supresión de ruido",
                      .fr = "Activer la suppression du bruit",
                      .hu = "Zajszűrés bekapcsolása",
                      .ro = "Activează suprimarea zgomotului",
                      .ru = "Включить шумоподавление",
                      .tr = "Gürültü Bastırmayı Etkinleştir",
                      .uk = "Увімкнути шумопридушення",
                      .zh = "启用噪声抑制"});
  return tr.text();
}

const QString& enableGainControl() {
  static const Tr tr({.de = "Automatische Verstärkungsregelung aktivieren",
                      .en = "Enable Automatic Gain Control",
                      .es = "Activar el control automático de ganancia",
                      .fr = "Activer le contrôle automatique du gain",
                      .hu = "Automatikus erősítésszabályozás bekapcsolása",
                      .ro = "Activează controlul automat al amplificării",
                      .ru = "Включить автоматическую регулировку усиления",
                      .tr = "Otomatik Kazanç Kontrolünü Etkinleştir",
                      .uk = "Увімкнути автоматичне регулювання підсилення",
                      .zh = "启用自动增益控制"});
  return tr.text();
}

const QString& audioEncoder() {
  static const Tr tr({.de = "Audio-Encoder",
                      .en = "Audio Encoder",
                      .es = "Codificador de audio",
                      .fr = "Encodeur audio",
                      .hu = "Hangkódoló",
                      .ro = "Codor audio",
                      .ru = "Аудиокодер",
                      .tr = "Ses Kodlayıcı",
                      .uk = "Аудіокодер",
                      .zh = "音频编码器"});
  return tr.text();
}

const QString& qualityLevel() {
  static const Tr tr({.de = "Qualitätsstufe:",
                      .en = "Quality Level:",
                      .es = "Nivel de calidad:",
                      .fr = "Niveau de qualité :",
                      .hu = "Minőségi szint:",
                      .ro = "Nivel de calitate:",
                      .ru = "Уровень качества:",
                      .tr = "Kalite Seviyesi:",
                      .uk = "Рівень якості:",
                      .zh = "质量等级："});
  return tr.text();
}

const QString& forwardErrorCorrection() {
  static const Tr tr({.de = "Vorwärtsfehlerkorrektur",
                      .en = "Forward Error Correction",
                      .es = "Corrección de errores hacia adelante",
                      .fr = "Correction d'erreurs directe",
                      .hu = "Előremenő hibajavítás",
                      .ro = "Corecție anticipată a erorilor",
                      .ru = "Упреждающая коррекция ошибок",
                      .tr = "İleri Hata Düzeltme",
                      .uk = "Пряме виправлення помилок",
                      .zh = "前向纠错"});
  return tr.text();
}

const QString& packetLoss() {
  static const Tr tr({.de = "Paketverlust (%):",
                      .en = "Packet Loss (%):",
                      .es = "Pérdida de paquetes (%):",
                      .fr = "Perte de paquets (%) :",
                      .hu = "Csomagvesztés (%):",
                      .ro = "Pierdere de pachete (%):",
                      .ru = "Потеря пакетов (%):",
                      .tr = "Paket Kaybı (%):",
                      .uk = "Втрата пакетів (%):",
                      .zh = "丢包率（%）："});
  return tr.text();
}

const QString& jitterBuffer() {
  static const Tr tr({.de = "Jitter-Puffer",
                      .en = "Jitter Buffer",
                      .es = "Búfer de fluctuación",
                      .fr = "Tampon de gigue",
                      .hu = "Jitterpuffer",
                      .ro = "Buffer de jitter",
                      .ru = "Джиттер-буфер",
                      .tr = "Titreşim Arabelleği",
                      .uk = "Джитер-буфер",
                      .zh = "抖动缓冲区"});
  return tr.text();
}

const QString& minBufferLength() {
  static const Tr tr({.de = "Min. Pufferlänge (ms):",
                      .en = "Min Buffer Length (ms):",
                      .es = "Longitud mínima del búfer (ms):",
                      .fr = "Longueur minimale du tampon (ms) :",
                      .hu = "Puffer minimális hossza (ms):",
                      .ro = "Lungimea minimă a bufferului (ms):",
                      .ru = "Мин. длина буфера (мс):",
                      .tr = "En Az Arabellek Uzunluğu (ms):",
                      .uk = "Мін. довжина буфера (мс):",
                      .zh = "最小缓冲长度（毫秒）："});
  return tr.text();
}

const QString& maxBufferLength() {
  static const Tr tr({.de = "Max. Pufferlänge (ms):",
                      .en = "Max Buffer Length (ms):",
                      .es = "Longitud máxima del búfer (ms):",
                      .fr = "Longueur maximale du tampon (ms) :",
                      .hu = "Puffer maximális hossza (ms):",
                      .ro = "Lungimea maximă a bufferului (ms):",
                      .ru = "Макс. длина буфера (мс):",
                      .tr = "En Çok Arabellek Uzunluğu (ms):",
                      .uk = "Макс. довжина буфера (мс):",
                      .zh = "最大缓冲长度（毫秒）："});
  return tr.text();
}

}  // namespace Msg
}  // namespace voip_settings
