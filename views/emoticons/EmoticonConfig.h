#pragma once
// Where the pictures of emoticons come from: the set's SVG pictures, or glyphs of the colour
// emoji font. Process-wide and not stored; the start-up chooses the font once. GUI thread.
#include <QObject>

class EmoticonConfig : public QObject {
  Q_OBJECT

 public:
  enum EmoticonsSource : qint32 {
    Svg = 0,
    EmojiFont = 1,
  };
  Q_ENUM(EmoticonsSource)

  static EmoticonConfig* instance();

  EmoticonsSource emoticonsSource() const { return m_emoticonsSource; }
  // Emits only on a change.
  void setEmoticonsSource(const EmoticonsSource& source);

 signals:
  void emoticonsSourceChanged();

 private:
  EmoticonConfig() = default;

  EmoticonsSource m_emoticonsSource = Svg;
};
