#pragma once
// How a history pane fills its background: a colour, a gradient or an image.
#include <QColor>
#include <QGradient>
#include <QImage>

namespace text_message_pane {

struct TextMessagePaneStyle {
  enum Kind { Color = 0, Gradient = 1, Image = 2 };
  enum ImagePlacement { TopLeft = 0, Tiled = 1, Stretched = 2, Covering = 3 };

  int kind = Color;
  // For Image.
  int imagePlacement = TopLeft;
  // For Color; invalid means background level 1 of the palette.
  QColor color;
  QGradient gradient;
  QImage image;
};

}  // namespace text_message_pane
