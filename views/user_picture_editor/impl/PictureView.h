#pragma once
// The edited picture under a square crop frame that stays centred; the user drags the picture
// (it never leaves part of the frame uncovered), pinches to zoom and rotate, drops or pastes a
// new picture. The view keeps the model's crop area equal to what the frame shows.
#include <QPoint>
#include <QWidget>

#include "views/user_picture_editor/impl/model/ModelEvent.h"

class QMimeData;

namespace user_picture_editor_impl {

class Model;

class PictureView : public QWidget {
  Q_OBJECT

 public:
  PictureView(Model* model, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }

  // The picture of drag-and-drop or clipboard data; a null image when it holds none or when the
  // picture is refused (see OutsidePicture).
  static QImage mimeDataToImage(const QMimeData* data);
  // Takes the data's picture, or tells the model why not. False when nothing was taken.
  static bool loadPictureFromMimeData(Model* model, const QMimeData* data);

  void copyImageToClipBoard();
  void pasteImageFromClipBoard();

  QPoint picturePos() const { return m_picturePos; }
  // The crop frame in view coordinates.
  QRect cropFrame() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void reset();
  void fitCropAreaSize();
  void keepPictureInsideCropArea();
  QRect picturePosRelativelyToCropArea() const;
  void onGeometricAdjustmentsChanged();
  void onModelEvent(const ModelEvent& event);
  void showContextMenu();
  bool handleGesture(QEvent* event);
  bool handleNativeZoom(QEvent* event);

  Model* m_model;
  QPoint m_picturePos;
  QPoint m_lastMousePos;
};

}  // namespace user_picture_editor_impl
