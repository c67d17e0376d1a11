/*
 * Supplies the captions of a VoIP settings page, one function to a caption. A function keeps its
 * four wordings in a static object that is built at the first call, and hands out a reference to
 * the text, so callers own nothing and may ask in whatever order they like. No function uses
 * another one, so a caption can be changed or added without touching the rest. Captions that
 * expect a value after them carry their colon, and their unit where there is one, inside the text.
 */
#include "view_util/voip_settings/impl/VoipSettingsMsg.h"

#include "core/internationalization/Tr.h"

// The page has German, Russian and Turkish wordings; every other language shows the English one.
namespace voip_settings {
namespace Msg {

const QString& voipSettings() {
  // Static, so the object is built once, and C++ makes concurrent first calls wait for it. A plain
  // local would be destroyed at the return, and a reference into it would dangle. Designated
  // initialisers have to follow the order in which the fields are declared.
  static const Tr tr = Tr::inSomeLanguages({.de = "VoIP-Einstellungen",
                                            .en = "VoIP Settings",
                                            .ru = "Настройки VoIP",
                                            .tr = "VoIP Ayarları"});
  return tr.text();
}

const QString& audioProcessing() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Audioverarbeitung",
                                            .en = "Audio Processing",
                                            .ru = "Обработка звука",
                                            .tr = "Ses İşleme"});
  return tr.text();
}

const QString& enableSystemProcessing() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Systemverarbeitung aktivieren",
                                            .en = "Enable System Processing",
                                            .ru = "Включить системную обработку",
                                            .tr = "Sistem İşlemeyi Etkinleştir"});
  return tr.text();
}

const QString& enableEchoCancellation() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Akustische Echounterdrückung aktivieren",
                                            .en = "Enable Acoustic Echo Cancellation",
                                            .ru = "Включить подавление акустического эха",
                                            .tr = "Akustik Yankı Engellemeyi Etkinleştir"});
  return tr.text();
}

const QString& enableNoiseSuppression() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Rauschunterdrückung aktivieren",
                                            .en = "Enable Noise Suppression",
                                            .ru = "Включить шумоподавление",
                                            .tr = "Gürültü Bastırmayı Etkinleştir"});
  return tr.text();
}

const QString& enableGainControl() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Automatische Verstärkungsregelung aktivieren",
                                            .en = "Enable Automatic Gain Control",
                                            .ru = "Включить автоматическую регулировку усиления",
                                            .tr = "Otomatik Kazanç Kontrolünü Etkinleştir"});
  return tr.text();
}

// A heading without a colon, unlike qualityLevel(), which expects a value beside it.
const QString& audioEncoder() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Audio-Encoder",
                                            .en = "Audio Encoder",
                                            .ru = "Аудиокодер",
                                            .tr = "Ses Kodlayıcı"});
  return tr.text();
}

// The colon belongs to the text, so a form that adds its own would show two.
const QString& qualityLevel() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Qualitätsstufe:",
                                            .en = "Quality Level:",
                                            .ru = "Уровень качества:",
                                            .tr = "Kalite Seviyesi:"});
  return tr.text();
}

const QString& forwardErrorCorrection() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Vorwärtsfehlerkorrektur",
                                            .en = "Forward Error Correction",
                                            .ru = "Упреждающая коррекция ошибок",
                                            .tr = "İleri Hata Düzeltme"});
  return tr.text();
}

// The caption promises a percentage, so a value shown with it has to run from 0 to 100: five lost
// packets in a hundred are 5 and not 0.05.
const QString& packetLoss() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Paketverlust (%):",
                                            .en = "Packet Loss (%):",
                                            .ru = "Потеря пакетов (%):",
                                            .tr = "Paket Kaybı (%):"});
  return tr.text();
}

const QString& jitterBuffer() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Jitter-Puffer",
                                            .en = "Jitter Buffer",
                                            .ru = "Джиттер-буфер",
                                            .tr = "Titreşim Arabelleği"});
  return tr.text();
}

// The unit is fixed at milliseconds in the four wordings, so a length of 0.2 seconds has to be
// shown as 200.
const QString& minBufferLength() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Min. Pufferlänge (ms):",
                                            .en = "Min Buffer Length (ms):",
                                            .ru = "Мин. длина буфера (мс):",
                                            .tr = "En Az Arabellek Uzunluğu (ms):"});
  return tr.text();
}

// Counterpart of minBufferLength() in the same unit, so the two numbers can be compared as they
// stand.
const QString& maxBufferLength() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Max. Pufferlänge (ms):",
                                            .en = "Max Buffer Length (ms):",
                                            .ru = "Макс. длина буфера (мс):",
                                            .tr = "En Çok Arabellek Uzunluğu (ms):"});
  return tr.text();
}

}  // namespace Msg
}  // namespace voip_settings
