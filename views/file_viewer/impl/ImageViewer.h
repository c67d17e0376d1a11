/*
 * Declares the viewers for still pictures and for media files, both built on FileViewer. The image
 * viewer hands out four collaborators: the transform properties, the actions, the tool bar and the
 * display area. The actions and the tool bar each take the properties in their constructor, and
 * the tool bar takes the actions too, so the properties must exist first and the tool bar comes
 * last of the three. The media viewer holds a MediaPlayer, and MediaPlayerNeedsImpl supplies what
 * that player asks of its surroundings.
 */
#pragma once
// The image viewer with its commands and tool bar, and the media viewer around the media player.
#include <QPointer>

#include "views/file_viewer/FileViewer.h"
#include "views/media_player/MediaPlayer.h"
#include "widgets/mbutton/MButton.h"

class MAction;
class QLabel;
class SafePicture;
class SvgIcon;

namespace file_viewer_impl {

class ImageTransformProperties;
class ImageDisplayAreaWidget;

// There is no Q_OBJECT here, so the class can declare no signals or slots of its own and
// qobject_cast cannot target it. Add the macro before relying on either.
class ImageViewerActions : public QObject {
 public:
  ImageViewerActions(ImageTransformProperties* properties, QObject* parent);

  MAction* saveAction() const { return m_save; }
  MAction* showInFolderAction() const { return m_showInFolder; }
  MAction* zoomOutAction() const { return m_zoomOut; }
  MAction* zoomInAction() const { return m_zoomIn; }
  MAction* resetZoomAction() const { return m_resetZoom; }
  MAction* rotateLeftAction() const { return m_rotateLeft; }
  MAction* rotateRightAction() const { return m_rotateRight; }
  MAction* flipHorizontallyAction() const { return m_flipHorizontally; }
  MAction* flipVerticallyAction() const { return m_flipVertically; }
  MAction* fitAction() const { return m_fit; }

 private:
  static void setupAction(MAction* action, const QString& text, const SvgIcon& icon);
  void setupActions();
  void connectActionsToTransformProperties(ImageTransformProperties* properties);

  // None of these pointers has an initializer, so construction must set each one before its getter
  // is called.
  MAction* m_save;
  MAction* m_showInFolder;
  MAction* m_zoomOut;
  MAction* m_zoomIn;
  MAction* m_resetZoom;
  MAction* m_rotateLeft;
  MAction* m_rotateRight;
  MAction* m_flipHorizontally;
  MAction* m_flipVertically;
  MAction* m_fit;
};

// Adds no behaviour to MButton, just a distinct C++ type with the same constructors.
class ImageViewerToolBarButton : public MButton {
 public:
  using MButton::MButton;
};

class ImageViewerToolBar : public QWidget {
 public:
  ImageViewerToolBar(ImageViewerActions* actions, ImageTransformProperties* properties, QWidget* parent);

  MButton* resetZoomButton() const { return m_resetZoom; }
  void updateResetZoomBtnText();

 private:
  void layoutControls();

  // Plain pointers to objects passed in from outside: they must stay alive for as long as the tool
  // bar uses them.
  ImageTransformProperties* m_properties;
  ImageViewerActions* m_actions;
  QList<MButton*> m_buttons;
  // Null until the button is made, and resetZoomButton() returns that null as it is.
  MButton* m_resetZoom = nullptr;
};

class ImageViewer : public FileViewer {
 public:
  // picture: the file as SafePicture took it in.
  ImageViewer(const QString& imageFilePathName, SafePicture picture, QWidget* parent);
  // For a picture that comes without a path. QImage shares its pixels implicitly, so handing one
  // over does not duplicate them.
  ImageViewer(const QImage& image, QWidget* parent);

  // Static, so a caller can choose a viewer before any widget exists.
  static bool canViewFile(const QString& filePathName, const SafePicture& picture);
  // An SVG that Qt's renderer takes.
  static bool isDrawableSvg(const SafePicture& picture);
  static bool isRasterImageFile(const QString& filePathName);

  FileViewerMediaType mediaType() const override { return FileViewerMediaType::Image; }
  // Larger than even an 8K screen of 7680 × 4320, so a layout that follows the hint gives the
  // viewer as much room as it has. It is a wish and sets no minimum size.
  QSize sizeHint() const override { return {9999, 9999}; }
  bool isInMemoryImage() const;
  QString imageFilePathName() const;

  ImageTransformProperties* properties() const { return m_properties; }
  ImageViewerActions* actions() const { return m_actions; }
  ImageViewerToolBar* toolBar() const { return m_toolBar; }
  ImageDisplayAreaWidget* displayArea() const { return m_displayArea; }
  // Says why the picture cannot be shown, in place of the display area; null for a shown picture.
  QLabel* problemLabel() const { return m_problemLabel; }

  void showSaveImageDialog();
  void showImageInFolder();
  void saveImageToFile(const QString& filePathName);
  bool checkImageFileExists() const;

 private:
  // Private, so code outside the class has to supply either a file with its picture or an image.
  explicit ImageViewer(QWidget* parent);
  void finishConstruction();
  void adjustControls();
  void layoutControls();
  void connectControls();

  ImageTransformProperties* m_properties;
  ImageViewerActions* m_actions;
  ImageViewerToolBar* m_toolBar;
  // Starts null, as does the label below, so test what displayArea() and problemLabel() return
  // before using it.
  ImageDisplayAreaWidget* m_displayArea = nullptr;
  QLabel* m_problemLabel = nullptr;
};

class MediaPlayerNeedsImpl : public MediaPlayerNeeds {
 public:
  explicit MediaPlayerNeedsImpl(QObject* parent) : MediaPlayerNeeds(parent) {}

  QWidget* createMediaPlayerControls(MediaPlayer* player) override;
  bool autoplay() override { return true; }
};

class MediaViewer : public FileViewer {
 public:
  MediaViewer(const QString& mediaFilePathName, QWidget* parent);

  static bool canViewFile(const QString& filePathName);
  FileViewerMediaType mediaType() const override;
  MediaPlayer* player() const { return m_player; }

 protected:
  // Showing or hiding the viewer neither starts nor stops playback.
  void showEvent(QShowEvent*) override {}
  // Both empty overrides also keep the base class handlers from running, so anything added to
  // those for showing or hiding will not reach media viewers.
  void hideEvent(QHideEvent*) override {}

 private:
  MediaPlayer* m_player;
};

}  // namespace file_viewer_impl
