/*
 * Flattens a frame into an argument list and rebuilds it, for use as one nested byte array by
 * SvcVideoFrameEvent. The layer count written ahead of the layers tells the reader where they end
 * and the original size begins, so both methods must keep the same element order.
 */
#include "protocol/impl/SvcVideoFrameSerializer.h"

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/SvcVideoFrame.h"

namespace protocol_impl {

QByteArray SvcVideoFrameSerializer::toByteArray(const SvcVideoFrame& frame) {
  if (frame.isNull()) {
    // Empty bytes cannot be mistaken for a real frame, since a non-null one writes at least a
    // sequence number, flag, count and size.
    return QByteArray();
  }
  ArgList args;
  args.appendInt32(frame.sequenceNumber());
  args.appendBool(frame.isKeyFrame());
  args.appendInt32(static_cast<int>(frame.layers().size()));
  for (const SvcVideoFrameLayer& layer : frame.layers()) {
    args.appendSize(layer.resolution());
    args.appendInt32(layer.bitrate());
    args.appendByteArray(layer.data());
  }
  args.appendSize(frame.originalSize());
  return args.data();
}

bool SvcVideoFrameSerializer::fromByteArray(const QByteArray& bytes, SvcVideoFrame* frame) {
  if (bytes.isEmpty()) {
    *frame = SvcVideoFrame();
    return true;
  }
  ArgReader reader(bytes);
  const int sequenceNumber = reader.nextInt32();
  const bool isKeyFrame = reader.nextBool();
  const int layerCount = reader.nextInt32();
  // The count comes from the peer: layers are appended only as they are actually read, so a
  // huge count costs nothing beyond the bytes present.
  QList<SvcVideoFrameLayer> layers;
  // The error test ends the loop early. With a count of 3 but two layers, the third pass takes the
  // original size as a resolution, finds no bit rate and appends nothing; the loop stops and the
  // function returns false.
  for (int i = 0; i < layerCount && !reader.hasError(); ++i) {
    const QSize resolution = reader.nextSize();
    const int bitrate = reader.nextInt32();
    const QByteArray data = reader.nextByteArray();
    if (!reader.hasError()) {
      layers.append(SvcVideoFrameLayer(resolution, bitrate, data));
    }
  }
  const QSize originalSize = reader.nextSize();
  if (reader.hasError()) {
    return false;
  }
  *frame = SvcVideoFrame(sequenceNumber, isKeyFrame, layers, originalSize);
  return true;
}

}  // namespace protocol_impl
