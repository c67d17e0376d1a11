/*
 * Supplies the texts of the palette settings in ten languages. Each public function builds its own
 * Tr through paletteSettingsTr() on the first call and keeps it in a static variable, so later
 * calls build nothing and the returned reference does not depend on a local object that ends with
 * the call. The functions ask the Tr for its text on each call instead of keeping a string, which
 * leaves the choice of language to Tr.
 */
#include "views/palette_settings/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace palette_settings_impl {
namespace Msg {

namespace {
// German, English, Spanish, French, Hungarian, Romanian, Russian, Turkish, Ukrainian, Chinese.
Tr paletteSettingsTr(const char* de, const char* en, const char* es, const char* fr, const char* hu, const char* ro,
                     const char* ru, const char* tr, const char* uk, const char* zh) {
  // Texts and languages are matched by position alone. All ten parameters have the same type, so
  // two swapped arguments still compile and show up only as a wrong text in two languages. The
  // literals are read as UTF-8, so the source must be stored and compiled in that encoding or the
  // accented, Cyrillic and Chinese texts come out garbled.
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

// The text is the word for palette, although the function is named appearance.
const QString& appearance() {
  static const Tr tr = paletteSettingsTr("Palette", "Palette", "Paleta", "Palette", "Paletta", "Paletă", "Палитра",
                                         "Palet", "Палітра", "调色板");
  return tr.text();
}

const QString& display_mode() {
  static const Tr tr = paletteSettingsTr("Anzeigemodus", "Display Mode", "Modo de visualización", "Mode d'affichage",
                                         "Megjelenítési mód", "Mod de afișare", "Режим отображения", "Görüntüleme Modu",
                                         "Режим відображення", "显示模式");
  return tr.text();
}

const QString& light_mode() {
  static const Tr tr = paletteSettingsTr("Heller Modus", "Light mode", "Modo claro", "Mode clair", "Világos mód",
                                         "Mod luminos", "Светлый режим", "Açık mod", "Світлий режим", "浅色模式");
  return tr.text();
}

const QString& dark_mode() {
  static const Tr tr = paletteSettingsTr("Dunkler Modus", "Dark mode", "Modo oscuro", "Mode sombre", "Sötét mód",
                                         "Mod întunecat", "Тёмный режим", "Koyu mod", "Темний режим", "深色模式");
  return tr.text();
}

const QString& system_mode() {
  static const Tr tr = paletteSettingsTr(
      "Systemeinstellung verwenden", "Use system setting", "Usar la configuración del sistema",
      "Utiliser le réglage du système", "Rendszerbeállítás használata", "Folosește setarea sistemului",
      "Использовать настройку системы", "Sistem ayarını kullan", "Використовувати налаштування системи", "使用系统设置");
  return tr.text();
}

// Written out in full for each language and not put together from light_mode(), because the words
// change inside the phrase: German "Heller Modus" becomes "des hellen Modus", and English
// capitalizes "Mode" only here.
const QString& light_mode_settings() {
  static const Tr tr = paletteSettingsTr(
      "Einstellungen des hellen Modus", "Light Mode Settings", "Ajustes del modo claro", "Réglages du mode clair",
      "Világos mód beállításai", "Setări mod luminos", "Настройки светлого режима", "Açık Mod Ayarları",
      "Налаштування світлого режиму", "浅色模式设置");
  return tr.text();
}

// Must be kept in step with dark_mode() by hand, as neither text is derived from the other.
const QString& dark_mode_settings() {
  static const Tr tr = paletteSettingsTr(
      "Einstellungen des dunklen Modus", "Dark Mode Settings", "Ajustes del modo oscuro", "Réglages du mode sombre",
      "Sötét mód beállításai", "Setări mod întunecat", "Настройки тёмного режима", "Koyu Mod Ayarları",
      "Налаштування темного режиму", "深色模式设置");
  return tr.text();
}

// The colon is part of the translation here and in saturation() and lightness(), so a caller must
// not append one: French puts a space before it and Chinese uses the full-width sign.
const QString& tint_color() {
  static const Tr tr = paletteSettingsTr("Tönung:", "Tint color:", "Color de tinte:", "Teinte :", "Árnyalat:",
                                         "Culoare de nuanță:", "Оттенок:", "Renk tonu:", "Відтінок:", "色调：");
  return tr.text();
}

const QString& saturation() {
  static const Tr tr = paletteSettingsTr("Sättigung:", "Saturation:", "Saturación:", "Saturation :", "Telítettség:",
                                         "Saturație:", "Насыщенность:", "Doygunluk:", "Насиченість:", "饱和度：");
  return tr.text();
}

const QString& lightness() {
  static const Tr tr = paletteSettingsTr("Helligkeit:", "Lightness:", "Luminosidad:", "Luminosité :", "Világosság:",
                                         "Luminozitate:", "Яркость:", "Açıklık:", "Яскравість:", "亮度：");
  return tr.text();
}

// Has no colon, unlike the three texts before it.
const QString& default_color() {
  static const Tr tr = paletteSettingsTr("Standardfarbe", "Default color", "Color predeterminado",
                                         "Couleur par défaut", "Alapértelmezett szín", "Culoare implicită",
                                         "Цвет по умолчанию", "Varsayılan renk", "Колір за замовчуванням", "默认颜色");
  return tr.text();
}

}  // namespace Msg
}  // namespace palette_settings_impl
