/*
 * Adds PrintTo overloads that GoogleTest finds by argument-dependent lookup, which is why they
 * stand in the global namespace, like the Qt types they take.
 */
#pragma once
// Readable Qt values in the failure messages of GUI tests.
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>

#include "QtPrinters.h"

inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{';
  // The separator comes before each element but the first: a and b print as {"a", "b"}, an empty
  // list as {}.
  for (qsizetype i = 0; i < list.size(); ++i) *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
  *os << '}';
}

// Alpha comes first: red at alpha 128 prints as #80ff0000.
inline void PrintTo(const QColor& color, std::ostream* os) {
  *os << (color.isValid() ? color.name(QColor::HexArgb).toStdString() : std::string("invalid"));
}

inline void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << 'x' << size.height(); }

inline void PrintTo(const QSizeF& size, std::ostream* os) { *os << size.width() << 'x' << size.height(); }

inline void PrintTo(const QPoint& point, std::ostream* os) { *os << '(' << point.x() << ", " << point.y() << ')'; }

// The corner, then the size: QRect(1, 2, 30, 40) prints as (1, 2 30x40).
inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}

inline void PrintTo(const QLineF& line, std::ostream* os) {
  *os << '(' << line.x1() << ", " << line.y1() << ")-(" << line.x2() << ", " << line.y2() << ')';
}

// The size is in the image's own pixels, not divided by the ratio.
inline void PrintTo(const QImage& image, std::ostream* os) {
  *os << "QImage " << image.width() << 'x' << image.height() << " ratio " << image.devicePixelRatio();
}
