/*
 * Adding a button reparents, styles and connects it, then rebuilds the whole row; the text
 * overload creates the button and takes the same path. No separate list of buttons is kept, so
 * click indices and row order both come from the child order. Painting reads geometry and margins
 * from the layout, so the background appears once the first button has been added.
 */
#include "widgets/mbutton_bar/MButtonBar.h"

#include <QBoxLayout>
#include <QPainter>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mbutton_bar/impl/MButtonBarPainting.h"

MButtonBar::MButtonBar(QWidget* parent) : QWidget(parent) {
  connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

MButtonBar::~MButtonBar() = default;

void MButtonBar::addButton(MButton* button) {
  button->setParent(this);
  button->setStyle(MButtonStyleButtonBar::global());
  // Adding the same button again must not make one click report twice.
  connect(button, &QAbstractButton::clicked, this, &MButtonBar::onButtonClicked, Qt::UniqueConnection);
  relayout();
}

MButton* MButtonBar::addButton(const QString& text) {
  auto* button = new MButton(text, this);
  addButton(button);
  return button;
}

QList<MButton*> MButtonBar::buttons() const { return findChildren<MButton*>(Qt::FindDirectChildrenOnly); }

void MButtonBar::onButtonClicked() {
  // A sender that is not a direct child gives -1, and then no signal goes out.
  const int index = int(buttons().indexOf(qobject_cast<MButton*>(sender())));
  if (index >= 0) emit buttonClicked(index);
}

void MButtonBar::relayout() {
  // A widget can have only one layout, so the old one goes first; deleting it leaves the buttons
  // alive.
  delete layout();
  const DpiInfo dpiInfo(this);
  auto* row = new QHBoxLayout(this);
  row->setSpacing(dpiInfo.dipToLogicalX(3));
  const int margin = dpiInfo.dipToLogicalX(2);
  row->setContentsMargins(margin, margin, margin, margin);
  for (MButton* button : buttons()) row->addWidget(button);
}

void MButtonBar::paintEvent(QPaintEvent*) {
  const QLayout* row = layout();
  if (!row) return;
  const MPalette* palette = MPalette::instance(this);
  // Shade 3 in a light palette, 5 in a dark one.
  const QColor color = palette->bg(3 + 2 * int(palette->isDark()));
  const QRect geometry = row->geometry();
  const double radius =
      mbutton_bar_impl::backgroundCornerRadius(geometry, row->contentsMargins().left(), DpiInfo(this));
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(color);
  painter.setBrush(color);
  painter.drawRoundedRect(geometry, radius, radius, Qt::AbsoluteSize);
}

#include "widgets/mbutton_bar/moc_MButtonBar.cpp"
