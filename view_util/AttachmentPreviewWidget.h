#pragma once
// One tile of the attachment strip: the file's picture (or a file glyph) cut to a rounded square,
// the file name under it and a round remove button in its top-right corner.
#include <QImage>
#include <QMetaType>
#include <QString>
#include <QWidget>

class MButton;
class MediaFileMetadata;
class MLabel;

class AttachmentPreviewWidget : public QWidget {
  Q_OBJECT

 public:
  AttachmentPreviewWidget(const QString& filePath, QWidget* parent);
  // A null image is loaded from the file in the background; until then, and when the file holds
  // no picture, the tile shows the file glyph.
  AttachmentPreviewWidget(const QString& filePath, const QImage& image, QWidget* parent);

  static QSize previewSizeInDip() { return QSize(80, 80); }
  // The preview's size in the pixels of a tile on the widget's screen.
  static QSize previewPixelSize(const QWidget* widget);
  static int previewRoundingRadiusInDip() { return 10; }

  const QString& attachmentFileName() const { return m_filePath; }
  // The file was made by the strip (a pasted image) and goes with the tile.
  bool isTemporaryFile() const { return m_isTemporaryFile; }
  void setTemporaryFile(bool isTemporaryFile) { m_isTemporaryFile = isTemporaryFile; }
  bool isPlaceholderShown() const { return m_isPlaceholder; }
  // The rounded preview as painted, at the widget's pixel ratio.
  const QImage& previewImage() const { return m_image; }
  MButton* removeButton() const { return m_removeButton; }
  MLabel* nameLabel() const { return m_nameLabel; }

  QSize sizeHint() const override;

 signals:
  void removeThisAttachmentRequest(AttachmentPreviewWidget* attachmentPreviewWidget);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void layoutChildren();
  QSize targetPixelSize() const;
  QImage placeholderImage() const;
  void preparePreviewImage();
  void loadPreviewImage();
  void onMetadataParsed(const MediaFileMetadata& metadata);

  QString m_filePath;
  MButton* m_removeButton;
  MLabel* m_nameLabel;
  QImage m_image;
  bool m_isPlaceholder = false;
  bool m_isTemporaryFile = false;
};

Q_DECLARE_METATYPE(AttachmentPreviewWidget*)
