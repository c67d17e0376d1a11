#pragma once
// The engine fixture with attachments to hang upload and download tasks on.
#include <QByteArray>
#include <QString>

#include "EngineFixture.h"
#include "model_types/Attachment.h"
#include "model_types/TextMessage.h"
#include "storage/AttachmentDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"

class AttachmentTaskFixture : public EngineFixture {
 protected:
  // Attachments hang on a message of a user in a room; they are seeded straight into the storage.
  Attachment seedAttachment(qint64 attachmentId, qint64 fileSize = 10) {
    if (m_storage->userDao()->findUserByUserId(1).isNull())
      m_storage->userDao()->insertOrReplaceUser(makeUser(1, QStringLiteral("author")));
    seedMembership(1, 7);
    if (m_storage->textMessageDao()->findTextMessageByTextMessageId(5).isNull()) {
      m_storage->textMessageDao()->insertTextMessage(TextMessage(5, 1, 7, 0, TextMessageType::Regular,
                                                                 TextMarkupType::TextPlain, QStringLiteral("hi"),
                                                                 TextMessageProperties(), 1, 1));
    }
    const Attachment attachment(attachmentId, 5, 7, AttachmentState::Initial, QStringLiteral("f.txt"), fileSize,
                                QByteArray(), AttachmentProperties(), 1, 1);
    m_storage->attachmentDao()->insertAttachment(attachment);
    return attachment;
  }
};
