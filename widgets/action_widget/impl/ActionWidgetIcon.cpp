/*
 * Draws the action's icon afresh at every paint, so no cached image can go stale when the action,
 * palette or pixel ratio changes. The owning row calls the same drawing code through isBlank() to
 * decide whether the icon place is shown.
 */
#include "widgets/action_widget/impl/ActionWidgetIcon.h"

#include <QAction>
#include <QPainter>

#include "look/DpiInfo.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "widgets/maction/MAction.h"
#include "widgets/mcheck_box/MCheckBoxIconDrawer.h"

namespace action_widget_impl {

ActionWidgetIcon::ActionWidgetIcon(QAction* action, QWidget* parent) : QWidget(parent), m_action(action) {
  setFixedSize(DpiInfo(this).dipToLogicalSize(16));
  // Only schedules a repaint; the image is made later, when the row has passed on the action's new
  // enabled state.
  if (action) connect(action, &QAction::changed, this, [this] { refresh(); });
}

QImage ActionWidgetIcon::createIconImage() const {
  if (!m_action) return QImage();
  MPalette* palette = MPalette::instance(this);
  const double ratio = devicePixelRatioF();
  if (m_action->isCheckable()) {
    MCheckBoxIconDrawer drawer;
    drawer.size = size();
    drawer.devicePixelRatio = ratio;
    drawer.palette = palette;
    drawer.isChecked = m_action->isChecked();
    // The widget's own state, inherited from the row, which is disabled together with its action.
    drawer.isEnabled = isEnabled();
    return drawer.drawRadioButton();
  }
  QImage image = MAction::createIconImage(m_action, size(), ratio);
  if (image.isNull()) return image;
  // Checked before the colours: while disabled, coloured drawings are filtered too.
  if (!isEnabled()) {
    HslFilter(0, 0, 0, palette->text(3)).apply(&image);
  } else if (image.isGrayscale()) {
    // Coloured drawings keep their colours; glyphs follow the text.
    HslFilter(0, 0, 0, palette->text(0)).apply(&image);
  }
  return image;
}

void ActionWidgetIcon::paintEvent(QPaintEvent*) {
  const QImage image = createIconImage();
  if (image.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), image);
}

}  // namespace action_widget_impl
