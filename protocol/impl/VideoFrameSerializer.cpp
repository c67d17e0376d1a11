/*
 * Writes and reads the nine elements of a frame in one fixed order, which the two functions have
 * to keep alike. The writer uses ArgList, the reader ArgReader, and the caller's frame is replaced
 * only after a full read.
 */
#include "protocol/impl/VideoFrameSerializer.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/QueldaVideoFrame.h"

namespace protocol_impl {

QByteArray VideoFrameSerializer::toByteArray(const QueldaVideoFrame& frame) {
  if (frame.isNull()) {
    return QByteArray();
  }
  ArgList args;
  // The element holds 8 bits, so the values of the formats must lie within -128 to 127 to come
  // back unchanged.
  args.appendInt8(static_cast<signed char>(frame.videoCodingFormat().value()));
  args.appendByteArray(frame.encodedData());
  args.appendInt32(frame.streamIndex());
  args.appendBool(frame.isKeyFrame());
  args.appendInt64(frame.duration());
  args.appendInt64(frame.presentationTimestamp());
  args.appendInt64(frame.decompressionTimestamp());
  args.appendSize(frame.timestampsTimeBase());
  args.appendByteArray(frame.auxiliaryData());
  return args.data();
}

bool VideoFrameSerializer::fromByteArray(const QByteArray& bytes, QueldaVideoFrame* frame) {
  if (bytes.isEmpty()) {
    *frame = QueldaVideoFrame();
    return true;
  }
  ArgReader reader(bytes);
  // Each element is read into a local of its own because C++ leaves the order in which constructor
  // arguments are evaluated open; reads placed inside the call could take the elements out of
  // turn.
  const signed char format = reader.nextInt8();
  const QByteArray encodedData = reader.nextByteArray();
  const int streamIndex = reader.nextInt32();
  const bool isKeyFrame = reader.nextBool();
  const long long duration = reader.nextInt64();
  const long long presentationTimestamp = reader.nextInt64();
  const long long decompressionTimestamp = reader.nextInt64();
  const QSize timestampsTimeBase = reader.nextSize();
  const QByteArray auxiliaryData = reader.nextByteArray();
  if (reader.hasError()) {
    return false;
  }
  *frame = QueldaVideoFrame(VideoCodingFormat::fromInt(format), encodedData, streamIndex, isKeyFrame, duration,
                            presentationTimestamp, decompressionTimestamp, timestampsTimeBase, auxiliaryData);
  return true;
}

}  // namespace protocol_impl
