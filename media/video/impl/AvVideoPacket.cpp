#include "media/video/AvVideoPacket.h"

#include <QDebug>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

namespace av_media_kit {

VideoPacketExtraData VideoPacketExtraData::fromFFmpegSideData(int sideDataType, const QByteArray& bytes) {
  ArgList payload;
  payload.appendInt32(sideDataType);
  payload.appendByteArray(bytes);
  return VideoPacketExtraData(Type::FFMPEGExtraData, payload.data());
}

bool VideoPacketExtraData::toFFmpegSideData(int* sideDataType, QByteArray* bytes) const {
  if (m_isNull || m_type != Type::FFMPEGExtraData) return false;
  ArgReader reader(m_data);
  const int type = reader.nextInt32();
  const QByteArray data = reader.nextByteArray();
  if (reader.hasError()) return false;
  *sideDataType = type;
  *bytes = data;
  return true;
}

QByteArray VideoPacketExtraData::toByteArray() const {
  if (m_isNull) return QByteArray();
  ArgList args;
  args.appendUInt8(static_cast<unsigned char>(m_type));
  args.appendByteArray(m_data);
  return args.data();
}

bool VideoPacketExtraData::fromByteArray(const QByteArray& bytes, VideoPacketExtraData* out) {
  ArgReader reader(bytes);
  const unsigned char type = reader.nextUInt8();
  const QByteArray data = reader.nextByteArray();
  if (reader.hasError()) {
    qWarning() << "Error deserialising VideoPacketExtraData";
    return false;
  }
  if (type != static_cast<unsigned char>(Type::FFMPEGExtraData)) {
    qWarning().noquote() << "Error deserialising VideoPacketExtraData, invalid VideoPacketExtraData::Type: " +
                                QString::number(type);
    return false;
  }
  *out = VideoPacketExtraData(Type::FFMPEGExtraData, data);
  return true;
}

QByteArray VideoPacketExtraDataList::toByteArray() const {
  if (isEmpty()) return QByteArray();
  ArgList args;
  for (const VideoPacketExtraData& entry : *this) args.appendByteArray(entry.toByteArray());
  return args.data();
}

bool VideoPacketExtraDataList::fromByteArray(const QByteArray& bytes, VideoPacketExtraDataList* out) {
  ArgReader reader(bytes);
  VideoPacketExtraDataList list;
  while (reader.hasNext()) {
    // An element of another type reads as no bytes, which the entry refuses with its own warning.
    const QByteArray entryBytes = reader.nextByteArray();
    VideoPacketExtraData entry;
    if (!VideoPacketExtraData::fromByteArray(entryBytes, &entry)) return false;
    list.append(entry);
  }
  if (reader.hasError()) {
    qWarning() << "Error deserializing VideoPacketExtraDataList";
    return false;
  }
  *out = list;
  return true;
}

}  // namespace av_media_kit
