#pragma once
// One encoded layer of a scalable video frame.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QtGlobal>

class SvcVideoFrameLayer {
 public:
  SvcVideoFrameLayer(const QSize& resolution, qint32 bitrate, const QByteArray& data)
      : m_resolution(resolution), m_bitrate(bitrate), m_data(data) {}

  const QSize& resolution() const { return m_resolution; }
  // As the encoder reports it.
  qint32 bitrate() const { return m_bitrate; }
  const QByteArray& data() const { return m_data; }

  // The data's size, never its contents.
  QString toString() const;

 private:
  QSize m_resolution;
  qint32 m_bitrate;
  QByteArray m_data;
};
