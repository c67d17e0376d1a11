#include "protocol/EnvelopeSize.h"

#include "protocol/NetworkMessageType.h"
#include "protocol/impl/CompressedArgs.h"

#include "core/serialization/ByteArrayReader.h"

qsizetype uncompressedEnvelopeSize(const QByteArray& envelope) {
  ByteArrayReader reader(&envelope);
  unsigned short first = 0;
  unsigned short type = 0;
  if (!reader.readUInt16(&first) || first != NetworkMessageType::NetworkMessageWithCompressedArgsDataMark ||
      !reader.readUInt16(&type)) {
    return envelope.size();
  }
  // The mark and the type stay as they are; only the arguments inflate.
  const qsizetype headerSize = 2 * qsizetype(sizeof(quint16));
  const qsizetype declared = protocol_impl::declaredUncompressedSize(envelope.mid(headerSize, 4));
  return declared < 0 ? envelope.size() : headerSize + declared;
}
