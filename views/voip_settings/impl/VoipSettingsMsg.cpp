#include "views/voip_settings/impl/VoipSettingsMsg.h"

#include <QMap>

#include "core/internationalization/Tr.h"

namespace voip_settings {
namespace Msg {

namespace {
// The page has German, Russian and Turkish wordings; every other language shows the English one.
Tr voipTr(const char* english, const char* german, const char* russian, const char* turkish) {
  return Tr(QMap<Tr::LanguageId, QString>{{Tr::English, QString::fromUtf8(english)},
                                          {Tr::German, QString::fromUtf8(german)},
                                          {Tr::Russian, QString::fromUtf8(russian)},
                                          {Tr::Turkish, QString::fromUtf8(turkish)}});
}
}  // namespace

#define QUELDA_VOIP_TEXT(name, en, de, ru, tr)        \
  const QString& name() {                             \
    static const Tr text = voipTr(en, de, ru, tr);    \
    return text.text();                               \
  }

QUELDA_VOIP_TEXT(voipSettings, "VoIP Settings", "VoIP-Einstellungen", "Настройки VoIP", "VoIP Ayarları")
QUELDA_VOIP_TEXT(audioProcessing, "Audio Processing", "Audioverarbeitung", "Обработка звука", "Ses İşleme")
QUELDA_VOIP_TEXT(enableSystemProcessing, "Enable System Processing", "Systemverarbeitung aktivieren",
                 "Включить системную обработку", "Sistem İşlemeyi Etkinleştir")
QUELDA_VOIP_TEXT(enableEchoCancellation, "Enable Acustic Echo Cancellation", "Akustische Echounterdrückung aktivieren",
                 "Включить подавление акустического эха", "Akustik Yankı Engellemeyi Etkinleştir")
QUELDA_VOIP_TEXT(enableNoiseSuppression, "Enable Noise Suppression", "Rauschunterdrückung aktivieren",
                 "Включить шумоподавление", "Gürültü Bastırmayı Etkinleştir")
QUELDA_VOIP_TEXT(enableGainControl, "Enable Automatic Gain Control", "Automatische Verstärkungsregelung aktivieren",
                 "Включить автоматическую регулировку усиления", "Otomatik Kazanç Kontrolünü Etkinleştir")
QUELDA_VOIP_TEXT(audioEncoder, "Audio Encoder", "Audio-Encoder", "Аудиокодер", "Ses Kodlayıcı")
QUELDA_VOIP_TEXT(qualityLevel, "Quality Level:", "Qualitätsstufe:", "Уровень качества:", "Kalite Seviyesi:")
QUELDA_VOIP_TEXT(forwardErrorCorrection, "Forward Error Correction", "Vorwärtsfehlerkorrektur",
                 "Упреждающая коррекция ошибок", "İleri Hata Düzeltme")
QUELDA_VOIP_TEXT(packetLoss, "Packet Loss (%):", "Paketverlust (%):", "Потеря пакетов (%):", "Paket Kaybı (%):")
QUELDA_VOIP_TEXT(jitterBuffer, "Jitter Buffer", "Jitter-Puffer", "Джиттер-буфер", "Titreşim Arabelleği")
QUELDA_VOIP_TEXT(minBufferLength, "Min Buffer Length (ms):", "Min. Pufferlänge (ms):", "Мин. длина буфера (мс):",
                 "En Az Arabellek Uzunluğu (ms):")
QUELDA_VOIP_TEXT(maxBufferLength, "Max Buffer Length (ms):", "Max. Pufferlänge (ms):", "Макс. длина буфера (мс):",
                 "En Çok Arabellek Uzunluğu (ms):")

#undef QUELDA_VOIP_TEXT

}  // namespace Msg
}  // namespace voip_settings
