/*
 * Shows attachments as tiles in a column, a row or a wrapping flow, and hides itself when the last
 * tile goes. Dropped or added files become tiles at once, while pasted text and images are first
 * written into a folder of their own under the temporary location. Pasted pictures join a queue
 * that is worked off one at a time on the global thread pool, and each ends as a tile, as a
 * refusal signal or as nothing. The list of tiles is the single source for the layout, for the
 * duplicate check and for the paths that are submitted. Submitting takes the tiles present at that
 * moment, so a caller that wants pending pictures too has to wait for them first.
 */
#include "view_util/AttachmentPreviewListWidget.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMimeData>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

#include "controller/Controller.h"
#include "look/DpiInfo.h"
#include "view_util/AttachmentPreviewWidget.h"
#include "view_util/ViewContext.h"
#include "view_util/impl/OwnerOnlyFolder.h"
#include "view_util/impl/PastedPictures.h"
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"

namespace {

const QString kAttachmentsFolder = QStringLiteral("Quelda/Attachments");

// Grows with every call, so that two files made within one second still get different names.
qint64 growingValueGenerator() {
  // The timer is made on the first call and never deleted, so the function still works while other
  // statics are being destroyed at exit.
  static QElapsedTimer* const timer = [] {
    auto* elapsed = new QElapsedTimer();
    elapsed->start();
    return elapsed;
  }();
  return qAbs(timer->nsecsElapsed());
}

// Links that do not point to local files are dropped, and null data gives an empty list. A drag of
// web links alone therefore counts as nothing to attach.
QList<QString> localFilesOf(const QMimeData* mimeData) {
  QList<QString> files;
  if (!mimeData) return files;
  for (const QUrl& url : mimeData->urls()) {
    if (url.isLocalFile()) files.append(url.toLocalFile());
  }
  return files;
}

}  // namespace

// The base class receives the new content widget before the members are set, which is why
// m_content can fetch it back through widget().
AttachmentPreviewListWidget::AttachmentPreviewListWidget(ViewContext* viewContext, QWidget* parent)
    : MScrollArea(new QWidget(), parent), m_viewContext(viewContext), m_content(widget()) {
  // In a scroll area the drag events go to the viewport and are passed on from there to
  // dragEnterEvent() and dropEvent().
  viewport()->setAcceptDrops(true);
  viewport()->setBackgroundRole(QPalette::Base);
  buildLayout();
  hide();
}

AttachmentPreviewListWidget::~AttachmentPreviewListWidget() {
  // The picture being prepared is listed nowhere any more: its file goes once written.
  if (m_preparing) m_preparing->future().then([](const view_util_impl::PreparedPicture& prepared) {
    if (!prepared.path.isEmpty()) QFile::remove(prepared.path);
  });
}

void AttachmentPreviewListWidget::setLayoutMode(LayoutMode layoutMode) {
  if (m_layoutMode == layoutMode) return;
  m_layoutMode = layoutMode;
  // A widget can hold one layout at a time, so the old one must go before buildLayout() installs
  // the next. Deleting a layout leaves its widgets alive, and buildLayout() adds the tiles again.
  delete m_content->layout();
  buildLayout();
  updateGeometry();
}

Qt::Alignment AttachmentPreviewListWidget::tileAlignment() const {
  return m_layoutMode == Vertical ? (Qt::AlignTop | Qt::AlignHCenter) : (Qt::AlignLeft | Qt::AlignVCenter);
}

// Expects m_content to have no layout. The tiles are added in the order of m_tiles, so a change of
// mode keeps their sequence.
void AttachmentPreviewListWidget::buildLayout() {
  const DpiInfo dpiInfo(this);
  const QMargins margins(dpiInfo.dipToLogicalX(10), dpiInfo.dipToLogicalY(3), dpiInfo.dipToLogicalX(10),
                         dpiInfo.dipToLogicalY(3));
  // The flow layout takes its margins and spacing in device-independent units, while the box
  // layouts below need values already converted to logical pixels.
  if (m_layoutMode == Flow) {
    auto* layout = new HorizontalFlowLayout(m_content);
    layout->setContentMarginsInDip(10, 3, 10, 3);
    layout->setHorizontalSpacingInDip(10);
    layout->setVerticalSpacingInDip(10);
    for (AttachmentPreviewWidget* tile : std::as_const(m_tiles)) layout->addWidget(tile, tileAlignment());
    return;
  }
  QBoxLayout* layout = nullptr;
  if (m_layoutMode == Vertical) {
    layout = new QVBoxLayout(m_content);
    layout->setSpacing(dpiInfo.dipToLogicalY(10));
    // Keeps the tiles together at the start when there is room to spare; without it the box layout
    // would spread them over the whole height.
    layout->setAlignment(Qt::AlignTop);
  } else {
    layout = new QHBoxLayout(m_content);
    layout->setSpacing(dpiInfo.dipToLogicalX(10));
    layout->setAlignment(Qt::AlignLeft);
  }
  layout->setContentsMargins(margins);
  for (AttachmentPreviewWidget* tile : std::as_const(m_tiles)) layout->addWidget(tile, 0, tileAlignment());
}

QList<QString> AttachmentPreviewListWidget::attachmentFiles() const {
  QList<QString> files;
  files.reserve(m_tiles.size());
  for (const AttachmentPreviewWidget* tile : m_tiles) files.append(tile->attachmentFileName());
  return files;
}

// Returns false, with nothing changed, when the path is already listed. Paths are compared as
// plain text. The caller emits changed(), so that a batch can be announced once.
bool AttachmentPreviewListWidget::addPreviewWidget(const QString& filePath, const QImage& image) {
  for (const AttachmentPreviewWidget* tile : std::as_const(m_tiles)) {
    if (tile->attachmentFileName() == filePath) return false;
  }
  auto* tile = new AttachmentPreviewWidget(filePath, image, m_content);
  // A tile that comes with an image was pasted, and its file belongs to this widget. Files
  // attached by path come with a null image, which keeps removePreviewWidget() from deleting the
  // user's own file.
  tile->setTemporaryFile(!image.isNull());
  connect(tile, &AttachmentPreviewWidget::removeThisAttachmentRequest, this,
          &AttachmentPreviewListWidget::removePreviewWidget);
  m_tiles.append(tile);
  if (m_layoutMode == Flow) {
    // The cast relies on buildLayout() having made the kind of layout that m_layoutMode names, so
    // the two must change together.
    static_cast<HorizontalFlowLayout*>(m_content->layout())->addWidget(tile, tileAlignment());
  } else {
    static_cast<QBoxLayout*>(m_content->layout())->addWidget(tile, 0, tileAlignment());
  }
  updateGeometry();
  show();
  return true;
}

// Takes the tile out of the list, deletes its file if that is a temporary one, and announces the
// change.
void AttachmentPreviewListWidget::removePreviewWidget(AttachmentPreviewWidget* tile) {
  const bool wasListed = m_tiles.removeOne(tile);
  if (m_tiles.isEmpty()) hide();
  if (tile->isTemporaryFile()) QFile::remove(tile->attachmentFileName());
  tile->hide();
  // The tile is the sender of the signal being handled, so it cannot be deleted on the spot. It is
  // hidden first so that it disappears at once.
  tile->deleteLater();
  if (wasListed) emit changed();
}

void AttachmentPreviewListWidget::addFilesToAttach(const QList<QString>& files) {
  bool isAdded = false;
  // The call stands left of the || so that it runs for each file; the other way round, the first
  // success would skip the rest. Three files with one already listed give two new tiles and one
  // changed().
  for (const QString& file : files) isAdded = addPreviewWidget(file, QImage()) || isAdded;
  if (isAdded) emit changed();
}

// Encodes and writes the image before it returns, unlike addPastedImage(), which leaves the work
// to the pool.
void AttachmentPreviewListWidget::addImageAttachment(const QImage& image) {
  QString path;
  if (saveImageToTmpFile(image, &path) && addPreviewWidget(path, image)) emit changed();
}

void AttachmentPreviewListWidget::addPastedPicture(const QByteArray& bytes, const QByteArray& formatHint) {
  // Measured here because the preparation runs on a pool thread, where widgets must not be
  // touched. The lambda holds copies of what it needs.
  const QSize previewSize = AttachmentPreviewWidget::previewPixelSize(this);
  preparePicture([bytes, formatHint, previewSize] {
    return view_util_impl::preparePastedPicture(bytes, formatHint, QImage(), previewSize);
  });
}

void AttachmentPreviewListWidget::addPastedImage(const QImage& image) {
  const QSize previewSize = AttachmentPreviewWidget::previewPixelSize(this);
  preparePicture([image, previewSize] {
    // The picture is already decoded, so the bytes and the format hint stay empty and the image
    // takes their place.
    return view_util_impl::preparePastedPicture(QByteArray(), QByteArray(), image, previewSize);
  });
}

// Pictures are numbered in the order pasted, and the queue is first in, first out, so the counter
// of prepared pictures follows the same numbers. If one is already in work, its finished handler
// will take this one up.
void AttachmentPreviewListWidget::preparePicture(const std::function<view_util_impl::PreparedPicture()>& preparation) {
  m_waitingPictures.append(preparation);
  ++m_lastPastedPicture;
  if (!m_preparing) prepareNextPicture();
}

void AttachmentPreviewListWidget::whenPicturesPrepared(
    QObject* receiver, const std::function<void(const QList<QString>& files)>& callback) {
  // With nothing pending the callback runs before this method returns, and it gets an empty list.
  if (!isPreparingPictures()) {
    callback({});
    return;
  }
  // The waiter remembers the last picture pasted so far. With three pasted and one prepared it is
  // called after the third, gets the files of the second and third, and is not held back by a
  // fourth pasted later.
  m_picturesWaiters.append({m_lastPastedPicture, receiver, callback, {}});
}

void AttachmentPreviewListWidget::callWaitersUpTo(qint64 picture) {
  // Finished waiters are moved to a local list before any callback runs, so a callback may
  // register a new waiter without disturbing the loop over m_picturesWaiters.
  QList<PicturesWaiter> done;
  for (auto waiter = m_picturesWaiters.begin(); waiter != m_picturesWaiters.end();) {
    if (waiter->untilPicture > picture) {
      ++waiter;
      continue;
    }
    done.append(*waiter);
    waiter = m_picturesWaiters.erase(waiter);
  }
  const QList<QString> listed = attachmentFiles();
  for (PicturesWaiter& waiter : done) {
    // A tile the user took away meanwhile goes nowhere: its file is gone.
    waiter.files.removeIf([&listed](const QString& file) { return !listed.contains(file); });
    // A waiter whose receiver is null is dropped without a call.
    if (waiter.receiver) waiter.callback(waiter.files);
  }
}

void AttachmentPreviewListWidget::prepareNextPicture() {
  if (m_waitingPictures.isEmpty()) return;
  // One at a time, in the order pasted: a picture read whole may take a hundred megabytes.
  m_preparing = new QFutureWatcher<view_util_impl::PreparedPicture>(this);
  // Connected before setFuture() below, so that even a picture prepared very quickly is noticed.
  connect(m_preparing, &QFutureWatcherBase::finished, this, [this] {
    const QFuture<view_util_impl::PreparedPicture> future = m_preparing->future();
    // The watcher is the sender here and must outlive this handler. Clearing the pointer shows
    // that no picture is in work.
    m_preparing->deleteLater();
    m_preparing = nullptr;
    // A run that ended with an exception has no result to read; an empty PreparedPicture stands in
    // for it.
    const QString file =
        onPicturePrepared(future.resultCount() > 0 ? future.result() : view_util_impl::PreparedPicture());
    // Counted for refused and failed pictures too, otherwise their waiters would never be called.
    const qint64 picture = ++m_lastPreparedPicture;
    if (!file.isEmpty()) {
      // Waiters for earlier pictures have already been taken out, so each one left here waits for
      // this picture or a later one.
      for (PicturesWaiter& waiter : m_picturesWaiters) waiter.files.append(file);
    }
    // The next picture starts before the callbacks run, so slow callbacks do not hold up the
    // queue.
    prepareNextPicture();
    callWaitersUpTo(picture);
  });
  m_preparing->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), m_waitingPictures.takeFirst()));
}

// Returns the path of the new tile, or an empty string when there is none, which the caller takes
// as nothing to pass to the waiters. An empty path without a stated problem ends without a signal.
QString AttachmentPreviewListWidget::onPicturePrepared(const view_util_impl::PreparedPicture& prepared) {
  if (prepared.problem != ImageUtil::PictureProblem::None) {
    emit pictureRefused(prepared.problem, prepared.declaredSize);
    return QString();
  }
  if (prepared.path.isEmpty() || !addPreviewWidget(prepared.path, prepared.preview)) return QString();
  emit changed();
  return prepared.path;
}

void AttachmentPreviewListWidget::addTextAttachment(const QString& text) {
  QString path;
  if (saveTextToTmpFile(text, &path) && addPreviewWidget(path, QImage())) emit changed();
}

// Only the tiles go. The files stay on disk, unlike in removePreviewWidget(), so a workflow that
// was given their paths can still read them. Pictures still in the queue are not cancelled and
// appear as tiles later.
void AttachmentPreviewListWidget::clear() {
  hide();
  if (m_tiles.isEmpty()) return;
  for (AttachmentPreviewWidget* tile : std::as_const(m_tiles)) tile->deleteLater();
  m_tiles.clear();
  emit changed();
}

// Leaves the tiles in place. Pictures still being prepared are not included;
// whenPicturesPrepared() tells when they are ready.
void AttachmentPreviewListWidget::submitAttachments(qint64 textMessageId) {
  if (m_tiles.isEmpty()) return;
  m_viewContext->controller()->startAttachFilesWorkflow(textMessageId, attachmentFiles());
}

QSize AttachmentPreviewListWidget::minimumSizeHint() const { return sizeHint(); }

int AttachmentPreviewListWidget::heightForWidth(int width) const {
  // Minus one is Qt's answer for a height that does not depend on the width.
  return m_content->layout() ? m_content->layout()->totalHeightForWidth(width) : -1;
}

// Only the flow mode wraps its tiles, so only there does a narrower widget need more height.
bool AttachmentPreviewListWidget::hasHeightForWidth() const { return m_layoutMode == Flow; }

void AttachmentPreviewListWidget::dragEnterEvent(QDragEnterEvent* event) {
  // One local file is enough to accept a mixed drag; dropEvent() filters the links out again.
  if (localFilesOf(event->mimeData()).isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
}

void AttachmentPreviewListWidget::dropEvent(QDropEvent* event) {
  addFilesToAttach(localFilesOf(event->mimeData()));
}

// --- Temporary files ---

QString AttachmentPreviewListWidget::tmpFolderPath() {
  return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QLatin1Char('/') + kAttachmentsFolder;
}

QString AttachmentPreviewListWidget::makeTmpFilePathName(const QString& prefix, const QString& extension) {
  // Gives names such as image_<date>_<time>_<nanoseconds>.png, with hyphens in the time because
  // Windows forbids colons in file names. The arguments are filled in by one arg() call, so a
  // percent sign in the folder path is not mistaken for a placeholder.
  return QStringLiteral("%1/%2_%3_%4.%5")
      .arg(tmpFolderPath(), prefix,
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")),
           QString::number(growingValueGenerator()), extension);
}

// Returns an open file that the caller owns, or null after logging the reason. The path must lie
// directly in tmpFolderPath(), as those from makeTmpFilePathName() do.
QFile* AttachmentPreviewListWidget::openTmpFileForWriting(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  // The temporary location may be shared by every account (/tmp): the folder must be ours alone,
  // and each file new, so that nobody else can plant, swap or read what the user pastes.
  QString reason;
  const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  if (folder != tmpFolderPath() || !view_util_impl::ensureOwnerOnlyFolder(base, kAttachmentsFolder, &reason)) {
    qCritical().noquote() << "Failed to create temporary directory: " + folder << reason;
    return nullptr;
  }
  auto file = std::make_unique<QFile>(path);
  // NewOnly makes open() fail if the name already exists, and the permissions apply from the
  // moment the file is created.
  if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    qCritical().noquote() << "Failed to create temporary file" << path + QStringLiteral(": ") + file->errorString();
    return nullptr;
  }
  return file.release();
}

// The output path is set only on success, and a half-written file is removed, so a caller that
// gets false has nothing to tidy up.
bool AttachmentPreviewListWidget::saveImageToTmpFile(const QImage& image, QString* path) {
  const QString filePath = makeTmpFilePathName(QStringLiteral("image"), QStringLiteral("png"));
  const std::unique_ptr<QFile> file(openTmpFileForWriting(filePath));
  if (!file) return false;
  if (!image.save(file.get(), "PNG")) {
    qCritical() << "Failed to save image into temporary file";
    file->close();
    file->remove();
    return false;
  }
  file->close();
  *path = filePath;
  return true;
}

bool AttachmentPreviewListWidget::saveTextToTmpFile(const QString& text, QString* path) {
  const QString filePath = makeTmpFilePathName(QStringLiteral("text"), QStringLiteral("txt"));
  const std::unique_ptr<QFile> file(openTmpFileForWriting(filePath));
  if (!file) return false;
  const QByteArray bytes = text.toUtf8();
  // The comparison is in UTF-8 bytes, not characters: a text of one "é" counts as two.
  if (file->write(bytes) != bytes.size()) {
    qCritical() << "Failed to save text into temporary file";
    file->close();
    file->remove();
    return false;
  }
  file->close();
  *path = filePath;
  return true;
}

#include "view_util/moc_AttachmentPreviewListWidget.cpp"
