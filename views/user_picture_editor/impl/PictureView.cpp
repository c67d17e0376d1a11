/*
 * Paints the edited picture beneath a centred square frame and turns mouse, pinch, clipboard and
 * drop input into changes of the model. Two values describe the geometry: m_picturePos, the
 * picture's top left corner in view coordinates, and the model's crop area, which is given in
 * picture coordinates and also supplies the frame's size. A drag moves the position, pushes it
 * back until the frame is covered, and then writes the crop area. Pinches change only the
 * adjustments; the position is corrected when the model reports the change.
 */
#include "views/user_picture_editor/impl/PictureView.h"

#include <QClipboard>
#include <QGestureEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPinchGesture>
#include <QResizeEvent>

#include <cmath>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "views/user_picture_editor/impl/OutsidePicture.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "views/user_picture_editor/impl/model/Settings.h"
#include "widgets/maction/MAction.h"
#include "widgets/mmenu/MMenu.h"

namespace user_picture_editor_impl {

PictureView::PictureView(Model* model, QWidget* parent) : QWidget(parent), m_model(model) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  setMinimumSize(model->settings()->filterPreviewSize());
  setCursor(Qt::SizeAllCursor);
  setAcceptDrops(true);
  // Qt delivers pinch gestures only to widgets that have asked for them.
  grabGesture(Qt::PinchGesture);
  reset();
  // Connected after reset(), so the crop area changes made there do not come back as events during
  // construction.
  connect(model, &Model::modelEvent, this, &PictureView::onModelEvent);
}

QSize PictureView::sizeHint() const { return m_model->settings()->cropAreaSize(); }

// The size comes from the model and only the position from the view, so the crop area needs its
// new size before this is called for a new layout.
QRect PictureView::cropFrame() const {
  const QSize crop = m_model->pictureModel()->cropArea().size();
  return QRect(width() / 2 - crop.width() / 2, height() / 2 - crop.height() / 2, crop.width(), crop.height());
}

// Converts the frame to picture coordinates: with the frame at (50, 50) and the picture at (-20,
// 10) the crop area starts at (70, 40). Dragging the picture to the right therefore moves the crop
// area to the left.
QRect PictureView::picturePosRelativelyToCropArea() const { return cropFrame().translated(-m_picturePos); }

void PictureView::fitCropAreaSize() {
  const int margin = DpiInfo(this).dipToLogical(QSize(8, 8)).width();
  const QSize largest = m_model->settings()->cropAreaSize();
  // The square is bounded by the settings and by both sides of the view. With a limit of 300, a
  // view of 400 x 250 and a margin of 8 the side is 242. A view smaller than the margin gives 0
  // instead of a negative size.
  const int side = std::max(0, std::min({largest.width(), width(), height()}) - margin);
  PictureModel* picture = m_model->pictureModel();
  picture->setCropArea(QRect(picture->cropArea().topLeft(), QSize(side, side)));
  keepPictureInsideCropArea();
}

void PictureView::keepPictureInsideCropArea() {
  const QImage& edited = m_model->pictureModel()->editedPicture();
  if (edited.isNull()) return;
  const QRect frame = cropFrame();
  const QRect picture(m_picturePos, edited.size());
  if (picture.contains(frame)) return;
  // Right and bottom edges are compared as left + width, not QRect's inclusive right().
  const int frameRight = frame.x() + frame.width();
  const int frameBottom = frame.y() + frame.height();
  const int pictureRight = picture.x() + picture.width();
  const int pictureBottom = picture.y() + picture.height();
  // Moves the picture just far enough to close the uncovered strip. A frame from 100 to 300 over a
  // picture at -150 with a width of 400, which ends at 250, shifts it by 50 to -100.
  if (frameRight > pictureRight) m_picturePos.rx() += frameRight - pictureRight;
  if (picture.x() > frame.x()) m_picturePos.setX(frame.x());
  if (picture.y() > frame.y()) m_picturePos.setY(frame.y());
  if (frameBottom > pictureBottom) m_picturePos.ry() += frameBottom - pictureBottom;
}

void PictureView::reset() {
  // The frame's size has to be settled first, because the position below is taken from it. Picture
  // and frame then share their top left corner, so the crop area written at the end starts at (0,
  // 0).
  fitCropAreaSize();
  m_picturePos = cropFrame().topLeft();
  m_lastMousePos = QPoint(0, 0);
  m_model->pictureModel()->setCropArea(picturePosRelativelyToCropArea());
}

void PictureView::resizeEvent(QResizeEvent* event) {
  const QSize oldSize = event->oldSize();
  // The first resize event carries an invalid old size; there is no earlier layout to preserve, so
  // the position is set up afresh.
  if (oldSize.width() >= 0 && oldSize.height() >= 0) {
    const QSize newSize = event->size();
    // Follows the view's centre, to which the frame is tied. Each half is rounded by itself, as in
    // cropFrame(): going from 401 to 402 moves the centre from 200 to 201, whereas half of the
    // difference would round to 0.
    m_picturePos += QPoint(newSize.width() / 2 - oldSize.width() / 2, newSize.height() / 2 - oldSize.height() / 2);
    fitCropAreaSize();
  } else {
    reset();
  }
  update();
}

void PictureView::onGeometricAdjustmentsChanged() {
  const QPoint before = m_picturePos;
  keepPictureInsideCropArea();
  // With the position and the frame unchanged, the crop area is still the same and need not be
  // written.
  if (m_picturePos != before) m_model->pictureModel()->setCropArea(picturePosRelativelyToCropArea());
}

void PictureView::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::AdjustmentsChangedModelEvent) {
    const auto& previous = static_cast<const AdjustmentsChangedModelEvent&>(event).previousAdjustments();
    const AdjustmentsModel* adjustments = m_model->adjustmentsModel();
    if (previous.rotateDegree != adjustments->rotateDegree() || previous.zoom != adjustments->zoom())
      onGeometricAdjustmentsChanged();
  } else if (event.type() == ModelEventType::PictureChangedModelEvent) {
    // Resetting on a mere crop area change would throw away the place to which the user has
    // dragged the picture.
    if (static_cast<const PictureChangedModelEvent&>(event).isNewPicture()) reset();
    update();
  }
}

void PictureView::mousePressEvent(QMouseEvent* event) { m_lastMousePos = event->position().toPoint(); }

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  const QPoint before = m_picturePos;
  m_picturePos += position - m_lastMousePos;
  // Moves on even when the picture is held at the frame's edge, so it follows at once when the
  // mouse turns back.
  m_lastMousePos = position;
  keepPictureInsideCropArea();
  if (m_picturePos != before) m_model->pictureModel()->setCropArea(picturePosRelativelyToCropArea());
  update();
}

bool PictureView::handleGesture(QEvent* event) {
  auto* gestureEvent = static_cast<QGestureEvent*>(event);
  auto* pinch = static_cast<QPinchGesture*>(gestureEvent->gesture(Qt::PinchGesture));
  if (pinch == nullptr) return false;
  AdjustmentsModel* adjustments = m_model->adjustmentsModel();
  const QPinchGesture::ChangeFlags changes = pinch->changeFlags();
  // The pinch reports its angle since the gesture began, so only the difference from the last
  // report is added. The scale factor already is the step since the last report and is multiplied
  // in directly: a zoom of 120 with a factor of 1.25 becomes 150.
  if (changes & QPinchGesture::RotationAngleChanged)
    adjustments->setRotateDegree(int(std::lround(adjustments->rotateDegree() + pinch->rotationAngle() -
                                                 pinch->lastRotationAngle())));
  if (changes & QPinchGesture::ScaleFactorChanged)
    adjustments->setZoom(int(std::lround(adjustments->zoom() * pinch->scaleFactor())));
  gestureEvent->accept(pinch);
  return true;
}

// Trackpads on some platforms deliver a pinch as native zoom and rotate events instead of a
// gesture; they change the same adjustments.
bool PictureView::handleNativeZoom(QEvent* event) {
  auto* native = static_cast<QNativeGestureEvent*>(event);
  AdjustmentsModel* adjustments = m_model->adjustmentsModel();
  if (native->gestureType() == Qt::ZoomNativeGesture) {
    // The native value is an increment, not a factor: 0.1 turns a zoom of 100 into 110.
    adjustments->setZoom(int(std::lround(adjustments->zoom() * (1.0 + native->value()))));
  } else if (native->gestureType() == Qt::RotateNativeGesture) {
    adjustments->setRotateDegree(int(std::lround(adjustments->rotateDegree() + native->value())));
  } else {
    return false;
  }
  event->accept();
  return true;
}

bool PictureView::event(QEvent* event) {
  if (event->type() == QEvent::Gesture && handleGesture(event)) return true;
  if (event->type() == QEvent::NativeGesture && handleNativeZoom(event)) return true;
  // Whatever is not consumed above must reach the base class, which calls the paint, mouse, resize
  // and drop handlers.
  return QWidget::event(event);
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const PictureModel* picture = m_model->pictureModel();
  if (picture->scaledPicture().isNull()) {
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
    return;
  }
  painter.fillRect(rect(), Qt::black);
  // The edited picture can be null while the scaled one exists; the view then shows black under
  // the frame.
  if (!picture->editedPicture().isNull()) painter.drawImage(m_picturePos, picture->editedPicture());
  const QRect frame = cropFrame();
  QPainterPath outside;
  outside.addRect(rect());
  QPainterPath inside;
  inside.addRect(frame);
  painter.setPen(QColor(0, 0, 0, 128));
  painter.setBrush(QColor(0, 0, 0, 128));
  // Subtracting the frame from the whole view darkens the surroundings and leaves the picture
  // inside the frame at full brightness.
  painter.drawPath(outside.subtracted(inside));
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::NoBrush);
  const int left = frame.x();
  const int top = frame.y();
  const int c = frame.width();
  painter.drawLine(left, top, left, top + c);
  painter.drawLine(left, top + c, left + c, top + c);
  painter.drawLine(left + c, top + c, left + c, top);
  painter.drawLine(left + c, top, left, top);
}

QImage PictureView::mimeDataToImage(const QMimeData* data) { return OutsidePicture::fromMimeData(data).image; }

bool PictureView::loadPictureFromMimeData(Model* model, const QMimeData* data) {
  const OutsidePicture picture = OutsidePicture::fromMimeData(data);
  // The error is tested first, because a refused picture has a null image too. A null image
  // without an error means that the data held no picture, and the model is not told.
  if (!picture.isAccepted()) {
    model->rejectOutsidePicture(picture.error);
    return false;
  }
  if (picture.image.isNull()) return false;
  model->pictureModel()->setPicture(picture.image);
  return true;
}

void PictureView::copyImageToClipBoard() {
  // Copies the whole edited picture, not just the part inside the frame.
  QGuiApplication::clipboard()->setImage(m_model->pictureModel()->editedPicture(), QClipboard::Clipboard);
}

void PictureView::pasteImageFromClipBoard() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  // Asked again here, since the clipboard may have changed after the menu was opened.
  if (OutsidePicture::isOffered(data)) loadPictureFromMimeData(m_model, data);
}

void PictureView::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  showContextMenu();
}

void PictureView::showContextMenu() {
  auto* menu = new MMenu(this);
  auto* copy = new MAction(Glyphs::copyImage(), TrCommon::copy(), menu);
  connect(copy, &QAction::triggered, this, &PictureView::copyImageToClipBoard);
  menu->addAction(copy);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  if (OutsidePicture::isOffered(data)) {
    auto* paste = new MAction(Glyphs::paste(), TrCommon::paste(), menu);
    connect(paste, &QAction::triggered, this, &PictureView::pasteImageFromClipBoard);
    menu->addAction(paste);
  }
  menu->popup();
}

void PictureView::dragEnterEvent(QDragEnterEvent* event) {
  // Without acceptance on entry Qt would not deliver the drop. The picture itself is read only in
  // dropEvent(), where it can still be refused.
  if (OutsidePicture::isOffered(event->mimeData())) event->acceptProposedAction();
}

void PictureView::dropEvent(QDropEvent* event) {
  if (loadPictureFromMimeData(m_model, event->mimeData())) event->acceptProposedAction();
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_PictureView.cpp"
