/*
 * Keeps an action's QIcon in step with its SVG drawing and its palette. The other constructors
 * delegate to the first, which sets the icon and connects the palette's change signal to
 * refreshIcon(). The static helpers accept any QAction and fall back when it is not an MAction.
 */
#include "widgets/maction/MAction.h"

#include <QIcon>
#include <QPixmap>

#include <cmath>

#include "look/MPalette.h"

MAction::MAction(const SvgIcon& icon, const QString& text, QObject* parent) : QAction(text, parent), m_svgIcon(icon) {
  if (!m_svgIcon.isNull()) setIcon(m_svgIcon.toIcon(MPalette::instance(this)));
  connect(MPalette::instance(this), &MPalette::changed, this, &MAction::refreshIcon);
}

MAction::MAction(const SvgIcon& icon, QObject* parent) : MAction(icon, QString(), parent) {}

MAction::MAction(const QString& text, QObject* parent) : MAction(SvgIcon(), text, parent) {}

MAction::MAction(QObject* parent) : MAction(SvgIcon(), QString(), parent) {}

MAction::~MAction() = default;

void MAction::setSvgIcon(const SvgIcon& icon) {
  if (icon == m_svgIcon) return;
  m_svgIcon = icon;
  setIcon(m_svgIcon.toIcon(MPalette::instance(this)));
}

void MAction::setDestructive(bool destructive) {
  if (destructive == m_isDestructive) return;
  m_isDestructive = destructive;
  // This is QAction's own signal, so widgets presenting the action hear of the flag as of any
  // other change.
  emit changed();
}

bool MAction::isDestructive(const QAction* action) {
  const auto* mAction = qobject_cast<const MAction*>(action);
  return mAction && mAction->m_isDestructive;
}

const SvgIcon& MAction::svgIcon(const QAction* action) {
  if (const auto* mAction = qobject_cast<const MAction*>(action)) return mAction->m_svgIcon;
  static const SvgIcon nullIcon;
  return nullIcon;
}

QImage MAction::createIconImage(const QAction* action, const QSize& size, double devicePixelRatio) {
  // Rounded to whole pixels: 16 x 16 at a ratio of 1.25 becomes 20 x 20.
  const QSize pixelSize(int(std::lround(size.width() * devicePixelRatio)),
                        int(std::lround(size.height() * devicePixelRatio)));
  QImage image;
  const SvgIcon& svg = svgIcon(action);
  if (svg.isNull()) {
    if (!action) return image;
    const QPixmap pixmap = action->icon().pixmap(pixelSize, QIcon::Normal, QIcon::Off);
    if (!pixmap.isNull()) {
      // QIcon may deliver a pixmap smaller than requested, so the image is brought to the exact
      // pixel size.
      image = pixmap.toImage().scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
  } else {
    image = svg.toImage(pixelSize, Qt::IgnoreAspectRatio);
  }
  // Set last, so that the image, now in device pixels, is drawn at the requested logical size.
  if (!image.isNull()) image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

void MAction::refreshIcon() {
  // Also for a null drawing: a plain QIcon set from outside does not survive a palette change.
  setIcon(m_svgIcon.toIcon(MPalette::instance(this)));
}

#include "widgets/maction/moc_MAction.cpp"
