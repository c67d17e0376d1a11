/*
 * Combines a figure, which holds the checked state and paints the mark, with an optional caption
 * in a row layout. Mouse clicks and Space both end in onClicked(), and code goes through
 * setChecked(); either way a group decides if there is one, then the radio button rule, and
 * otherwise the state simply changes. These paths meet in doSetChecked(), which updates the figure
 * and emits toggled(). Changes of mode, caption widget, alignment or margins rebuild the row
 * through relayout().
 */
#include "widgets/mcheck_box/MCheckBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "core/prime/ObjectUtil.h"
#include "look/DpiInfo.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mcheck_box/MCheckBoxesGroup.h"
#include "widgets/mcheck_box/impl/SwitchFigures.h"
#include "widgets/mlabel/MLabel.h"

using mcheck_box_impl::AbstractSwitchFigure;

MCheckBox::MCheckBox(QWidget* parent) : MCheckBox(CheckBox, QString(), parent) {}

MCheckBox::MCheckBox(const QString& text, QWidget* parent) : MCheckBox(CheckBox, text, parent) {}

MCheckBox::MCheckBox(Mode mode, QWidget* parent) : MCheckBox(mode, QString(), parent) {}

MCheckBox::MCheckBox(Mode mode, const QString& text, QWidget* parent) : QWidget(parent), m_mode(mode) {
  // Tab reaches the control, while a click leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  // The figure has to exist before setText(), whose relayout() puts it into the row.
  createFigure();
  // An empty caption still gets its label; only a null text leaves the control without one.
  if (!text.isNull()) setText(text);
  auto* watcher = new MouseClickWatcher(this);
  watcher->setAnimationEnabled(true);
  connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &MCheckBox::onClicked);
  m_margins = DpiInfo(this).dipToLogicalMargins(2);
  // Needed even after setText(), which laid the row out while m_margins was still zero.
  relayout();
}

MCheckBox::~MCheckBox() = default;

QString MCheckBox::text() const {
  if (!m_buddy) return QString();
  const QVariant value = ObjectUtil::getStaticProperty(m_buddy, "text");
  return value.canConvert<QString>() ? value.toString() : QString();
}

// The first call creates a word-wrapping label. Later calls keep the caption widget, whatever its
// type, and change its text through the property or else a setText method.
void MCheckBox::setText(const QString& text) {
  if (!m_buddy) {
    auto* label = new MLabel(text, this);
    label->setWordWrapEnabled(true);
    m_buddy = label;
    relayout();
    return;
  }
  if (ObjectUtil::setStaticProperty(m_buddy, "text", text)) return;
  const QMetaObject* meta = m_buddy->metaObject();
  // The meta-object lists slots and Q_INVOKABLE methods but not plain member functions; a caption
  // that offers neither way keeps its text.
  if (meta->indexOfMethod("setText(QString)") >= 0) QMetaObject::invokeMethod(m_buddy, "setText", Q_ARG(QString, text));
}

void MCheckBox::setBuddy(QWidget* buddy) {
  // Null is ignored, so a caption can be replaced here but not removed.
  if (!buddy) return;
  // Passing the current caption again must not delete it.
  if (m_buddy && m_buddy != buddy) delete m_buddy;
  buddy->setParent(this);
  m_buddy = buddy;
  relayout();
}

void MCheckBox::setBuddyAlignment(Qt::Alignment alignment) {
  m_buddyAlignment = alignment;
  relayout();
}

void MCheckBox::setMarginsInDip(const QMargins& margins) {
  m_margins = DpiInfo(this).dipToLogical(margins);
  relayout();
}

void MCheckBox::setWordWrapEnabled(bool enabled) {
  if (auto* label = qobject_cast<MLabel*>(m_buddy)) {
    label->setWordWrapEnabled(enabled);
  } else if (auto* qlabel = qobject_cast<QLabel*>(m_buddy)) {
    qlabel->setWordWrap(enabled);
  }
}

bool MCheckBox::isChecked() const { return m_figure->isChecked(); }

void MCheckBox::setMode(MCheckBox::Mode mode) {
  if (mode == m_mode) return;
  m_mode = mode;
  createFigure();
  relayout();
}

// Changes made by code are not animated, unlike clicks. Outside a group, false has no effect on a
// radio button, so toggle() on a checked one does nothing either.
void MCheckBox::setChecked(bool isChecked) {
  if (m_group) {
    m_group->setChecked(this, isChecked, false);
    return;
  }
  if (isChecked == this->isChecked()) return;
  if (m_mode == RadioButton) {
    doSetCheckedAutoExclusive(isChecked, false);
  } else {
    doSetChecked(isChecked, false);
  }
}

void MCheckBox::toggle() { setChecked(!isChecked()); }

// Emits toggled() even when the state stays the same, so callers compare the states first.
void MCheckBox::doSetChecked(bool isChecked, bool isAnimationEnabled) {
  m_figure->setChecked(isChecked, isAnimationEnabled);
  emit toggled(isChecked);
}

void MCheckBox::doSetCheckedAutoExclusive(bool isChecked, bool isAnimationEnabled) {
  // A radio button is unchecked only by checking another.
  if (!isChecked || this->isChecked()) return;
  // This button is checked before the old one is cleared: with A checked, checking B emits
  // toggled(true) from B and then toggled(false) from A.
  doSetChecked(true, isAnimationEnabled);
  QWidget* parent = parentWidget();
  if (!parent) return;
  for (MCheckBox* sibling : parent->findChildren<MCheckBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Grouped siblings answer to their group, and the other modes do not take part in the
    // exclusion.
    if (sibling == this || sibling->m_group || sibling->m_mode != RadioButton || !sibling->isChecked()) continue;
    sibling->doSetChecked(false, isAnimationEnabled);
  }
}

void MCheckBox::onClicked() {
  if (m_group) {
    m_group->handleCheckBoxClicked(this);
    return;
  }
  const bool checked = !isChecked();
  if (m_mode == RadioButton) {
    doSetCheckedAutoExclusive(checked, true);
  } else {
    doSetChecked(checked, true);
  }
}

void MCheckBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Auto-repeat is accepted as well, so holding Space toggles once and the repeats do not travel
  // on to the parent.
  event->accept();
  // Space is the keyboard's click: it takes the click's own path, so that a box whose click is
  // overridden (one that waits for a server's answer before it moves its mark, a menu row that
  // applies its choice) does on Space what it does on a click.
  if (!event->isAutoRepeat()) onClicked();
}

void MCheckBox::paintEvent(QPaintEvent*) {
  // Just the focus frame is drawn here; the figure and the caption are child widgets that paint
  // themselves.
  if (QApplication::focusWidget() != this) return;
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = rect().marginsRemoved(m_margins);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void MCheckBox::createFigure() {
  // The state lives in the figure, so it is carried over to the new one; the first call has no old
  // figure and starts unchecked.
  const bool wasChecked = m_figure && m_figure->isChecked();
  delete m_figure;
  switch (m_mode) {
    case RadioButton:
      m_figure = new mcheck_box_impl::RadioButtonFigure(this);
      break;
    case ToggleSwitch:
      m_figure = new mcheck_box_impl::ToggleSwitchFigure(this);
      break;
    case RotarySwitch:
      m_figure = new mcheck_box_impl::RotarySwitchFigure(this);
      break;
    case UpDownSwitch:
      m_figure = new mcheck_box_impl::UpDownSwitchFigure(this);
      break;
    case CheckBox:
    default:
      m_figure = new mcheck_box_impl::CheckBoxFigure(this);
      break;
  }
  // Set on the figure directly, so a change of mode emits no toggled().
  m_figure->setChecked(wasChecked, false);
  // A figure made after the control was shown is not shown by the layout by itself.
  if (isVisible()) m_figure->show();
}

void MCheckBox::relayout() {
  delete layout();
  auto* box = new QHBoxLayout(this);
  // One pixel more than m_margins keeps the content inside the focus frame, which paintEvent()
  // draws at m_margins.
  box->setContentsMargins(m_margins + QMargins(1, 1, 1, 1));
  // An average character width of 7 gives 8.4, truncated to 8.
  box->setSpacing(int(int(QFontMetrics(font()).averageCharWidth()) * 1.2));
  // The vertical part of the buddy alignment moves the figure: AlignTop puts it at the top edge,
  // while the caption stays vertically centred.
  const Qt::Alignment vertical = m_buddyAlignment & (Qt::AlignTop | Qt::AlignBottom | Qt::AlignBaseline);
  const Qt::Alignment horizontal = m_buddyAlignment & Qt::AlignHorizontal_Mask;
  if (m_mode == ToggleSwitch || m_mode == UpDownSwitch) {
    // The caption at the left, the switch at the right edge.
    if (m_buddy) box->addWidget(m_buddy, 1, horizontal | Qt::AlignVCenter);
    box->addWidget(m_figure, 0, vertical | Qt::AlignRight | Qt::AlignVCenter);
  } else {
    box->setAlignment(Qt::AlignLeft);
    box->addWidget(m_figure, 0, vertical | Qt::AlignLeft | Qt::AlignVCenter);
    if (m_buddy) box->addWidget(m_buddy, 1, horizontal | Qt::AlignVCenter);
  }
}

#include "widgets/mcheck_box/moc_MCheckBox.cpp"
