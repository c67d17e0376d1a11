/*
 * Keeps the title line outside the layout that the owner sets: the top margin reserves its room
 * and resizeEvent() places it there. The title's switch is the only store of the checked state.
 * Its toggles run adjust(), which enables or disables the other direct children.
 */
#include "widgets/mgroup_box/MGroupBox.h"

#include <QResizeEvent>

#include <algorithm>

#include "look/DpiInfo.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBoxTitleWidget.h"
#include "widgets/mlabel/MLabel.h"

MGroupBox::MGroupBox(QWidget* parent) : MGroupBox(QString(), parent) {}

MGroupBox::MGroupBox(const QString& title, QWidget* parent)
    : QWidget(parent), m_titleWidget(new MGroupBoxTitleWidget(this)) {
  m_titleWidget->label()->setText(title);
  // The title's height of now: a later font change of the title does not move the content.
  setContentsMargins(0, DpiInfo(this).dipToLogicalY(2) + m_titleWidget->sizeHint().height(), 0, 0);
  // Slots run in the order of connection, so receivers of the group box's own toggled() find the
  // controls already adjusted.
  connect(m_titleWidget, &MGroupBoxTitleWidget::toggled, this, &MGroupBox::adjust);
  connect(m_titleWidget, &MGroupBoxTitleWidget::toggled, this, &MGroupBox::toggled);
}

MGroupBox::~MGroupBox() = default;

QString MGroupBox::title() const { return m_titleWidget->label()->text(); }

void MGroupBox::setTitle(const QString& title) { m_titleWidget->label()->setText(title); }

void MGroupBox::setIcon(const SvgIcon& icon) { m_titleWidget->setIcon(icon); }

// isVisible() would not do here, as it also depends on the parents being shown.
bool MGroupBox::isCheckable() const { return !m_titleWidget->toggleSwitch()->isHidden(); }

void MGroupBox::setCheckable(bool checkable) {
  m_titleWidget->toggleSwitch()->setVisible(checkable);
  adjust();
}

bool MGroupBox::isChecked() const { return m_titleWidget->toggleSwitch()->isChecked(); }

void MGroupBox::setChecked(bool checked) { m_titleWidget->toggleSwitch()->setChecked(checked); }

// Disabling a widget disables its descendants too, so the direct children suffice. The title is
// left out, since otherwise a switch turned off could not be turned on again. A child added later
// keeps its state until the next call.
void MGroupBox::adjust() {
  const bool enabled = isChecked();
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child != m_titleWidget) child->setEnabled(enabled);
  }
}

QSize MGroupBox::sizeHint() const {
  const QSize own = QWidget::sizeHint();
  // The layout does not know the title's width: content 120 wide under a title of 180 gives 180.
  // The height needs no such step, because the top margin already contains the title.
  return QSize(std::max(own.width(), m_titleWidget->sizeHint().width()), own.height());
}

void MGroupBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_titleWidget->setGeometry(0, 0, width(), m_titleWidget->sizeHint().height());
}

#include "widgets/mgroup_box/moc_MGroupBox.cpp"
