#pragma once
// One encoded screen picture as it travels to the viewers: the encoded frame and what a viewer
// needs to show it as the sharer sees it (ratio, dpi, captured area, mouse cursor).
#include <QByteArray>
#include <QPoint>
#include <QRect>

class ArgList;
class EncodedVideoFrame;

namespace screen_sharer_impl {

// The screen metadata that rides in the user data of pictures and encoded frames.
struct ScreenMetadata {
  double devicePixelRatio = 1.0;
  int dpi = 96;
  QRect rect;
  QPoint cursorPos;

  QByteArray toByteArray() const;
  // False when the bytes do not read or name values no screen has (a viewer sizes its widget
  // from them); then *metadata is left alone.
  static bool fromByteArray(const QByteArray& bytes, ScreenMetadata* metadata);
};

class EncodedScreenFrame {
 public:
  EncodedScreenFrame() = default;
  EncodedScreenFrame(quint32 sequenceNumber, const QByteArray& encodedVideoFrameData, double devicePixelRatio, int dpi,
                     const QRect& rect, const QPoint& cursorPos);

  quint32 sequenceNumber() const { return m_sequenceNumber; }
  const QByteArray& encodedVideoFrameData() const { return m_encodedVideoFrameData; }
  double devicePixelRatio() const { return m_devicePixelRatio; }
  int dpi() const { return m_dpi; }
  const QRect& rect() const { return m_rect; }
  const QPoint& cursorPos() const { return m_cursorPos; }

  ArgList toArgs() const;
  static EncodedScreenFrame fromArgs(const ArgList& args);
  EncodedVideoFrame toEncodedVideoFrame() const;
  static EncodedScreenFrame fromEncodedVideoFrame(const EncodedVideoFrame& frame);

 private:
  quint32 m_sequenceNumber = 0;
  QByteArray m_encodedVideoFrameData;
  double m_devicePixelRatio = 1.0;
  int m_dpi = 96;
  QRect m_rect;
  QPoint m_cursorPos;
};

}  // namespace screen_sharer_impl
