/*
 * Converts a screen picture and its metadata between two forms: an encoded video frame with the
 * metadata packed into its user data, and an argument list with the same values as separate
 * fields. Each writer has a reader that takes the fields back in the same order, so a change to
 * one side must be made to the other. Metadata read from user data must pass a range check; where
 * it fails, fallback values are used.
 */
#include "views/screen_sharer/impl/EncodedScreenFrame.h"

#include <QDebug>

#include <cmath>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "look/DpiInfo.h"
#include "media/video/EncodedVideoFrame.h"

namespace screen_sharer_impl {

namespace {

// Beyond any real screen; a viewer would divide by a zero dpi or allocate for a vast area.
constexpr double MaxDevicePixelRatio = 8.0;
constexpr int MaxDpi = 2000;
constexpr int MaxSide = 32767;

// Sizes are bounded but positions are not: a screen left of the primary one has a negative origin,
// and a cursor of (-1, -1) serves as a fallback below. Ratio 1.5, dpi 144 and 1920x1080 pass; dpi
// 0 or an empty rectangle fails.
bool isPlausible(const ScreenMetadata& metadata) {
  return std::isfinite(metadata.devicePixelRatio) && metadata.devicePixelRatio >= 1.0 &&
         metadata.devicePixelRatio <= MaxDevicePixelRatio && metadata.dpi > 0 && metadata.dpi <= MaxDpi &&
         metadata.rect.width() > 0 && metadata.rect.height() > 0 && metadata.rect.width() <= MaxSide &&
         metadata.rect.height() <= MaxSide;
}

}  // namespace

QByteArray ScreenMetadata::toByteArray() const {
  ArgList args;
  args.appendDouble(devicePixelRatio);
  args.appendInt32(dpi);
  args.appendRect(rect);
  args.appendPoint(cursorPos);
  return args.data();
}

// Fills a local first, so bytes that end early cannot leave *metadata half written;
// fromEncodedVideoFrame relies on that for its fallbacks.
bool ScreenMetadata::fromByteArray(const QByteArray& bytes, ScreenMetadata* metadata) {
  ArgReader reader(bytes);
  ScreenMetadata read;
  read.devicePixelRatio = reader.nextDouble();
  read.dpi = reader.nextInt32();
  read.rect = reader.nextRect();
  read.cursorPos = reader.nextPoint();
  if (reader.hasError() || !isPlausible(read)) {
    return false;
  }
  *metadata = read;
  return true;
}

EncodedScreenFrame::EncodedScreenFrame(quint32 sequenceNumber, const QByteArray& encodedVideoFrameData, double devicePixelRatio,
                                       int dpi, const QRect& rect, const QPoint& cursorPos)
    : m_sequenceNumber(sequenceNumber),
      m_encodedVideoFrameData(encodedVideoFrameData),
      m_devicePixelRatio(devicePixelRatio),
      m_dpi(dpi),
      m_rect(rect),
      m_cursorPos(cursorPos) {}

ArgList EncodedScreenFrame::toArgs() const {
  ArgList args;
  args.appendUInt32(m_sequenceNumber);
  args.appendByteArray(m_encodedVideoFrameData);
  args.appendDouble(m_devicePixelRatio);
  args.appendInt32(m_dpi);
  args.appendRect(m_rect);
  args.appendPoint(m_cursorPos);
  return args;
}

// Ranges are not checked here but when ScreenMetadata::fromByteArray reads the user data that
// toEncodedVideoFrame writes. A reading error gives a default frame with sequence number 0 and no
// data.
EncodedScreenFrame EncodedScreenFrame::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const quint32 sequenceNumber = reader.nextUInt32();
  const QByteArray data = reader.nextByteArray();
  const double devicePixelRatio = reader.nextDouble();
  const int dpi = reader.nextInt32();
  const QRect rect = reader.nextRect();
  const QPoint cursorPos = reader.nextPoint();
  if (reader.hasError()) {
    qCritical().noquote() << "Bad serialized EncodedScreenFrame:" << reader.errorText();
    return {};
  }
  return EncodedScreenFrame(sequenceNumber, data, devicePixelRatio, dpi, rect, cursorPos);
}

EncodedVideoFrame EncodedScreenFrame::toEncodedVideoFrame() const {
  EncodedVideoFrame frame = EncodedVideoFrame::fromByteArray(m_encodedVideoFrameData);
  frame.setUserData(ScreenMetadata{m_devicePixelRatio, m_dpi, m_rect, m_cursorPos}.toByteArray());
  return frame;
}

EncodedScreenFrame EncodedScreenFrame::fromEncodedVideoFrame(const EncodedVideoFrame& frame) {
  ScreenMetadata metadata{1.0, DpiInfo::NormalDpi, QRect(QPoint(0, 0), frame.originalFrameSize()), QPoint(-1, -1)};
  // The result can be ignored: on failure the values set above stay, which describe the whole
  // frame at ratio 1.0 from the origin.
  ScreenMetadata::fromByteArray(frame.userData(), &metadata);
  return EncodedScreenFrame(frame.sequenceNumber(), frame.toByteArray(), metadata.devicePixelRatio, metadata.dpi, metadata.rect,
                            metadata.cursorPos);
}

}  // namespace screen_sharer_impl
