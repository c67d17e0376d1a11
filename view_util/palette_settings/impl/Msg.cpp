/*
 * Supplies the palette page's texts in ten languages, as free functions in a namespace. Each
 * function owns a static table, built on its first call and asked for the text on each call, so no
 * table is set up at program start. DisplayModeSettingsGroupBox takes its three row labels from
 * here and hands them to its labels unchanged, so punctuation belongs to the texts.
 */
#include "view_util/palette_settings/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace palette_settings_impl {
namespace Msg {

// Despite its name this returns the word "Palette", which German, English and French spell alike.
const QString& appearance() {
  // Each function has its own table under the same local name. The entries stay in the order in
  // which the fields are declared, as designated initializers require.
  static const Tr tr({.de = "Palette",
                      .en = "Palette",
                      .es = "Paleta",
                      .fr = "Palette",
                      .hu = "Paletta",
                      .ro = "Paletă",
                      .ru = "Палитра",
                      .tr = "Palet",
                      .uk = "Палітра",
                      .zh = "调色板"});
  return tr.text();
}

// The general term; light_mode(), dark_mode() and system_mode() name the three choices.
const QString& display_mode() {
  static const Tr tr({.de = "Anzeigemodus",
                      .en = "Display Mode",
                      .es = "Modo de visualización",
                      .fr = "Mode d'affichage",
                      .hu = "Megjelenítési mód",
                      .ro = "Mod de afișare",
                      .ru = "Режим отображения",
                      .tr = "Görüntüleme Modu",
                      .uk = "Режим відображення",
                      .zh = "显示模式"});
  return tr.text();
}

// English has sentence case here but title case in light_mode_settings(), "Light mode" against
// "Light Mode Settings", so the longer text cannot be put together from this one.
const QString& light_mode() {
  static const Tr tr({.de = "Heller Modus",
                      .en = "Light mode",
                      .es = "Modo claro",
                      .fr = "Mode clair",
                      .hu = "Világos mód",
                      .ro = "Mod luminos",
                      .ru = "Светлый режим",
                      .tr = "Açık mod",
                      .uk = "Світлий режим",
                      .zh = "浅色模式"});
  return tr.text();
}

const QString& dark_mode() {
  static const Tr tr({.de = "Dunkler Modus",
                      .en = "Dark mode",
                      .es = "Modo oscuro",
                      .fr = "Mode sombre",
                      .hu = "Sötét mód",
                      .ro = "Mod întunecat",
                      .ru = "Тёмный режим",
                      .tr = "Koyu mod",
                      .uk = "Темний режим",
                      .zh = "深色模式"});
  return tr.text();
}

// A phrase with a verb, not the name of a mode. Under this choice PaletteConfig takes the dark
// flag from the system instead of from the stored value.
const QString& system_mode() {
  static const Tr tr({.de = "Systemeinstellung verwenden",
                      .en = "Use system setting",
                      .es = "Usar la configuración del sistema",
                      .fr = "Utiliser le réglage du système",
                      .hu = "Rendszerbeállítás használata",
                      .ro = "Folosește setarea sistemului",
                      .ru = "Использовать настройку системы",
                      .tr = "Sistem ayarını kullan",
                      .uk = "Використовувати налаштування системи",
                      .zh = "使用系统设置"});
  return tr.text();
}

// DisplayModeSettingsGroupBox gets its title as a parameter, so the same class can serve the light
// and the dark settings.
const QString& light_mode_settings() {
  static const Tr tr({.de = "Einstellungen des hellen Modus",
                      .en = "Light Mode Settings",
                      .es = "Ajustes del modo claro",
                      .fr = "Réglages du mode clair",
                      .hu = "Világos mód beállításai",
                      .ro = "Setări mod luminos",
                      .ru = "Настройки светлого режима",
                      .tr = "Açık Mod Ayarları",
                      .uk = "Налаштування світлого режиму",
                      .zh = "浅色模式设置"});
  return tr.text();
}

// Several languages inflect the mode's name here: German turns "Dunkler Modus" into "des dunklen
// Modus", Russian "Тёмный режим" into "тёмного режима". The title therefore has to be a full text
// of its own and not dark_mode() plus a word.
const QString& dark_mode_settings() {
  static const Tr tr({.de = "Einstellungen des dunklen Modus",
                      .en = "Dark Mode Settings",
                      .es = "Ajustes del modo oscuro",
                      .fr = "Réglages du mode sombre",
                      .hu = "Sötét mód beállításai",
                      .ro = "Setări mod întunecat",
                      .ru = "Настройки тёмного режима",
                      .tr = "Koyu Mod Ayarları",
                      .uk = "Налаштування темного режиму",
                      .zh = "深色模式设置"});
  return tr.text();
}

// The colon is part of the text, since its form differs: French puts a blank before it and Chinese
// uses the full-width sign. Code that shows the label must not add another.
const QString& tint_color() {
  static const Tr tr({.de = "Tönung:",
                      .en = "Tint color:",
                      .es = "Color de tinte:",
                      .fr = "Teinte :",
                      .hu = "Árnyalat:",
                      .ro = "Culoare de nuanță:",
                      .ru = "Оттенок:",
                      .tr = "Renk tonu:",
                      .uk = "Відтінок:",
                      .zh = "色调："});
  return tr.text();
}

// Labels the slider that runs from -100 to 0, so no positive amount can be chosen there.
const QString& saturation() {
  static const Tr tr({.de = "Sättigung:",
                      .en = "Saturation:",
                      .es = "Saturación:",
                      .fr = "Saturation :",
                      .hu = "Telítettség:",
                      .ro = "Saturație:",
                      .ru = "Насыщенность:",
                      .tr = "Doygunluk:",
                      .uk = "Насиченість:",
                      .zh = "饱和度："});
  return tr.text();
}

// Labels the slider that runs from -50 to 50 and starts in the middle, at 0.
const QString& lightness() {
  static const Tr tr({.de = "Helligkeit:",
                      .en = "Lightness:",
                      .es = "Luminosidad:",
                      .fr = "Luminosité :",
                      .hu = "Világosság:",
                      .ro = "Luminozitate:",
                      .ru = "Яркость:",
                      .tr = "Açıklık:",
                      .uk = "Яскравість:",
                      .zh = "亮度："});
  return tr.text();
}

// Carries no colon, unlike the three row labels before it.
const QString& default_color() {
  static const Tr tr({.de = "Standardfarbe",
                      .en = "Default color",
                      .es = "Color predeterminado",
                      .fr = "Couleur par défaut",
                      .hu = "Alapértelmezett szín",
                      .ro = "Culoare implicită",
                      .ru = "Цвет по умолчанию",
                      .tr = "Varsayılan renk",
                      .uk = "Колір за замовчуванням",
                      .zh = "默认颜色"});
  return tr.text();
}

}  // namespace Msg
}  // namespace palette_settings_impl
