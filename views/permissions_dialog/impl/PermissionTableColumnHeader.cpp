/*
 * Builds a column header from two labels and an information button that all start hidden, and
 * paints the background behind them. Each setter fills one part and then shows or hides it by
 * whether its text is empty, so the setters can be called in any order and again later.
 */
#include "views/permissions_dialog/impl/PermissionTableColumnHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/info_button/InfoButton.h"

namespace permissions_dialog_impl {

namespace {

QLabel* newHeaderLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Hidden explicitly, so showing the header does not bring up a label that has no text yet.
  label->hide();
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setTextFormat(Qt::RichText);
  return label;
}

}  // namespace

PermissionTableColumnHeader::PermissionTableColumnHeader(QWidget* parent) : QWidget(parent) {
  m_headerNameLabel = newHeaderLabel(this);
  m_subscriptLabel = newHeaderLabel(this);
  m_descriptionButton = new InfoButton(this);
  m_descriptionButton->hide();

  const DpiInfo dpi(this);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(dpi.dipToLogicalX(3));
  row->addWidget(m_descriptionButton, 0, Qt::AlignTop);
  row->addWidget(m_headerNameLabel, 1, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalMargins(4));
  layout->addLayout(row);
  // Works only after addLayout(), because a layout aligns just the items it already holds.
  layout->setAlignment(row, Qt::AlignHCenter);
  // Takes the spare height, which pushes the subscript to the bottom edge.
  layout->addStretch(1);
  layout->addWidget(m_subscriptLabel);
}

void PermissionTableColumnHeader::setHeaderName(const QString& text) {
  m_headerNameLabel->setText(text);
  m_headerNameLabel->setVisible(!text.isEmpty());
}

void PermissionTableColumnHeader::setHeaderSubscript(const QString& text) {
  // Cleared without the size markup, so the label's text stays truly empty.
  if (text.isEmpty()) {
    m_subscriptLabel->clear();
  } else {
    m_subscriptLabel->setText(QStringLiteral("<small>") + text + QStringLiteral("</small>"));
  }
  m_subscriptLabel->setVisible(!text.isEmpty());
}

void PermissionTableColumnHeader::setDescription(const QString& text) {
  m_descriptionButton->setText(text);
  m_descriptionButton->setVisible(!text.isEmpty());
}

void PermissionTableColumnHeader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), MPalette::instance(this)->bg(3));
}

}  // namespace permissions_dialog_impl
