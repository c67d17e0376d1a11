#pragma once
// Registers the application's own TrueType fonts (the "fonts" folder of the resources) before the
// typography chooses its fonts.
#include <QString>

class CustomFontsLoader {
 public:
  CustomFontsLoader() = delete;

  // The resources' "fonts" folder, else the development tree's "third_party/fonts", else empty.
  static QString customFontsDir();
  static void loadCustomFontsFromDisk();
  // Every "*.ttf" file of the folder (plain files, no links); an empty path loads nothing.
  static void loadFontsFrom(const QString& dirPath);
};
