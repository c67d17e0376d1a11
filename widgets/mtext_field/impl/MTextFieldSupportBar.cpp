/*
 * Builds a word-wrapped label in its own layout when there is text and the bar is not collapsed,
 * and holds no content otherwise. Both setters end in refresh(), which rebuilds from scratch and
 * announces a possible change of height on a later turn of the event loop.
 */
#include "widgets/mtext_field/MTextFieldSupportBar.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "look/DpiInfo.h"
#include "look/MPalette.h"

MTextFieldSupportBar::MTextFieldSupportBar(QWidget* parent) : QWidget(parent) {}

MTextFieldSupportBar::~MTextFieldSupportBar() = default;

void MTextFieldSupportBar::setSupportingText(const QString& text, const QColor& color) {
  m_supportingText = text;
  m_supportingTextColor = color;
  refresh();
}

void MTextFieldSupportBar::setCollapsed(bool collapsed) {
  m_collapsed = collapsed;
  refresh();
}

QColor MTextFieldSupportBar::colorToUse() const {
  const MPalette* palette = MPalette::instance(this);
  if (!m_supportingTextColor.isValid()) return palette->text(0);
  return palette->isDark() ? m_supportingTextColor.lighter(120) : m_supportingTextColor.darker(120);
}

void MTextFieldSupportBar::refresh() {
  // Only direct children are listed: a grandchild dies with its parent, and a recursive list would
  // delete it twice.
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
  // The old layout has to go first, because a QWidget refuses a second one.
  delete layout();
  if (!m_supportingText.isEmpty() && !m_collapsed) {
    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpi.dipToLogicalX(3), 0, dpi.dipToLogicalX(3), dpi.dipToLogicalY(3));
    auto* label = new QLabel(this);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    // Escaping makes markup in the text show up literally, and the two-argument arg() fills both
    // places in one pass, so a %1 within the text stays as it is.
    label->setText(QStringLiteral("<span style=\"color: %1\">%2</span>")
                       .arg(colorToUse().name(QColor::HexRgb), m_supportingText.toHtmlEscaped()));
    layout->addWidget(label);
  }
  // The new content has its size once its layout was activated.
  QTimer::singleShot(0, this, [this] { emit heightForWidthChanged(); });
}

int MTextFieldSupportBar::heightForWidth(int width) const {
  const int height = QWidget::heightForWidth(width);
  if (height != -1) return height;
  // Without a layout the size hint's height is -1, which becomes 0 here.
  return std::max(0, minimumSizeHint().height());
}

bool MTextFieldSupportBar::hasHeightForWidth() const { return true; }

#include "widgets/mtext_field/moc_MTextFieldSupportBar.cpp"
