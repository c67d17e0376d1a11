/*
 * Turns one media file into a thumbnail for the server. The inner parser reads the file and
 * shrinks its picture through the callback given at construction; its finished signal then drives
 * both the sending and this object's own deletion. An engine event arriving in between can set the
 * attachment id to -1, which onMetadataReady() checks before it sends.
 */
#include "controller/impl/AttachmentFileMetadataParser.h"

#include "controller/MediaFileMetadataParser.h"
#include "controller/impl/ThumbnailMaker.h"
#include "core/safe_picture/ImageUtil.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model_types/ThumbnailPictureSize.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "protocol/SetAttachmentThumbnailRequest.h"

namespace controller_impl {

AttachmentFileMetadataParser::AttachmentFileMetadataParser(const QString& filePath, qint64 attachmentId,
                                                           Network* network, Engine* engine, QObject* parent)
    : QObject(parent),
      m_filePath(filePath),
      m_attachmentId(attachmentId),
      m_network(network),
      m_mediaFileMetadataParser(new MediaFileMetadataParser(
          filePath, [](const QImage& picture) { return ThumbnailMaker::fromImage(picture, DpiInfo()); }, this)) {
  connect(m_mediaFileMetadataParser, &MediaFileMetadataParser::finished, this,
          &AttachmentFileMetadataParser::onMetadataReady);
  // Connected after onMetadataReady(), as slots run in the order of connection; deleteLater() also
  // waits for the event loop, so the handler is done with the members by then.
  connect(m_mediaFileMetadataParser, &MediaFileMetadataParser::finished, this, &QObject::deleteLater);
  connect(engine, &Engine::engineEvent, this, &AttachmentFileMetadataParser::onEngineEvent);
}

void AttachmentFileMetadataParser::start() { m_mediaFileMetadataParser->start(); }

void AttachmentFileMetadataParser::onMetadataReady(const MediaFileMetadata& metadata) {
  // With no picture, or no attachment left, nothing is sent; the object is still deleted through
  // the second connection.
  if (m_attachmentId == -1 || metadata.m_image.isNull())
    return;
  // The parser made the thumbnail on its thread.
  QImage thumbnail = metadata.m_image;
  // A receiver sizes the thumbnail as it sizes this picture, whatever its own screen.
  thumbnail.setText(ThumbnailPictureSize::textKey(), ThumbnailPictureSize::toText(metadata.m_pictureSize));
  // The size text is set before this call so that the encoder receives it with the image.
  const QByteArray pngData = safe_picture::ImageUtil::toPngData(thumbnail);
  // The failure is logged by the encoder; an empty thumbnail on the server would stand for the picture.
  if (pngData.isEmpty())
    return;
  m_network->sendToServer(SetAttachmentThumbnailRequest(Request::nextRequestId(), m_attachmentId, pngData));
}

void AttachmentFileMetadataParser::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::AttachmentDeleted)
    return;
  // Deletions of other attachments leave the thumbnail wanted.
  if (static_cast<const AttachmentDeletedEngineEvent&>(event).attachmentId() == m_attachmentId)
    m_attachmentId = -1;
}

}  // namespace controller_impl

#include "controller/impl/moc_AttachmentFileMetadataParser.cpp"
