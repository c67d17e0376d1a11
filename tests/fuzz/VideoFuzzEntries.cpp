/*
 * Checks two video byte-form readers by a round trip: input a reader refuses passes, and what it
 * accepts must compare equal after being written and read again.
 */
#include "VideoFuzzEntries.h"

#include "media/video/AvVideoPacket.h"
#include "media/video/EncodedVideoFrame.h"

namespace video_fuzz {

QString checkEncodedVideoFrameInput(const QByteArray& input) {
  const EncodedVideoFrame frame = EncodedVideoFrame::fromByteArray(input);
  // A null frame means the bytes were refused, which is no failure.
  if (frame.isNull()) return QString();
  (void)frame.toString();
  (void)frame.isValid();
  const EncodedVideoFrame again = EncodedVideoFrame::fromByteArray(frame.toByteArray());
  if (!(again == frame)) return QStringLiteral("a frame read back differently after writing");
  return QString();
}

QString checkVideoPacketExtraDataInput(const QByteArray& input) {
  av_media_kit::VideoPacketExtraDataList list;
  if (!av_media_kit::VideoPacketExtraDataList::fromByteArray(input, &list)) return QString();
  const QByteArray written = list.toByteArray();
  av_media_kit::VideoPacketExtraDataList again;
  if (!av_media_kit::VideoPacketExtraDataList::fromByteArray(written, &again))
    return QStringLiteral("a written list does not read");
  if (!(again == list)) return QStringLiteral("a list read back differently after writing");
  // The conversion results are dropped: these calls only run the code on entries that came from
  // arbitrary bytes, so that a crash in it shows.
  for (const av_media_kit::VideoPacketExtraData& entry : list) {
    int type = 0;
    QByteArray bytes;
    (void)entry.toFFmpegSideData(&type, &bytes);
  }
  return QString();
}

}  // namespace video_fuzz
