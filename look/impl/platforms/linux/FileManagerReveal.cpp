#include "look/impl/platforms/linux/FileManagerReveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace look_impl {

namespace {

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString kFileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
// A file manager that has to be started first may take a moment; one that is not there at all
// is reported by the bus at once.
constexpr int kFileManagerReplyTimeoutMs = 5000;

}  // namespace

bool showInFileManager(const QString& path) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QFileInfo info(path);
  const QString method = info.isDir() ? QStringLiteral("ShowFolders") : QStringLiteral("ShowItems");
  QDBusMessage call = QDBusMessage::createMethodCall(kFileManagerService, kFileManagerPath, kFileManagerService, method);
  call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
  const QDBusMessage reply = bus.call(call, QDBus::Block, kFileManagerReplyTimeoutMs);
  if (reply.type() == QDBusMessage::ErrorMessage) {
    qWarning().noquote() << QStringLiteral("The file manager did not answer: ") + reply.errorName() + QStringLiteral(" ") +
                                reply.errorMessage();
    return false;
  }
  return true;
}

}  // namespace look_impl
