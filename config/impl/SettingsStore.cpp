#include "config/impl/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QObject>

#include "config/impl/DamagedSettingsFile.h"
#include "config/impl/QtSettingsFiles.h"
#include "core/misc/FileUtil.h"

namespace application_config_core_impl {

namespace {

// A settings object posts itself an update request at its first change and writes the file when
// the request arrives, on its own thread: the store's object leaves that write to the writer.
class SettingsWrittenByTheWriter final : public QSettings {
 public:
  using QSettings::QSettings;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) return true;
    return QSettings::event(event);
  }
};

}  // namespace

SettingsStore::SettingsStore() : SettingsStore(openApplicationSettings()) {}

SettingsStore::SettingsStore(const QString& iniFilePath)
    : SettingsStore(open(iniFilePath, [&iniFilePath](bool isInMemoryOnly) {
        const QString path = isInMemoryOnly
                                 ? QtSettingsFiles::unreadableFolder() + '/' + QFileInfo(iniFilePath).fileName()
                                 : iniFilePath;
        return std::make_unique<SettingsWrittenByTheWriter>(path, QSettings::IniFormat);
      })) {}

QString SettingsStore::applicationSettingsFilePath() { return QtSettingsFiles::applicationFile(); }

bool SettingsStore::setAsideWhatIsUnfit(const QString& path, qint64 maxBytes, const QDateTime& when,
                                        QList<UnfitSettingsFile>* unfit) {
  if (!FileUtil::isUnfitToOpen(path, maxBytes)) return true;
  QString setAside;
  const bool isMoved = FileUtil::setAsideWhatIsUnfitToOpen(path, maxBytes, when, &setAside);
  unfit->append({path, isMoved ? setAside : QString()});
  return isMoved;
}

SettingsStore::Opened SettingsStore::open(const QString& path, const Make& make, bool mustBeInMemoryOnly) {
  Opened opened;
  opened.isInMemoryOnly = mustBeInMemoryOnly;
  // Checked before any settings object exists: making one opens and reads the file at once, and
  // each write takes a QLockFile beside it, which reads what stands in its places.
  if (!path.isEmpty()) {
    const QDateTime now = QDateTime::currentDateTime();
    if (DamagedSettingsFile::isUnfitToOpen(path)) {
      opened.setAsidePath = DamagedSettingsFile::setAside(path, now);
      if (opened.setAsidePath.isEmpty()) {
        opened.unfitFiles.append({path, QString()});
        opened.isInMemoryOnly = true;
      }
    }
    for (const QString& lockPath : FileUtil::lockFilePlaces(path + QLatin1String(".lock"))) {
      if (!setAsideWhatIsUnfit(lockPath, FileUtil::kMaxLockFileBytes, now, &opened.unfitFiles))
        opened.isInMemoryOnly = true;
    }
  }
  if (opened.isInMemoryOnly) {
    qCritical() << "The settings are kept in memory only: what is unfit to open in their places could not be set "
                   "aside:"
                << path;
    opened.settings = make(true);
    opened.fileName = path;
    return opened;
  }
  std::unique_ptr<QSettings> settings = make(false);
  opened.fileName = settings->fileName();
  if (!DamagedSettingsFile::isUnreadableAsSettings(opened.fileName, settings->format())) {
    opened.settings = std::move(settings);
    return opened;
  }
  // The object goes before the file: it would write what it read into the new one.
  settings.reset();
  opened.setAsidePath = DamagedSettingsFile::setAside(opened.fileName, QDateTime::currentDateTime());
  opened.settings = make(false);
  return opened;
}

SettingsStore::Opened SettingsStore::openApplicationSettings() {
  // Qt reads these with the application's own file as the first settings object of the
  // application is made, whoever makes it: they are checked before the store makes it.
  const QDateTime now = QDateTime::currentDateTime();
  QList<UnfitSettingsFile> unfit;
  bool isAFileOfTheUserLeftInPlace = false;
  for (const QString& path : QtSettingsFiles::userFallbacks()) {
    if (!setAsideWhatIsUnfit(path, DamagedSettingsFile::kMaxBytes, now, &unfit)) isAFileOfTheUserLeftInPlace = true;
  }
  bool isASystemFileLeftInPlace = false;
  for (const QString& path : QtSettingsFiles::systemFiles()) {
    if (!setAsideWhatIsUnfit(path, DamagedSettingsFile::kMaxBytes, now, &unfit)) isASystemFileLeftInPlace = true;
  }
  // Qt reads the files of a scope from their folders, all or none: a folder where nothing stands
  // takes their place, for every settings object of the application made from here on.
  if (isASystemFileLeftInPlace) {
    qCritical() << "The system's settings of the application are left unread: what is unfit to open there could not "
                   "be set aside";
    QSettings::setPath(QSettings::defaultFormat(), QSettings::SystemScope, QtSettingsFiles::unreadableFolder());
  }
  Opened opened = open(
      QtSettingsFiles::applicationFile(),
      [](bool isInMemoryOnly) {
        if (isInMemoryOnly)
          QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope, QtSettingsFiles::unreadableFolder());
        return std::make_unique<SettingsWrittenByTheWriter>();
      },
      isAFileOfTheUserLeftInPlace);
  opened.unfitFiles += unfit;
  return opened;
}

SettingsStore::SettingsStore(Opened opened)
    : m_settings(std::move(opened.settings)),
      m_fileName(opened.fileName),
      m_setAsideFilePath(opened.setAsidePath),
      m_unfitFiles(opened.unfitFiles),
      m_isInMemoryOnly(opened.isInMemoryOnly),
      m_format(m_settings->format()),
      m_receiver(std::make_unique<QObject>()),
      m_hasWriteFailed(opened.isInMemoryOnly) {
  m_writer = std::thread([this] { runWriter(); });
  writeWhenTheApplicationQuits();
}

SettingsStore::~SettingsStore() {
  flush();
  {
    const std::lock_guard lock(m_mutex);
    m_isStopping = true;
  }
  m_writeRequested.notify_one();
  m_writer.join();
  m_receiver.reset();
  m_settings.reset();
}

SettingsStore& SettingsStore::global() {
  // Never deleted: a configuration that outlives the application object ends after Qt's own
  // settings bookkeeping is gone, when no settings object may be touched any more, and finds its
  // store with nothing left to write.
  static SettingsStore* const store = [] {
    auto* made = new SettingsStore();
    // Changes made after the quit, or by a program that never ran the event loop, reach the disk
    // while the application object goes.
    qAddPostRoutine([] { global().flush(); });
    return made;
  }();
  return *store;
}

bool SettingsStore::hasWriteFailed() const {
  const std::lock_guard lock(m_mutex);
  return m_hasWriteFailed;
}

void SettingsStore::setWriteFailureHandler(std::function<void()> handler) { m_writeFailureHandler = std::move(handler); }

void SettingsStore::scheduleWrite() {
  {
    const std::lock_guard lock(m_mutex);
    ++m_changes;
  }
  if (!QCoreApplication::instance()) {
    flush();
    return;
  }
  writeWhenTheApplicationQuits();
  if (m_isWriteScheduled) return;
  m_isWriteScheduled = true;
  // Changes of one turn (a profile stored section by section) are one write, and the writer,
  // which holds the file's shared state while it writes, does not hold up the changes that follow.
  QMetaObject::invokeMethod(
      m_receiver.get(),
      [this] {
        m_isWriteScheduled = false;
        requestWriteOfAllChanges();
      },
      Qt::QueuedConnection);
}

void SettingsStore::writeWhenTheApplicationQuits() {
  QCoreApplication* app = QCoreApplication::instance();
  if (m_isQuitWatched || !app) return;
  m_isQuitWatched = true;
  QObject::connect(app, &QCoreApplication::aboutToQuit, m_receiver.get(), [this] { flush(); });
}

void SettingsStore::flush() {
  std::unique_lock lock(m_mutex);
  if (m_changesWritten == m_changes) return;
  const std::uint64_t wanted = m_changes;
  m_changesToWrite = wanted;
  m_writeRequested.notify_one();
  m_written.wait(lock, [this, wanted] { return m_changesWritten >= wanted; });
}

void SettingsStore::requestWriteOfAllChanges() {
  {
    const std::lock_guard lock(m_mutex);
    m_changesToWrite = m_changes;
  }
  m_writeRequested.notify_one();
}

void SettingsStore::runWriter() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_writeRequested.wait(lock, [this] { return m_changesToWrite > m_changesWritten || m_isStopping; });
    if (m_changesToWrite <= m_changesWritten) return;
    // Every change counted so far is in the shared state already: one write takes them all, also
    // those counted after the request.
    const std::uint64_t writing = m_changes;
    lock.unlock();
    const bool isWritten = writeToDisk();
    lock.lock();
    // A failed write is logged and not repeated until something changes: the values stay in the
    // shared state, and the next write takes them along. The first one is told, before a flush
    // that waits for it returns.
    if (!isWritten && !m_hasWriteFailed) {
      m_hasWriteFailed = true;
      tellOfFirstFailedWrite();
    }
    m_changesWritten = writing;
    m_written.notify_all();
  }
}

bool SettingsStore::writeToDisk() const {
  // Opening what stood unfit in the file's place would hold the writer up for good.
  if (m_isInMemoryOnly) return false;
  // A fresh object for each write: an object keeps the first error it met for good. Making it
  // already writes what the file's shared state holds; sync() writes what changed meanwhile.
  QSettings settings(m_fileName, m_format);
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  qCritical() << "The settings could not be written to" << m_fileName << "status" << settings.status();
  // A file that another process made unreadable meanwhile is still written over: only a refused
  // write leaves the changes in memory alone.
  return settings.status() != QSettings::AccessError;
}

void SettingsStore::tellOfFirstFailedWrite() {
  // From the writer to the store's thread; a store that goes first takes the call with it.
  QMetaObject::invokeMethod(
      m_receiver.get(),
      [this] {
        if (m_writeFailureHandler) m_writeFailureHandler();
      },
      Qt::QueuedConnection);
}

}  // namespace application_config_core_impl
