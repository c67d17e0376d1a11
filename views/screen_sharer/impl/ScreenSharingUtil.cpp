/*
 * Carries a captured picture through the video types and back. What the video frame has no field
 * for (pixel ratio, dpi, rectangle, cursor position) travels as serialized metadata in its user
 * data. Encoded frames take a separate path to bytes through an argument list.
 */
#include "views/screen_sharer/impl/ScreenSharingUtil.h"

#include <QDebug>

#include "core/serialization/ArgList.h"
#include "look/DpiInfo.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "views/screen_capture/ScreenCaptureFrame.h"
#include "views/screen_sharer/impl/EncodedScreenFrame.h"

namespace screen_sharer_impl {

VideoFrame ScreenSharingUtil::toVideoFrame(const ScreenCaptureFrame& frame) {
  const ScreenMetadata metadata{frame.image.devicePixelRatio(), frame.dpi, frame.rect, frame.cursorPos};
  return VideoFrame(frame.frameNumber, frame.image, metadata.toByteArray());
}

ScreenCaptureFrame ScreenSharingUtil::fromVideoFrame(const VideoFrame& frame) {
  ScreenMetadata metadata;
  // Without readable metadata the picture is still usable: it gets normal dpi, its own rectangle
  // and a cursor at (-1, -1), outside the picture.
  if (!ScreenMetadata::fromByteArray(frame.userData(), &metadata)) {
    return ScreenCaptureFrame(frame.sequenceNumber(), frame.frameImage(), DpiInfo::NormalDpi, frame.frameImage().rect(), QPoint(-1, -1));
  }
  QImage image = frame.frameImage();
  // Changes this copy only; the image held by the video frame keeps its ratio.
  image.setDevicePixelRatio(metadata.devicePixelRatio);
  return ScreenCaptureFrame(frame.sequenceNumber(), image, metadata.dpi, metadata.rect, metadata.cursorPos);
}

QByteArray ScreenSharingUtil::serializeEncodedScreenVideoFrame(const EncodedVideoFrame& frame) {
  return EncodedScreenFrame::fromEncodedVideoFrame(frame).toArgs().data();
}

EncodedVideoFrame ScreenSharingUtil::deserializeEncodedScreenVideoFrame(const QByteArray& bytes) {
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args)) {
    qCritical() << "Bad serialized encoded screen video frame:" << args.toString();
    // Bytes that do not parse give a default-constructed frame, so callers need to expect one.
    return {};
  }
  return EncodedScreenFrame::fromArgs(args).toEncodedVideoFrame();
}

}  // namespace screen_sharer_impl
