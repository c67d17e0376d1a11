/*
 * Picks a viewer for a file or an in-memory image and builds it: pictures get a tool bar above a
 * pannable, zoomable display area, media files get a player. In the picture viewer, one
 * ImageTransformProperties object holds the view state. The tool bar's actions call its slots, and
 * its changed() signal brings the zoom text and the fit button up to date. Both public
 * constructors first delegate to a private one that makes properties, actions and tool bar, then
 * set the display area, and last call finishConstruction(), which needs that area. A picture file
 * that can't be decoded still gets a viewer, with a message in place of the image and the save
 * action left usable.
 */
#include "views/file_viewer/impl/ImageViewer.h"

#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "core/safe_picture/SafePicture.h"
#include "look/DesktopUtil.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/SvgIcon.h"
#include "view_util/SaveFolder.h"
#include "view_util/ViewContext.h"
#include "views/file_viewer/impl/ImageDisplay.h"
#include "views/media_player/MediaPlayerControlsWidget.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/misc/ToolBarSeparatorWidget.h"

// The switch has no default, so a compiler that warns about unhandled enum values can point here
// when a value is added. At run time such a value is logged and named by its number, for example
// "7".
QString FileViewerMediaType::name() const {
  switch (m_value) {
    case Document:
      return QStringLiteral("Document");
    case Image:
      return QStringLiteral("Image");
    case Video:
      return QStringLiteral("Video");
    case Audio:
      return QStringLiteral("Audio");
  }
  qCritical() << "Unhandled m_value:" << int(m_value);
  return QString::number(int(m_value));
}

// Returns null when neither viewer takes the file, so callers must check the result. The image
// viewer is asked first and therefore wins if both would accept the file.
FileViewer* FileViewer::createInstance(const QString& filePathName, QWidget* parent) {
  FileViewer* viewer = nullptr;
  // Taken in once for choosing the viewer and showing it: an SVG costs its whole reading, rewriting
  // and counting draw each time.
  SafePicture picture = SafePicture::fromFile(filePathName);
  // canViewFile() reads the picture by reference, and only the chosen branch moves it into the
  // viewer. Nothing after that move may use the picture.
  if (file_viewer_impl::ImageViewer::canViewFile(filePathName, picture))
    viewer = new file_viewer_impl::ImageViewer(filePathName, std::move(picture), parent);
  else if (file_viewer_impl::MediaViewer::canViewFile(filePathName))
    viewer = new file_viewer_impl::MediaViewer(filePathName, parent);
  if (viewer) viewer->setWindowTitle(filePathName);
  return viewer;
}

// Unlike the overload for files, this one doesn't return null. The caller gives the title, as
// there is no path to show.
FileViewer* FileViewer::createInstance(const QImage& image, const QString& windowTitle, QWidget* parent) {
  auto* viewer = new file_viewer_impl::ImageViewer(image, parent);
  viewer->setWindowTitle(windowTitle);
  return viewer;
}

// The context may be missing: showSaveImageDialog() tests for null each time it asks for it.
void FileViewer::setViewContext(ViewContext* viewContext) { m_viewContext = viewContext; }

ViewContext* FileViewer::viewContext() const { return m_viewContext; }

namespace file_viewer_impl {

namespace {

// The tool bar's texts are German, English, Russian and Turkish; the other languages show English.
namespace Msg {

// As in the functions below, the Tr is built on the first call and kept, while text() is asked
// anew on each call.
const QString& saveAs() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Speichern unter...",
                                            .en = "Save as...",
                                            .ru = "Сохранить как...",
                                            .tr = "Farklı kaydet..."});
  return tr.text();
}

const QString& showInFolder() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Im Explorer anzeigen",
                                            .en = "Show in folder",
                                            .ru = "Показать в папке",
                                            .tr = "Klasörde göster"});
  return tr.text();
}

const QString& zoomOut() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Verkleinern",
                                            .en = "Zoom out",
                                            .ru = "Уменьшить",
                                            .tr = "Uzaklaştır"});
  return tr.text();
}

const QString& zoomIn() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Vergrößern",
                                            .en = "Zoom in",
                                            .ru = "Увеличить",
                                            .tr = "Yakınlaştır"});
  return tr.text();
}

const QString& resetZoom() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Zoom zurücksetzen",
                                            .en = "Reset zoom",
                                            .ru = "Сбросить масштаб",
                                            .tr = "Yakınlaştırmayı sıfırla"});
  return tr.text();
}

const QString& rotateLeft() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Um 90 Grad gegen den Uhrzeigersinn drehen",
                                            .en = "Rotate 90 degrees counterclockwise",
                                            .ru = "Повернуть на 90 градусов против часовой стрелки",
                                            .tr = "Saat yönünün tersine 90 derece döndür"});
  return tr.text();
}

const QString& rotateRight() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Um 90 Grad im Uhrzeigersinn drehen",
                                            .en = "Rotate 90 degrees clockwise",
                                            .ru = "Повернуть на 90 градусов по часовой стрелке",
                                            .tr = "Saat yönünde 90 derece döndür"});
  return tr.text();
}

const QString& flipHorizontally() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Bild horizontal spiegeln",
                                            .en = "Flip image horizontally",
                                            .ru = "Отразить изображение по горизонтали",
                                            .tr = "Görüntüyü yatay çevir"});
  return tr.text();
}

const QString& flipVertically() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Bild vertikal spiegeln",
                                            .en = "Flip image vertically",
                                            .ru = "Отразить изображение по вертикали",
                                            .tr = "Görüntüyü dikey çevir"});
  return tr.text();
}

const QString& fitToDisplayArea() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Bild an den Anzeigebereich anpassen",
                                            .en = "Fit image to display area",
                                            .ru = "Вписать изображение в область просмотра",
                                            .tr = "Görüntüyü görüntüleme alanına sığdır"});
  return tr.text();
}

}  // namespace Msg

// The icons are drawn on a 16 by 16 grid with lines mostly at half coordinates. A stroke of width
// 1 centred on x = 7.5 covers 7 to 8, so at 16 pixels it fills one whole column instead of
// blurring over two.
const QByteArray rotateLeftSvgData =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'><g fill='none' stroke='black' stroke-width='1' "
    "stroke-linecap='round' stroke-linejoin='round'><path d='M 5.5 0.5 l -4 2 l 4 2 M 1.5 2.5 h 7 a 5 5 0 0 1 5 5 v 7'/>"
    "<path d='M 1.5 13.5 h 3 v -6 h -3 v 3 h 3'/><path d='M 7.5 13.5 h 3 v -6 h -3 Z'/></g></svg>";
const QByteArray rotateRightSvgData =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'><g fill='none' stroke='black' stroke-width='1' "
    "stroke-linecap='round' stroke-linejoin='round'><path d='M 10.5 0.5 l 4 2 l -4 2 M 14.5 2.5 h -7 a 5 5 0 0 0 -5 5 "
    "v 7'/><path d='M 5.5 13.5 h 3 v -6 h -3 v 3 h 3'/><path d='M 10.5 13.5 h 3 v -6 h -3 Z'/></g></svg>";
// The dashed line at x = 7.5 is the mirror axis. The outlined triangle spans x 1.5 to 5.5 and the
// filled one its mirror image, 9.5 to 13.5; a change to one needs the same change to the other,
// with x turned into 15 - x.
const QByteArray flipHorizontallySvgData =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'><g fill='none' stroke='black' stroke-width='1' "
    "stroke-linecap='round'><path d='M 7.5 1.5 V 2.5 M 7.5 13.5 V 14.5'/><path d='M 7.5 4.7 V 12.4' "
    "stroke-dasharray='2.2,2.2'/><polygon points='5.5,2.5 5.5,13.5 1.5,13.5' stroke-linejoin='round'/>"
    "<polygon points='13.5,13.5 9.5,13.5 9.5,2.5' fill='black' stroke-linejoin='round'/></g></svg>";
const QByteArray flipVerticallySvgData =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'><g fill='none' stroke='black' stroke-width='1' "
    "stroke-linecap='round'><path d='M 1.5 7.5 H 2.5 M 13.5 7.5 H 14.5'/><path d='M 4.7 7.5 H 12.4' "
    "stroke-dasharray='2.2,2.2'/><polygon points='2.5,9.5 13.5,9.5 13.5,13.5' stroke-linejoin='round'/>"
    "<polygon points='13.5,1.5 13.5,5.5 2.5,5.5' fill='black' stroke-linejoin='round'/></g></svg>";
// The double arrow is one polyline: it runs back to each corner, (12.5, 3.5) and (3.5, 12.5),
// after drawing one side of the arrow head, so that the next side and the shaft start there.
const QByteArray fitImageToDisplayAreaSvgData =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'><g fill='none' stroke='black' stroke-width='1' "
    "stroke-linecap='round' stroke-linejoin='round'><polyline points='12.5,7.5 12.5,3.5 8.5,3.5 12.5,3.5 3.5,12.5 "
    "7.5,12.5 3.5,12.5 3.5,8.5'/><rect x='0.5' y='0.5' width='15' height='15'/></g></svg>";

}  // namespace

// --- ImageViewerActions

ImageViewerActions::ImageViewerActions(ImageTransformProperties* properties, QObject* parent)
    : QObject(parent), m_save(new MAction(QString(), this)), m_showInFolder(new MAction(QString(), this)),
      m_zoomOut(new MAction(QString(), this)), m_zoomIn(new MAction(QString(), this)),
      m_resetZoom(new MAction(QString(), this)), m_rotateLeft(new MAction(QString(), this)),
      m_rotateRight(new MAction(QString(), this)), m_flipHorizontally(new MAction(QString(), this)),
      m_flipVertically(new MAction(QString(), this)), m_fit(new MAction(QString(), this)) {
  // The actions were made with empty texts. They must get their texts before this constructor
  // ends, because the tool bar, built next, copies the text of the reset action into a tool tip.
  setupActions();
  connectActionsToTransformProperties(properties);
}

// A null icon leaves the action without one. The reset action uses this: its place in the tool bar
// is taken by a button that shows the zoom in percent.
void ImageViewerActions::setupAction(MAction* action, const QString& text, const SvgIcon& icon) {
  action->setText(text);
  action->setToolTip(text);
  if (!icon.isNull()) action->setSvgIcon(icon);
}

void ImageViewerActions::setupActions() {
  setupAction(m_save, Msg::saveAs(), Glyphs::saveFile());
  setupAction(m_showInFolder, Msg::showInFolder(), Glyphs::browseFiles());
  setupAction(m_zoomOut, Msg::zoomOut(), Glyphs::minus());
  setupAction(m_zoomIn, Msg::zoomIn(), Glyphs::plus());
  setupAction(m_resetZoom, Msg::resetZoom(), SvgIcon());
  setupAction(m_rotateLeft, Msg::rotateLeft(), SvgIcon::fromData(rotateLeftSvgData));
  setupAction(m_rotateRight, Msg::rotateRight(), SvgIcon::fromData(rotateRightSvgData));
  setupAction(m_flipHorizontally, Msg::flipHorizontally(), SvgIcon::fromData(flipHorizontallySvgData));
  setupAction(m_flipVertically, Msg::flipVertically(), SvgIcon::fromData(flipVerticallySvgData));
  setupAction(m_fit, Msg::fitToDisplayArea(), SvgIcon::fromData(fitImageToDisplayAreaSvgData));
  // Needed for toggled(), through which fitting is switched on and off; an action that isn't
  // checkable doesn't emit it.
  m_fit->setCheckable(true);
}

// Save, show in folder and fit are not connected to the properties here, as they need the viewer
// or its display area; ImageViewer::connectControls() does that.
void ImageViewerActions::connectActionsToTransformProperties(ImageTransformProperties* properties) {
  connect(m_zoomOut, &QAction::triggered, properties, &ImageTransformProperties::zoomOut);
  connect(m_zoomIn, &QAction::triggered, properties, &ImageTransformProperties::zoomIn);
  connect(m_resetZoom, &QAction::triggered, properties, &ImageTransformProperties::resetZoom);
  connect(m_rotateLeft, &QAction::triggered, properties, &ImageTransformProperties::rotateLeft);
  connect(m_rotateRight, &QAction::triggered, properties, &ImageTransformProperties::rotateRight);
  connect(m_flipHorizontally, &QAction::triggered, properties, &ImageTransformProperties::flipHorizontally);
  connect(m_flipVertically, &QAction::triggered, properties, &ImageTransformProperties::flipVertically);
  // Lets the fit button follow auto scaling when it changes by other means than the button.
  // setChecked() emits toggled() only if the state differs, so the way from button to display area
  // to properties and back ends here instead of looping.
  connect(properties, &ImageTransformProperties::changed, this,
          [this, properties] { m_fit->setChecked(properties->isAutoScalingEnabled()); });
}

// --- ImageViewerToolBar

ImageViewerToolBar::ImageViewerToolBar(ImageViewerActions* actions, ImageTransformProperties* properties,
                                       QWidget* parent)
    : QWidget(parent), m_properties(properties), m_actions(actions) {
  // The order of these calls is the order of the buttons on screen, and layoutControls() places
  // its separators by index in m_buttons. Adding or moving a button means adjusting those indexes.
  auto button = [this](MAction* action) {
    auto* made = new ImageViewerToolBarButton(action, this);
    made->setStyle(MButtonStyleLight::global());
    m_buttons.append(made);
    return made;
  };
  button(actions->saveAction());
  button(actions->showInFolderAction());
  button(actions->zoomOutAction());
  // Made apart from the lambda because its text changes with the zoom. It isn't bound to the reset
  // action, so its tool tip, its click and its enabled state are each handled separately.
  m_resetZoom = new ImageViewerToolBarButton(QStringLiteral("100%"), this);
  m_resetZoom->setStyle(MButtonStyleLight::global());
  // Keeps the button at least as wide as "100%" needs, so that a shorter text such as "50%"
  // doesn't shrink it and shift its neighbours. "1000%", at the highest zoom, may still widen it.
  // The style is set first, since the size hint depends on it.
  m_resetZoom->setMinimumWidth(m_resetZoom->minimumSizeHint().width());
  m_resetZoom->setToolTip(actions->resetZoomAction()->text());
  connect(m_resetZoom, &QAbstractButton::clicked, properties, &ImageTransformProperties::resetZoom);
  m_buttons.append(m_resetZoom);
  button(actions->zoomInAction());
  button(actions->rotateLeftAction());
  button(actions->rotateRightAction());
  button(actions->flipHorizontallyAction());
  button(actions->flipVerticallyAction());
  button(actions->fitAction());
  // Until the first changed() the button shows the "100%" it was made with, which agrees with the
  // starting zoom of 1.0.
  connect(properties, &ImageTransformProperties::changed, this, [this] { updateResetZoomBtnText(); });
  layoutControls();
}

// Rounds to whole percent: a zoom of 0.333 gives 33.3 and is shown as "33%".
void ImageViewerToolBar::updateResetZoomBtnText() {
  m_resetZoom->setText(QString::number(qRound(m_properties->zoomScale() * 100)) + "%");
}

// Runs once, at the end of the constructor, when m_buttons is complete; a button appended later
// would not be laid out.
void ImageViewerToolBar::layoutControls() {
  const DpiInfo dpi(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalMargins(2));
  layout->setSpacing(dpi.dipToLogicalX(2));
  auto separator = [&] { layout->addWidget(new ToolBarSeparatorWidget(Qt::Vertical, this), 0, Qt::AlignLeft); };
  for (int i = 0; i < m_buttons.size(); ++i) {
    // Separators go before these indexes and split the ten buttons into save and folder (0, 1),
    // zoom out, reset and zoom in (2 to 4), rotations (5, 6), flips (7, 8) and fit (9).
    if (i == 2 || i == 5 || i == 7 || i == 9) separator();
    layout->addWidget(m_buttons[i], 0, Qt::AlignLeft | Qt::AlignVCenter);
  }
}

// --- ImageViewer

ImageViewer::ImageViewer(QWidget* parent)
    : FileViewer(parent), m_properties(new ImageTransformProperties(this)),
      m_actions(new ImageViewerActions(m_properties, this)),
      m_toolBar(new ImageViewerToolBar(m_actions, m_properties, this)) {}

// Takes the picture by value so that an SVG can be moved on into its widget, which draws from it,
// while a raster image is read from it by reference.
ImageViewer::ImageViewer(const QString& imageFilePathName, SafePicture picture, QWidget* parent)
    : ImageViewer(parent) {
  ImageDisplayWidget* display = nullptr;
  // The test has to come before the move in the branch below it.
  if (isDrawableSvg(picture)) {
    display = new SvgImageDisplayWidget(imageFilePathName, std::move(picture), m_properties, this);
  } else {
    auto* raster = new RasterImageDisplayWidget(imageFilePathName, picture, m_properties, this);
    if (raster->image().isNull()) {
      // The decoder refused it: say why, instead of an empty black area. A picture whose header
      // seemed fine failed further in.
      QSize declaredSize;
      // The picture is still whole here, since the raster widget got it by reference. The declared
      // size is handed on to the message text.
      ImageUtil::PictureProblem problem = ImageUtil::pictureProblem(picture, &declaredSize);
      // The image is known to be null at this point, so None would leave the user without a
      // reason.
      if (problem == ImageUtil::PictureProblem::None) problem = ImageUtil::PictureProblem::Unreadable;
      // From here on the label also serves as the flag for "no picture": finishConstruction(),
      // adjustControls() and layoutControls() test it, so it has to be set before they run.
      m_problemLabel = new QLabel(pictureProblemText(problem, declaredSize), this);
    }
    display = raster;
  }
  // The area is made even for a picture that failed, because its widget holds the file path that
  // isInMemoryImage() and imageFilePathName() return and that saving relies on.
  m_displayArea = new ImageDisplayAreaWidget(display, this);
  finishConstruction();
}

ImageViewer::ImageViewer(const QImage& image, QWidget* parent) : ImageViewer(parent) {
  m_displayArea = new ImageDisplayAreaWidget(new RasterImageDisplayWidget(image, m_properties, this), this);
  finishConstruction();
}

// The common end of both constructors. m_displayArea must be set by now: adjustControls() asks its
// widget whether the image is in memory, and the other steps lay the area out and connect it.
void ImageViewer::finishConstruction() {
  // The display widget keeps the size that zoom and rotation give it; a resizable one would be
  // stretched to the viewport by the scroll area.
  m_displayArea->setWidgetResizable(false);
  adjustControls();
  layoutControls();
  connectControls();
  // Fitting is switched on from the event loop, because the viewport has no final size while the
  // viewer is being built. The action is the timer's receiver, so nothing runs if the viewer is
  // deleted first.
  if (!m_problemLabel) QTimer::singleShot(0, m_actions->fitAction(), &QAction::toggle);
}

bool ImageViewer::isDrawableSvg(const SafePicture& picture) { return picture.isValidSvg(); }

// Goes by the suffix alone, without reading the content: "photo.JPG" is looked up as "jpg". A
// damaged file with a fitting name is therefore accepted and ends in the problem label.
bool ImageViewer::isRasterImageFile(const QString& filePathName) {
  const QFileInfo info(filePathName);
  return info.isFile() && QImageReader::supportedImageFormats().contains(info.suffix().toLower().toUtf8());
}

// An SVG is recognised by its parsed content, so it is accepted whatever its suffix is.
bool ImageViewer::canViewFile(const QString& filePathName, const SafePicture& picture) {
  return isDrawableSvg(picture) || isRasterImageFile(filePathName);
}

// Both getters ask the display widget, so they may be called only once m_displayArea is set.
bool ImageViewer::isInMemoryImage() const { return m_displayArea->imageDisplayWidget()->isInMemoryImage(); }
QString ImageViewer::imageFilePathName() const { return m_displayArea->imageDisplayWidget()->imageFilePathName(); }

void ImageViewer::adjustControls() {
  // An in-memory image has no file whose folder could be opened.
  m_actions->showInFolderAction()->setVisible(!isInMemoryImage());
  // Without a picture there is nothing to zoom, turn or fit; the file may still be saved.
  for (MAction* action : {m_actions->zoomOutAction(), m_actions->zoomInAction(), m_actions->resetZoomAction(),
                          m_actions->rotateLeftAction(), m_actions->rotateRightAction(),
                          m_actions->flipHorizontallyAction(), m_actions->flipVerticallyAction(),
                          m_actions->fitAction()})
    action->setEnabled(!m_problemLabel);
  // This button has no tie to the reset action, so disabling the action above doesn't reach it.
  m_toolBar->resetZoomButton()->setEnabled(!m_problemLabel);
}

void ImageViewer::layoutControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_toolBar, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(m_displayArea, 1);
  if (!m_problemLabel) return;
  // Hidden but kept, as it still supplies the file path for saving and for opening the folder.
  m_displayArea->hide();
  m_problemLabel->setObjectName(QStringLiteral("file_viewer_impl::ImageViewer::problemLabel"));
  m_problemLabel->setWordWrap(true);
  m_problemLabel->setAlignment(Qt::AlignCenter);
  // By default a QLabel guesses the format and would render text that looks like HTML as rich
  // text.
  m_problemLabel->setTextFormat(Qt::PlainText);
  m_problemLabel->setContentsMargins(DpiInfo(this).dipToLogicalMargins(16));
  // With the area hidden, the label gets all the height below the tool bar.
  layout->addWidget(m_problemLabel, 1);
}

void ImageViewer::connectControls() {
  connect(m_actions->saveAction(), &QAction::triggered, this, [this] { showSaveImageDialog(); });
  connect(m_actions->showInFolderAction(), &QAction::triggered, this, [this] { showImageInFolder(); });
  // Listens to toggled() and not to triggered(), which setChecked() and toggle() don't emit: both
  // the first fit after construction and the update from changed() come that way.
  connect(m_actions->fitAction(), &QAction::toggled, m_displayArea,
          [this](bool checked) { m_displayArea->setStretchingOnEntireViewportEnabled(checked); });
}

// The file may have been moved or deleted since it was opened, so this is asked again before each
// use of the path. A missing file is only logged, and the callers then do nothing.
bool ImageViewer::checkImageFileExists() const {
  if (QFile::exists(imageFilePathName())) return true;
  qCritical() << "Image file" << imageFilePathName() << "does not exist.";
  return false;
}

// Proposes a folder and a name, then opens the dialog without waiting for it. The saving itself
// happens in the accepted handler, possibly much later.
void ImageViewer::showSaveImageDialog() {
  QString folder;
  QString name;
  if (isInMemoryImage()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    name = QStringLiteral("image.png");
  } else {
    if (!checkImageFileExists()) return;
    const QFileInfo info(imageFilePathName());
    folder = info.absolutePath();
    name = info.fileName();
  }
  // A picture of a message lies in the profile's media cache, and a pictures folder may not exist
  // yet: a copy saved into the cache would go with it, and a missing folder leaves the dialog
  // wherever a file dialog of the process was last.
  ViewContext* context = viewContext();
  folder = context ? SaveFolder::wishedOrStartFolder(folder, context) : SaveFolder::existingFolder(folder);
  // Without a parent the dialog doesn't go when the viewer does; it deletes itself through the
  // finished() connection below. The accepted handler has the viewer as its context, so it is
  // dropped if the viewer is gone by then.
  auto* dialog = new QFileDialog;
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDirectory(folder);
  dialog->selectFile(name);
  new MPaletteWatcher(MPalette::instance(this), dialog);
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    const QStringList files = dialog->selectedFiles();
    // The context is asked for again instead of captured, since it may have changed while the
    // dialog was open.
    if (!files.isEmpty() && viewContext()) SaveFolder::remember(viewContext(), files.first());
    // An empty selection is passed on as an empty name, which saveImageToFile() logs as a failure.
    saveImageToFile(files.isEmpty() ? QString() : files.first());
  });
  // deleteLater() waits for the event loop, so the accepted handler can still read the selected
  // files. finished() comes after cancelling too, so the dialog is freed in both cases.
  connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
  dialog->open();
}

// An in-memory image is encoded as PNG whatever suffix the name has. A file is copied byte for
// byte and so keeps its format. Zoom, rotation and flips affect neither, as they belong to the
// view.
void ImageViewer::saveImageToFile(const QString& filePathName) {
  if (isInMemoryImage()) {
    // The cast relies on in-memory images being shown by the raster widget, which the QImage
    // constructor creates.
    const auto* raster = static_cast<RasterImageDisplayWidget*>(m_displayArea->imageDisplayWidget());
    if (filePathName.isEmpty() || !raster->image().save(filePathName, "PNG"))
      qCritical().noquote() << "Failed to save image to file: " + filePathName;
    return;
  }
  // Past this check the shown file has a canonical path that isn't empty, while a target that
  // doesn't exist yet has an empty one, so the two can't be taken for the same file below.
  // Symbolic links are resolved: a link to the shown file counts as that file.
  if (!checkImageFileExists()) return;
  // Saving over the shown file itself would remove it before the copy: the file stays as it is.
  if (!filePathName.isEmpty() && QFileInfo(filePathName).canonicalFilePath() ==
                                     QFileInfo(imageFilePathName()).canonicalFilePath()) {
    qInfo().noquote() << "Image is already saved as " + filePathName;
    return;
  }
  // QFile::copy() doesn't overwrite, so an existing target has to go first. If it can't be
  // removed, the copy fails and is logged.
  if (!filePathName.isEmpty() && QFile::exists(filePathName)) QFile::remove(filePathName);
  if (filePathName.isEmpty() || !QFile::copy(imageFilePathName(), filePathName))
    qCritical().noquote() << "Failed to save image as " + filePathName;
}

void ImageViewer::showImageInFolder() {
  if (checkImageFileExists()) DesktopUtil::openContainingFolder(imageFilePathName());
}

// --- MediaViewer

QWidget* MediaPlayerNeedsImpl::createMediaPlayerControls(MediaPlayer* player) {
  return new MediaPlayerControlsWidget(player, nullptr);
}

MediaViewer::MediaViewer(const QString& mediaFilePathName, QWidget* parent) : FileViewer(parent) {
  m_player = MediaPlayer::createInstance(mediaFilePathName, new MediaPlayerNeedsImpl(nullptr), this);
  m_player->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* layout = new QVBoxLayout(this);
  // A video reaches the edges of the viewer; without a video format the layout keeps its default
  // margins around the player.
  if (!m_player->mediaInfo().videoFormat().isNull()) layout->setContentsMargins(0, 0, 0, 0);
  layout->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_player, 0);
}

// Like the check for raster images, this looks at the suffix and not at the content. The
// comparison ignores case, so the spelling in the container list doesn't matter.
bool MediaViewer::canViewFile(const QString& filePathName) {
  const QFileInfo info(filePathName);
  return info.isFile() && MediaPlayer::supportContainers().contains(info.suffix().toLower(), Qt::CaseInsensitive);
}

// Audio needs an audio format and no video format. Everything else counts as video: files with
// both, files with pictures alone, and those for which neither format is known.
FileViewerMediaType MediaViewer::mediaType() const {
  const MediaPlayerMediaInfo info = m_player->mediaInfo();
  if (!info.audioFormat().isNull() && info.videoFormat().isNull()) return FileViewerMediaType::Audio;
  return FileViewerMediaType::Video;
}

}  // namespace file_viewer_impl
