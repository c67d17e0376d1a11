#pragma once
// What the tests of SafePicture share: a picture made here, and an SVG drawn by Qt's renderer as
// it is given.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

#include "support/PlainPictures.h"

namespace safe_picture_test_support {

// A PNG of one colour, with an alpha channel.
inline QByteArray pngOf(const QSize& size, const QColor& color) {
  return plain_pictures::pngOf(size, color, QImage::Format_ARGB32);
}

// On a transparent picture of the size.
inline QImage rendered(const QByteArray& svg, const QSize& size) {
  QSvgRenderer renderer(svg);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

// An ordinary complex drawing, as an illustration program writes one, of about `shapes` shapes
// in layers of groups: rectangles, circles, ellipses, lines, polylines and paths of curves, in
// the colours of a style sheet and two gradients, with a mark drawn again through <use> and a
// few labels. 400 × 300.
inline QByteArray ordinaryIllustration(int shapes = 20000) {
  quint32 seed = 12345;
  const auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % quint32(range));
  };
  const auto number = [](int value) { return QByteArray::number(value); };
  QByteArray svg =
      "<?xml version='1.0' encoding='UTF-8'?>\n"
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='400' height='300'"
      " viewBox='0 0 400 300'>\n<defs>\n<style type='text/css'>";
  for (int i = 0; i < 30; ++i) {
    svg += ".c" + number(i) + "{fill:#" + QByteArray::number(0x203040 + i * 0x050607, 16) + ";stroke:#" +
           QByteArray::number(0x102030 + i * 0x030201, 16) + ";stroke-width:0.5}";
  }
  svg += "</style>\n"
         "<linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#9cf'/>"
         "<stop offset='0.6' stop-color='#fff'/><stop offset='1' stop-color='#cdb'/></linearGradient>\n"
         "<radialGradient id='sun' cx='0.5' cy='0.5' r='0.5'><stop offset='0' stop-color='#ff0'/>"
         "<stop offset='1' stop-color='#f80' stop-opacity='0'/></radialGradient>\n"
         "<g id='mark'><circle r='2' fill='#333'/><rect x='-1' y='-1' width='2' height='2' fill='#eee'/></g>\n"
         "</defs>\n<rect width='400' height='300' fill='url(#sky)'/>\n"
         "<circle cx='330' cy='60' r='40' fill='url(#sun)'/>\n";
  const int layers = 20;
  for (int layer = 0; layer < layers; ++layer) {
    svg += "<g id='layer" + number(layer) + "' transform='translate(" + number(next(20) - 10) + " " +
           number(next(20) - 10) + ")' opacity='0.9'>\n";
    for (int i = 0; i < shapes / layers; ++i) {
      const int x = next(400), y = next(300);
      const QByteArray colour = " class='c" + number(next(30)) + "'";
      switch (i % 7) {
        case 0:
          svg += "<rect x='" + number(x) + "' y='" + number(y) + "' width='" + number(1 + next(8)) + "' height='" +
                 number(1 + next(8)) + "'" + colour + "/>";
          break;
        case 1:
          svg += "<circle cx='" + number(x) + "' cy='" + number(y) + "' r='" + number(1 + next(4)) + "'" + colour + "/>";
          break;
        case 2:
          svg += "<ellipse cx='" + number(x) + "' cy='" + number(y) + "' rx='" + number(1 + next(6)) + "' ry='" +
                 number(1 + next(3)) + "'" + colour + "/>";
          break;
        case 3:
          svg += "<line x1='" + number(x) + "' y1='" + number(y) + "' x2='" + number(x + next(20) - 10) + "' y2='" +
                 number(y + next(20) - 10) + "' stroke='#456'/>";
          break;
        case 4:
          svg += "<polyline fill='none' stroke='#654' points='" + number(x) + "," + number(y);
          for (int p = 0; p < 6; ++p) svg += " " + number(x + next(16) - 8) + "," + number(y + next(16) - 8);
          svg += "'/>";
          break;
        case 5:
          svg += "<path" + colour + " d='M" + number(x) + " " + number(y);
          for (int c = 0; c < 3; ++c) {
            svg += " c" + number(next(10) - 5) + " " + number(next(10) - 5) + " " + number(next(10) - 5) + " " +
                   number(next(10) - 5) + " " + number(next(10) - 5) + " " + number(next(10) - 5);
          }
          svg += "z'/>";
          break;
        default:
          svg += "<use xlink:href='#mark' x='" + number(x) + "' y='" + number(y) + "'/>";
          break;
      }
      svg += "\n";
    }
    svg += "<text x='" + number(next(300)) + "' y='" + number(20 + next(260)) +
           "' font-family='DejaVu Sans' font-size='9' fill='#222'>Layer " + number(layer) + " of the map</text>\n";
    svg += "</g>\n";
  }
  return svg + "</svg>\n";
}

// Shapes that fill a canvas of 2048 × 2048 as an illustration's backgrounds do: a gradient, a
// translucent disc, a triangle, a turned square and a wide border.
inline QByteArray canvasFillingShapes() {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='2048' height='2048'>"
         "<defs><linearGradient id='sky' x2='0' y2='1'><stop offset='0' stop-color='#9cf'/>"
         "<stop offset='1' stop-color='#fff'/></linearGradient></defs>"
         "<rect width='2048' height='2048' fill='url(#sky)'/>"
         "<circle cx='1024' cy='1024' r='1024' fill='#fc0' fill-opacity='0.5'/>"
         "<path d='M0 2048L1024 0L2048 2048Z' fill='#363' opacity='0.7'/>"
         "<rect x='300' y='300' width='1448' height='1448' transform='rotate(45 1024 1024)' fill='#c33'/>"
         "<rect x='20' y='20' width='2008' height='2008' fill='none' stroke='#222' stroke-width='40'/></svg>";
}

}  // namespace safe_picture_test_support
