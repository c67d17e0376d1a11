#pragma once
// One frame of scalable video coding from the older camera streamer: one layer per encoded
// resolution, in the encoder's order.
#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include "model_types/SvcVideoFrameLayer.h"

class SvcVideoFrame {
 public:
  // The null frame: no layers, original size -1 x -1.
  SvcVideoFrame() = default;
  SvcVideoFrame(qint32 sequenceNumber, bool isKeyFrame, const QList<SvcVideoFrameLayer>& layers,
                const QSize& originalSize);

  bool isNull() const { return m_isNull; }
  qint32 sequenceNumber() const { return m_sequenceNumber; }
  bool isKeyFrame() const { return m_isKeyFrame; }
  const QList<SvcVideoFrameLayer>& layers() const { return m_layers; }
  // The picture's size before encoding.
  const QSize& originalSize() const { return m_originalSize; }

  // The number of layers, not the layers; no null flag.
  QString toString() const;

 private:
  bool m_isNull = true;
  qint32 m_sequenceNumber = 0;
  bool m_isKeyFrame = false;
  QList<SvcVideoFrameLayer> m_layers;
  QSize m_originalSize{-1, -1};
};
