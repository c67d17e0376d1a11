#pragma once
// The files that will go with a message being written, as a strip of tiles: files picked or
// dropped, and pictures and texts pasted, which are first written to files of their own in an
// owner-only temporary folder. Hidden while empty. On submit the files are handed to the
// controller, which uploads them as attachments of the new message.
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

#include "look/ImageUtil.h"
#include "widgets/mscroll_area/MScrollArea.h"

class AttachmentPreviewWidget;
class QFile;
class ViewContext;
template <typename T>
class QFutureWatcher;

namespace view_util_impl {
struct PreparedPicture;
}

class AttachmentPreviewListWidget : public MScrollArea {
  Q_OBJECT

 public:
  enum LayoutMode { Horizontal = 0, Flow = 1, Vertical = 2 };
  Q_ENUM(LayoutMode)

  AttachmentPreviewListWidget(ViewContext* viewContext, QWidget* parent);
  ~AttachmentPreviewListWidget() override;

  LayoutMode layoutMode() const { return m_layoutMode; }
  void setLayoutMode(LayoutMode layoutMode);

  bool isEmpty() const { return m_tiles.isEmpty(); }
  QList<QString> attachmentFiles() const;
  const QList<AttachmentPreviewWidget*>& tiles() const { return m_tiles; }

  void addFilesToAttach(const QList<QString>& files);
  void addImageAttachment(const QImage& image);
  // A picture pasted into the editor is read, scaled for its tile and written as PNG on the pool,
  // one paste after the other, and its tile comes when that is done: from the bytes another
  // program offered (through SafePicture, as any picture from outside, an SVG among them), or
  // from an image this program made. One that cannot be read is told by pictureRefused.
  void addPastedPicture(const QByteArray& bytes, const QByteArray& formatHint);
  void addPastedImage(const QImage& image);
  bool isPreparingPictures() const { return m_preparing || !m_waitingPictures.isEmpty(); }
  // Calls back once every picture pasted until now is ready or refused, with the files of those
  // that became tiles and are still listed, in list order; at once when none is being prepared.
  // Pictures pasted later are not waited for. Nothing is called once the receiver is gone.
  void whenPicturesPrepared(QObject* receiver, const std::function<void(const QList<QString>& files)>& callback);
  void addTextAttachment(const QString& text);
  // Leaves the files on disk: an upload that has just started still reads them.
  void clear();
  void submitAttachments(qint64 textMessageId);

  // "<temporary location>/Quelda/Attachments".
  static QString tmpFolderPath();
  static QString makeTmpFilePathName(const QString& prefix, const QString& extension);
  // A new file in the owner-only folder, opened for writing; null (logged) when the folder is not
  // ours alone or the file cannot be made new. The caller owns the file.
  static QFile* openTmpFileForWriting(const QString& path);
  static bool saveImageToTmpFile(const QImage& image, QString* path);
  static bool saveTextToTmpFile(const QString& text, QString* path);

  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;
  bool hasHeightForWidth() const override;

 signals:
  void changed();
  // A pasted picture that no tile is made for: too large, or no picture that can be read. The
  // size is the one it declares.
  void pictureRefused(ImageUtil::PictureProblem problem, const QSize& declaredSize);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildLayout();
  bool addPreviewWidget(const QString& filePath, const QImage& image);
  void preparePicture(const std::function<view_util_impl::PreparedPicture()>& preparation);
  void prepareNextPicture();
  // The file of the tile made, empty when none was.
  QString onPicturePrepared(const view_util_impl::PreparedPicture& prepared);
  void callWaitersUpTo(qint64 picture);
  void removePreviewWidget(AttachmentPreviewWidget* tile);
  Qt::Alignment tileAlignment() const;

  ViewContext* m_viewContext;
  QWidget* m_content;
  QList<AttachmentPreviewWidget*> m_tiles;
  LayoutMode m_layoutMode = Horizontal;
  // Pasted pictures waiting to be prepared, and the one being prepared.
  QList<std::function<view_util_impl::PreparedPicture()>> m_waitingPictures;
  QFutureWatcher<view_util_impl::PreparedPicture>* m_preparing = nullptr;
  // Pasted pictures are counted: the last one pasted, and the last one ready or refused.
  qint64 m_lastPastedPicture = 0;
  qint64 m_lastPreparedPicture = 0;
  struct PicturesWaiter {
    qint64 untilPicture;
    QPointer<QObject> receiver;
    std::function<void(const QList<QString>&)> callback;
    QList<QString> files;
  };
  QList<PicturesWaiter> m_picturesWaiters;
};
