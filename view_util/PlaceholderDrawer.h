#pragma once
// The substitute picture of rooms and of users without a picture: up to three initials of the
// name on a round tag whose colour follows from the name, so a name always gets the same colour.
// Safe on any thread; pictures without a photo are kept in a bounded cache shared by all.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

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

  // What a substitute picture without a photo follows from alone: equal keys give equal pixels.
  struct PictureKey {
    // Each drawing kept in the store has its own, so that two never stand for each other.
    enum class Drawing { Initials, UserSilhouette };
    Drawing drawing;
    QString text;
    QRgb bgColor;
    QSize size;
    QFont font;

    bool operator==(const PictureKey& other) const;
    friend size_t qHash(const PictureKey& key, size_t seed);
  };
  // The picture kept for the key, else the one drawPicture() makes, kept for the next ask. One
  // store for every drawing, bounded by the bytes of its pixels; safe on any thread.
  static QImage keptPicture(const PictureKey& key, const std::function<QImage()>& drawPicture);
};
