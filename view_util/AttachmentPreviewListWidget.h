#pragma once
// The files that will go with a message being written, as a strip of tiles: files picked or
// dropped, and pictures and texts pasted, which are first written to files of their own in an
// owner-only temporary folder. Hidden while empty. On submit the files are handed to the
// controller, which uploads them as attachments of the new message.
#include <QImage>
#include <QList>
#include <QString>

#include "widgets/mscroll_area/MScrollArea.h"

class AttachmentPreviewWidget;
class QFile;
class ViewContext;

class AttachmentPreviewListWidget : public MScrollArea {
  Q_OBJECT

 public:
  enum LayoutMode { Horizontal = 0, Flow = 1, Vertical = 2 };
  Q_ENUM(LayoutMode)

  AttachmentPreviewListWidget(ViewContext* viewContext, QWidget* parent);

  LayoutMode layoutMode() const { return m_layoutMode; }
  void setLayoutMode(LayoutMode layoutMode);

  bool isEmpty() const { return m_tiles.isEmpty(); }
  QList<QString> attachmentFiles() const;
  const QList<AttachmentPreviewWidget*>& tiles() const { return m_tiles; }

  void addFilesToAttach(const QList<QString>& files);
  void addImageAttachment(const QImage& image);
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

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildLayout();
  bool addPreviewWidget(const QString& filePath, const QImage& image);
  void removePreviewWidget(AttachmentPreviewWidget* tile);
  Qt::Alignment tileAlignment() const;

  ViewContext* m_viewContext;
  QWidget* m_content;
  QList<AttachmentPreviewWidget*> m_tiles;
  LayoutMode m_layoutMode = Horizontal;
};
