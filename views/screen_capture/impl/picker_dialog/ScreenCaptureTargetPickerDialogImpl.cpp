/*
 * Lets the user pick a screen or window to capture from live previews. Construction builds the
 * frame with an empty widget in the scroll area; popup() then creates the previews, places the
 * dialog over the given widget and shows it. A selection is stored and enables OK if valid; OK
 * emits the stored target and closes, while Cancel closes without a pick. The dialog deletes
 * itself on close, which also happens when the given widget is destroyed, so callers should not
 * hold a plain pointer to it beyond that.
 */
#include "views/screen_capture/impl/picker_dialog/ScreenCaptureTargetPickerDialogImpl.h"

#include <QBoxLayout>
#include <QScreen>
#include <QWindow>

#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "views/screen_capture/impl/picker_dialog/PreviewsWidget.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/widget_util/WidgetUtil.h"

ScreenCaptureTargetPickerDialog* ScreenCaptureTargetPickerDialog::create(QWidget* widget) {
  Q_ASSERT(widget);
  return new screen_capture_impl::ScreenCaptureTargetPickerDialogImpl(widget);
}

namespace screen_capture_impl {

namespace {

// Other languages show the English wording.
const QString& selectCaptureTargetText() {
  static const Tr tr = Tr::inSomeLanguages({.en = "Select capture target",
                                            .ru = "Выберите объект для захвата",
                                            .uk = "Виберіть об'єкт для захоплення"});
  return tr.text();
}

}  // namespace

ScreenCaptureTargetPickerDialogImpl::ScreenCaptureTargetPickerDialogImpl(QWidget* widget) : m_widget(widget) {
  setAttribute(Qt::WA_DeleteOnClose);
  // PreviewsWidget::ignoredWindows() looks for this mark, which keeps the dialog out of its own
  // list; it must be set before popup() builds the previews.
  setProperty("excludedFromCapturableWindowsList", true);
  // Called for its effect: it creates the native window, so that windowHandle() can supply frame
  // margins before the dialog is shown.
  winId();

  new MPaletteWatcher(MPalette::global(), this);
  setWindowTitle(selectCaptureTargetText());
  if (widget) {
    connect(widget, &QObject::destroyed, this, &QWidget::close);
  }

  m_okButton = new MButton(TrCommon::ok(), this);
  m_okButton->setEnabled(false);
  m_okButton->setFocusPolicy(Qt::TabFocus);
  m_cancelButton = new MButton(TrCommon::cancel(), this);
  m_cancelButton->setFocusPolicy(Qt::TabFocus);

  m_scrollArea = new MScrollArea(new QWidget, this);

  const DpiInfo dpi = dpiInfo();
  auto* layout = new QVBoxLayout(this);
  // Keeps the layout from imposing its own minimum on the window; the limit set with
  // setMinimumSize() below applies instead.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->setContentsMargins(dpi.dipToLogicalMargins(10));
  layout->setSpacing(dpi.dipToLogicalY(5));
  layout->addWidget(m_scrollArea, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(dpi.dipToLogicalMargins(10, 15, 10, 10));
  buttons->setSpacing(dpi.dipToLogicalX(15));
  buttons->setSizeConstraint(QLayout::SetFixedSize);
  buttons->addWidget(m_okButton);
  buttons->addWidget(m_cancelButton);
  layout->addLayout(buttons);
  layout->setAlignment(buttons, Qt::AlignRight | Qt::AlignVCenter);

  setMinimumSize(dpi.dipToLogicalSize(300, 260));

  connect(m_okButton, &QAbstractButton::clicked, this, &ScreenCaptureTargetPickerDialogImpl::onOkBtnClicked);
  connect(m_cancelButton, &QAbstractButton::clicked, this, &ScreenCaptureTargetPickerDialogImpl::onCancelBtnClicked);
}

ScreenCaptureTargetPickerDialogImpl::~ScreenCaptureTargetPickerDialogImpl() = default;

// Sizes follow the scale of the given widget, over which the dialog will appear, and fall back to
// the dialog itself when there is no such widget.
DpiInfo ScreenCaptureTargetPickerDialogImpl::dpiInfo() const {
  return DpiInfo(m_widget ? m_widget.data() : static_cast<const QWidget*>(this));
}

// Null until popup() has replaced the empty widget in the scroll area.
PreviewsWidget* ScreenCaptureTargetPickerDialogImpl::previewsWidget() const {
  return qobject_cast<PreviewsWidget*>(m_scrollArea->widget());
}

QSize ScreenCaptureTargetPickerDialogImpl::sizeHint() const {
  return dpiInfo().dipToLogicalSize(800, 600);
}

QRect ScreenCaptureTargetPickerDialogImpl::fittedIntoRoom(const QRect& rect, const QRect& room) {
  return WidgetUtil::adjustedGeometry(rect, QSize(), room);
}

// The size hint is taken as the outer size, title bar included, and the result is the inner
// geometry that setGeometry() expects. A widget of 1000x700 at (200, 100) and a hint of 800x600
// give a frame at (300, 150); with a top margin of 30 alone the result is 800x570 at (300, 180).
QRect ScreenCaptureTargetPickerDialogImpl::placedGeometry() const {
  const QSize hint = sizeHint();
  QMargins frameMargins;
  if (const QWindow* window = windowHandle()) {
    frameMargins = window->frameMargins();
  }
  if (!m_widget) {
    return QRect(pos(), hint).marginsRemoved(frameMargins);
  }
  const QPoint widgetTopLeft = m_widget->mapToGlobal(QPoint(0, 0));
  const QRect frame(widgetTopLeft.x() + (m_widget->width() - hint.width()) / 2,
                    widgetTopLeft.y() + (m_widget->height() - hint.height()) / 2, hint.width(), hint.height());
  const QRect rect = frame.marginsRemoved(frameMargins);
  QScreen* screen = m_widget->screen();
  if (!screen) {
    return rect;
  }
  // The room shrinks by the same margins, so that the frame, and not just the content, is fitted
  // into the available area.
  return fittedIntoRoom(rect, screen->availableGeometry().marginsRemoved(frameMargins));
}

void ScreenCaptureTargetPickerDialogImpl::popup() {
  // Created here and not in the constructor, since each preview starts capturing as soon as the
  // event loop runs.
  PreviewsWidget* previews = PreviewsWidget::create(m_scrollArea->viewport());
  connect(previews, &PreviewsWidget::captureTargetSelected, this, &ScreenCaptureTargetPickerDialogImpl::onCaptureTargetSelected);
  m_scrollArea->setWidget(previews);

  const QRect geometry = placedGeometry();
  show();
  // Applied after show(), so that it overrides the position and size the window got on showing.
  setGeometry(geometry);
}

// Also receives the default target sent when the selected preview fails, which replaces the stored
// choice.
void ScreenCaptureTargetPickerDialogImpl::onCaptureTargetSelected(const ScreenCaptureTarget& target) {
  m_selectedTarget = target;
  m_okButton->setEnabled(target.isValid());
}

void ScreenCaptureTargetPickerDialogImpl::onOkBtnClicked() {
  // Tested again because the chosen window may have closed since it was selected; the dialog then
  // closes without a pick.
  if (m_selectedTarget.isValid()) {
    emit screenCaptureTargetPicked(m_selectedTarget);
  }
  close();
}

void ScreenCaptureTargetPickerDialogImpl::onCancelBtnClicked() {
  close();
}

}  // namespace screen_capture_impl

#include "views/screen_capture/moc_ScreenCaptureTargetPickerDialog.cpp"
#include "views/screen_capture/impl/picker_dialog/moc_ScreenCaptureTargetPickerDialogImpl.cpp"
