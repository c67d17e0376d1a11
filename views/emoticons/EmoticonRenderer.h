#pragma once
// The one maker of emoticon pictures: from the emoticon's SVG or as a glyph of the colour emoji
// font, as the emoticon source says, each (emoticon, size) drawn once and cached. GUI thread.
#include <QImage>
#include <QObject>

class Emoticon;

class EmoticonRenderer : public QObject {
  Q_OBJECT

 public:
  static EmoticonRenderer* instance();

  // A picture `size` device pixels high; null when none can be made. The caller sets the device
  // pixel ratio it needs.
  virtual QImage render(const Emoticon* emoticon, int size) = 0;

 protected:
  EmoticonRenderer() = default;
};
