#pragma once
// A segmented level meter drawn into an image: equal segments lit in a ramp from green-cyan
// through yellow to red, the segment at the edge of the level lit in part.
#include <QColor>
#include <QImage>
#include <QSize>

class SignalLevelBarDrawer {
 public:
  SignalLevelBarDrawer() = default;

  double signalLevel() const { return m_signalLevel; }
  // 0 (silent) to 1 (full); values outside are clamped when drawing.
  void setSignalLevel(double level) { m_signalLevel = level; }
  QSize imageSize() const { return m_imageSize; }
  void setImageSize(const QSize& size) { m_imageSize = size; }
  // Horizontal: from left to right; vertical: from bottom to top.
  Qt::Orientation orientation() const { return m_orientation; }
  void setOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
  int numberOfSegments() const { return m_numberOfSegments; }
  void setNumberOfSegments(int count) { m_numberOfSegments = count; }
  double spacing() const { return m_spacing; }
  void setSpacing(double spacing) { m_spacing = spacing; }
  QColor fadeColor() const { return m_fadeColor; }
  void setFadeColor(const QColor& color) { m_fadeColor = color; }
  // The brighter ramp for dark backgrounds.
  bool isDarkTheme() const { return m_darkTheme; }
  void setDarkTheme(bool dark) { m_darkTheme = dark; }

  QColor fillColor(int segment) const;
  QImage draw() const;

 private:
  double m_signalLevel = 0.0;
  QSize m_imageSize{64, 16};
  Qt::Orientation m_orientation = Qt::Horizontal;
  int m_numberOfSegments = 10;
  double m_spacing = 2.0;
  QColor m_fadeColor{0x80, 0x80, 0x80, 64};
  bool m_darkTheme = false;
};
