#pragma once
// One SVG icon painted at the contents rectangle, sized in dips, tinted in one colour (the
// palette's text colour of a contrast level, or a given colour) and greyed out when disabled.
// The rendered picture is kept until a setting, the palette, the size or the enabled state
// changes.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QWidget>

#include "look/SvgIcon.h"

class SvgIconWidget : public QWidget {
 public:
  explicit SvgIconWidget(QWidget* parent = nullptr);
  explicit SvgIconWidget(const SvgIcon& icon, QWidget* parent = nullptr);
  ~SvgIconWidget() override;

  const SvgIcon& svgIcon() const { return m_icon; }
  void setSvgIcon(const SvgIcon& icon);
  int contrastLevel() const { return m_contrastLevel; }
  void setContrastLevel(int level);
  // An invalid colour: the palette's text colour of the contrast level.
  const QColor& color() const { return m_color; }
  void setColor(const QColor& color);
  bool isMonochrome() const { return m_isMonochrome; }
  void setMonochrome(bool monochrome);
  Qt::AspectRatioMode iconAspectRatioMode() const { return m_aspectRatioMode; }
  void setIconAspectRatioMode(Qt::AspectRatioMode mode);
  QSize sizeHintInDip() const { return m_sizeHintInDip; }
  void setSizeHintInDip(const QSize& size);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  QImage renderImage() const;

  SvgIcon m_icon;
  QSize m_sizeHintInDip = QSize(16, 16);
  QColor m_color;
  int m_contrastLevel = 0;
  Qt::AspectRatioMode m_aspectRatioMode = Qt::IgnoreAspectRatio;
  bool m_isMonochrome = true;
  QImage m_cachedImage;
};
