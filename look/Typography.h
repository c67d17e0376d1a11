#pragma once
// Which font a kind of text uses: the application's base font, the monospaced font, the fonts of
// text editors and body text, and the colour emoji font sized to sit in running text.
#include <QFont>
#include <QImage>
#include <QString>

class QPaintDevice;

class Typography {
 public:
  // Loads the custom fonts once, on first use.
  static Typography* global();

  // The colour emoji font family of this platform.
  static QString emojiFontFamily();
  // The emoji font at 14 points without hinting; the flag has no effect on this platform.
  static QFont createEmojiFont(bool unused = false);

  // The system's general font, sized in points.
  QFont basicApplicationFont() const;
  // The system's fixed-width font at the application font's point size.
  QFont monospacedFont() const;
  QFont textEditFont(const QPaintDevice* device = nullptr) const;
  QFont bodyFont(const QPaintDevice* device = nullptr) const;
  QFont emojiFont() const { return m_emojiFont; }
  // The emoji font sized so that its glyphs match the text font, drawing only from the colour font
  // (no fallback to other fonts); unset attributes come from the text font.
  static QFont emojiFont(const QFont& textFont);
  // The emoji text in a transparent side × side square, as large as fits, resting on the bottom
  // edge; null for a side of 1 or less. The fitted size is cached per side length. GUI thread.
  static QImage emojiFromEmojiFont(const QString& text, int side);
  // A start-up hook of another platform; does nothing here.
  static void setupFreeTypeFontEngineForWindows(int* argc, char*** argv);

 private:
  Typography();

  QFont m_emojiFont;
};
