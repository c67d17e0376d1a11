#include "storage/AttachmentDao.h"

bool AttachmentDao::prepareAttachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage, int maxRows,
                                                     qint64* rowsRead) {
  Q_UNUSED(roomId);
  Q_UNUSED(attachmentsPerPage);
  Q_UNUSED(maxRows);
  Q_UNUSED(rowsRead);
  return true;
}
