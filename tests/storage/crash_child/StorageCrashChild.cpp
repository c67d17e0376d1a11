// Writes batches of users and pictures through the database storage, one batch per turn of the
// event loop, and reports on standard output how far it got, so that a test can kill it with
// SIGKILL in the middle of a batch and look at what the file holds afterwards.
//
//   storage_crash_child <database path> <batches> <rows per batch> <batch to stop in, or 0>
//
// Lines: "mid K" halfway through writing batch K, "committed K" once batch K is committed.
// In the batch to stop in, the child waits after "mid K" until it is killed.
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "model_types/User.h"
#include "model_types/UserPicture.h"
#include "sqlite/SQLiteDatabase.h"
#include "storage/UserDao.h"
#include "storage/UserPictureDao.h"
#include "storage/impl/StorageImpl.h"

namespace {

void report(const char* what, int batch) {
  std::printf("%s %d\n", what, batch);
  std::fflush(stdout);
}

[[noreturn]] void waitToBeKilled() {
  for (;;)
    std::getchar();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5)
    return 2;
  // A widget application, as the client is: the storage runs with the write-ahead log.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString path = QString::fromLocal8Bit(argv[1]);
  const int batches = std::atoi(argv[2]);
  const int rowsPerBatch = std::atoi(argv[3]);
  const int stopInBatch = std::atoi(argv[4]);

  StorageImpl storage(path, nullptr);
  // Pictures large enough to spill pages of an uncommitted batch into the log.
  const QByteArray image(16 * 1024, '\x5a');
  int batch = 0;
  int turnsWaitedForCommit = 0;
  std::function<void()> nextTurn = [&]() {
    if (batch > 0) {
      // The commit timer runs on one of the next turns of the event loop.
      if (storage.database()->isInTransaction()) {
        if (++turnsWaitedForCommit > 1000)
          return application.exit(3);
        return QTimer::singleShot(0, &application, nextTurn);
      }
      turnsWaitedForCommit = 0;
      report("committed", batch);
    }
    if (++batch > batches)
      return application.quit();
    for (int row = 0; row < rowsPerBatch; ++row) {
      if (row == rowsPerBatch / 2) {
        report("mid", batch);
        if (batch == stopInBatch)
          waitToBeKilled();
      }
      const qint64 userId = qint64(batch) * 100000 + row;
      storage.userDao()->insertOrReplaceUser(User(userId, QString("user-%1").arg(userId), QString(),
                                                  UserStatus::Active, false, UserProperties(), batch, batch));
      storage.userPictureDao()->insertOrReplaceUserPicture(
          UserPicture(userId, image, UserPictureProperties(), batch, batch));
    }
    QTimer::singleShot(0, &application, nextTurn);
  };
  QTimer::singleShot(0, &application, nextTurn);
  return application.exec();
}
