#pragma once
// One encoded video packet of the camera streamer, with its coding and timing.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include "model_types/VideoCodingFormat.h"

class QueldaVideoFrame {
 public:
  // The null frame: no data, stream index and time stamps -1, time base -1/-1.
  QueldaVideoFrame() = default;
  QueldaVideoFrame(VideoCodingFormat videoCodingFormat, const QByteArray& encodedData, qint32 streamIndex,
                   bool isKeyFrame, qint64 duration, qint64 presentationTimestamp, qint64 decompressionTimestamp,
                   const QSize& timestampsTimeBase, const QByteArray& auxiliaryData);

  bool isNull() const { return m_isNull; }
  VideoCodingFormat videoCodingFormat() const { return m_videoCodingFormat; }
  const QByteArray& encodedData() const { return m_encodedData; }
  qint32 streamIndex() const { return m_streamIndex; }
  bool isKeyFrame() const { return m_isKeyFrame; }
  // Duration and time stamps in units of the time base.
  qint64 duration() const { return m_duration; }
  qint64 presentationTimestamp() const { return m_presentationTimestamp; }
  qint64 decompressionTimestamp() const { return m_decompressionTimestamp; }
  // The time base as a fraction: width the numerator, height the denominator.
  const QSize& timestampsTimeBase() const { return m_timestampsTimeBase; }
  // The packet's side data in the video subsystem's serialised form; opaque here.
  const QByteArray& auxiliaryData() const { return m_auxiliaryData; }

  // The sizes of the byte arrays, never their contents; no null flag.
  QString toString() const;

 private:
  bool m_isNull = true;
  VideoCodingFormat m_videoCodingFormat = VideoCodingFormat::Undefined;
  QByteArray m_encodedData;
  qint32 m_streamIndex = -1;
  bool m_isKeyFrame = false;
  qint64 m_duration = 0;
  qint64 m_presentationTimestamp = -1;
  qint64 m_decompressionTimestamp = -1;
  QSize m_timestampsTimeBase{-1, -1};
  QByteArray m_auxiliaryData;
};
