/*
 * The label's colour is written into its markup by setText, while the box behind it picks its
 * colours at each paint. A palette change therefore only needs a repaint of the box.
 */
#include "widgets/error_banner/ErrorBanner.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

#include "look/MPalette.h"

ErrorBanner::ErrorBanner(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {
  m_label->setWordWrap(true);
  // Needed for the colour span that setText wraps around the escaped text.
  m_label->setTextFormat(Qt::RichText);
  // An explicit hide keeps the empty banner from appearing along with its parent.
  hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_label);
  connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

ErrorBanner::~ErrorBanner() = default;

void ErrorBanner::setText(const QString& text) {
  // Escaped: the text is shown as it is, whatever it contains.
  const QString escaped = text.trimmed().toHtmlEscaped();
  if (escaped.isEmpty()) {
    m_label->clear();
    hide();
    return;
  }
  const QString color = MPalette::instance(this)->isDark() ? QStringLiteral("#ff4040") : QStringLiteral("#c00000");
  m_label->setText(QStringLiteral("<span style=\"color: ") + color + QStringLiteral("\">") + escaped +
                   QStringLiteral("</span>"));
  show();
}

void ErrorBanner::paintEvent(QPaintEvent*) {
  const bool dark = MPalette::instance(this)->isDark();
  QPainter painter(this);
  // fromRgba reads the top byte as alpha, so 0x40 makes the outline about a quarter opaque.
  painter.setPen(QColor::fromRgba(dark ? 0x40ff0000 : 0x40c00000));
  painter.setBrush(QColor::fromRgba(dark ? 0x20ff4040 : 0x10ff4040));
  // The outline reaches one pixel past the rectangle: at width 100 the rectangle covers x 0 to 98
  // and the right edge is drawn at 99, the last visible column.
  painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}
