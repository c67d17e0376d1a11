#pragma once
// The substitute picture of rooms and of users without a picture: up to three initials of the
// name on a round tag whose colour follows from the name, so a name always gets the same colour.
// Safe on any thread; pictures without a photo are kept in a bounded cache shared by all.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class PlaceholderDrawer {
 public:
  PlaceholderDrawer() = delete;

  // The tag centred on a transparent image of the size in pixels; a picture, when given, fills
  // the tag under the initials. Null (logged) for a negative size.
  static QImage draw(const QString& name, const QSize& imageSize, const QImage& picture);
  // The capitals and digits of the name when there are three, else the first characters of its
  // words; at most three, punctuation and symbols left out.
  static QString abbreviated(const QString& name);
  static QColor tagBgColor(const QString& name);
};
