#pragma once
// Draws a room's intercom summary into a cached image: four glyphs (listen, talk, watch, stream),
// faint when nobody uses that direction, tinted when my user does, with a count tag when anyone
// does. changed() asks the holder to paint again.
#include <QImage>
#include <QObject>
#include <QSize>

#include "look/DpiInfo.h"
#include "look/HslFilter.h"
#include "look/SvgIcon.h"

class Model;
class QPainter;

namespace intercom_view_kit_impl {

class RoomIntercomSummaryIndicator : public QObject {
  Q_OBJECT

 public:
  struct DrawContext {
    QPainter* painter = nullptr;
    DpiInfo dpiInfo;
    QSize imageSize;
    int iconSize = 0;
    SvgIcon icon;
    bool mine = false;
    HslFilter tint;
    int count = 0;
  };

  RoomIntercomSummaryIndicator(qint64 roomId, Model* model, QObject* parent);

  int indicatorSizeInDip() const { return m_indicatorSizeInDip; }
  void setIndicatorSizeInDip(int size);
  bool isVerticalCentringEnabled() const { return m_isVerticalCentringEnabled; }
  void setVerticalCentringEnabled(bool enabled);

  QSize minimumSize(const DpiInfo& dpiInfo) const;
  void render(QPainter* painter);
  void refresh();
  // The last image drawn; null after a change until the next render.
  const QImage& cachedImage() const { return m_cachedImage; }

 signals:
  void changed();

 private:
  void makeImage(DrawContext* context);
  void drawIcon(DrawContext* context) const;
  void drawCountTag(DrawContext* context) const;

  qint64 m_roomId;
  Model* m_model;
  int m_indicatorSizeInDip = 16;
  bool m_isVerticalCentringEnabled = false;
  QImage m_cachedImage;
};

}  // namespace intercom_view_kit_impl
