/*
 * Shows a message's time with a pencil if it was edited, and on a click switches to two lines with
 * the full creation and edit times. The time and the pencil are painted by this widget itself
 * through layout items, while the two lines are real labels made on demand. Engine events and
 * clicks lead to refresh(), which sets texts and visibility from the message and the expanded
 * flag. The row pointer is null until the first layout, so code that may run earlier checks it.
 */
#include "views/message_widget/impl/TextMessageTimeLabel.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "views/message_widget/impl/Texts.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace text_message_widget_impl {

TextMessageTimeLabel::TextMessageTimeLabel(TextMessageWidgetNeeds* needs, QWidget* parent)
    : ClickableWidgetBase(parent), m_needs(needs), m_time(this) {
  setBackgroundShadowingEnabled(false);
  // The time and pencil are painted here, so a palette change needs an explicit repaint.
  connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
  // Runs before the layout is made: it may create the pencil, which layoutControls() then puts
  // into the row.
  refresh(Util::textMessage(needs));
  connect(Util::engine(needs), &Engine::engineEvent, this, &TextMessageTimeLabel::onEngineEvent);
  connect(this, &ClickableWidgetBase::underMouseChanged, this, &TextMessageTimeLabel::onUnderMouseChanged);
  connect(this, &ClickableWidgetBase::clicked, this, &TextMessageTimeLabel::onClicked);
  // A press without hover (a touch) raises the pencil too.
  connect(this, &ClickableWidgetBase::pressedChanged, this, &TextMessageTimeLabel::adjustEditedIcon);
  layoutControls();
}

// The layout's items point into the time and the pencil, which go before the widget's children.
TextMessageTimeLabel::~TextMessageTimeLabel() { delete layout(); }

// The pointer refers to a member and is valid only as long as this label lives.
QList<const PaintedLabelText*> TextMessageTimeLabel::paintedTexts() const {
  if (m_expanded) return {};
  return {&m_time};
}

void TextMessageTimeLabel::layoutControls() {
  if (layout()) return;
  // Until the label is first expanded its one row is its whole layout.
  if (m_createdLabel)
    makeColumn();
  else
    m_row = makeRow(this);
}

// With a parent the row becomes that widget's layout; without one the caller must add it to
// another layout, which then owns it.
QHBoxLayout* TextMessageTimeLabel::makeRow(QWidget* parent) {
  auto* row = parent ? new QHBoxLayout(parent) : new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(DpiInfo(this).dipToLogicalX(6));
  row->addItem(new PaintedLabelTextItem(&m_time, Qt::AlignVCenter));
  if (m_editedIcon) row->addItem(new PaintedSvgIconItem(m_editedIcon.get(), Qt::AlignVCenter));
  return row;
}

void TextMessageTimeLabel::makeColumn() {
  // The row becomes the first line of the column of the expanded form.
  delete layout();
  m_column = new QVBoxLayout(this);
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(0);
  m_row = makeRow(nullptr);
  m_column->addLayout(m_row);
  m_column->addWidget(m_createdLabel, 0, Qt::AlignVCenter);
  m_column->addWidget(m_editedLabel, 0, Qt::AlignVCenter);
}

void TextMessageTimeLabel::makeEditedIcon() {
  // Most messages are never edited: their labels go without the pencil.
  if (m_editedIcon) return;
  m_editedIcon = std::make_unique<PaintedSvgIcon>(Glyphs::edit(), this);
  // Gives the pencil its size and contrast before the row takes it in.
  adjustEditedIcon();
  // Without a row yet there is nothing to do, since makeRow() adds an existing pencil itself.
  if (m_row) m_row->addItem(new PaintedSvgIconItem(m_editedIcon.get(), Qt::AlignVCenter));
}

void TextMessageTimeLabel::makeExpandedLabels() {
  // A history shows thousands of these collapsed and few are ever expanded: the two lines of the
  // expanded form are made the first time it is shown.
  if (m_createdLabel) return;
  // Both labels are made together, so elsewhere a check of the first one covers the second.
  m_createdLabel = new MLabel(this);
  m_editedLabel = new MLabel(this);
  // The mouse may already be over the label, and that change will not be signalled again for the
  // new lines.
  for (MLabel* label : {m_createdLabel, m_editedLabel}) label->setTextContrastLevel(isUnderMouse() ? 1 : 2);
  if (layout()) makeColumn();
}

void TextMessageTimeLabel::refresh(const TextMessage& textMessage) {
  const QLocale locale = QLocale::system();
  const QDateTime created = QDateTime::fromMSecsSinceEpoch(textMessage.createdUtcMillis());
  const qint64 editedMillis = textMessage.properties().lastEditedUtcMillis();
  // Without an edit both times are equal, which marks the message as unedited below.
  const QDateTime edited = editedMillis != 0 ? QDateTime::fromMSecsSinceEpoch(editedMillis) : created;
  const bool unedited = created == edited;
  const QString createdText = message_widget_texts::created() + locale.toString(created, QLocale::ShortFormat);
  const QString editedText =
      unedited ? QString() : message_widget_texts::edited() + locale.toString(edited, QLocale::ShortFormat);
  // setText() has to stand first: in the constructor there is no row yet, and with the operands
  // swapped the time would never be set.
  if (m_time.setText(locale.toString(created.time(), QLocale::ShortFormat)) && m_row) m_row->invalidate();
  setToolTip(unedited ? createdText : createdText + QLatin1Char('\n') + editedText);
  // A first edit that arrives while expanded makes no pencil; the refresh upon collapsing does.
  if (!m_expanded && !unedited) makeEditedIcon();
  if (m_editedIcon && m_editedIcon->isHidden() != (m_expanded || unedited)) {
    m_editedIcon->setHidden(m_expanded || unedited);
    if (m_row) m_row->invalidate();
  }
  if (m_expanded) makeExpandedLabels();
  // Once made, the labels are kept current even while hidden.
  if (m_createdLabel) {
    m_createdLabel->setText(createdText);
    m_editedLabel->setText(editedText);
    WidgetUtil::setShown(m_createdLabel, m_expanded);
    WidgetUtil::setShown(m_editedLabel, m_expanded && !unedited);
  }
  updateGeometry();
}

void TextMessageTimeLabel::adjustEditedIcon() {
  if (!m_editedIcon) return;
  // The pencil is a square as high as the font's ascent, so it has to be adjusted whenever the
  // font changes.
  const int ascent = QFontMetrics(font()).ascent();
  if (m_editedIcon->size() != QSize(ascent, ascent)) {
    m_editedIcon->setFixedSize(QSize(ascent, ascent));
    if (m_row) m_row->invalidate();
  }
  m_editedIcon->setContrastLevel(isUnderMouse() || isPressed() ? 1 : 2);
}

void TextMessageTimeLabel::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::TextMessagesUpdated) return;
  const TextMessage message =
      static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages().findByTextMessageId(
          m_needs->textMessageId());
  // An update that doesn't include this message changes nothing.
  if (!message.isNull()) refresh(message);
}

void TextMessageTimeLabel::onUnderMouseChanged(bool isUnderMouse) {
  setTimeTextContrastLevel(isUnderMouse ? 1 : 2);
  for (MLabel* label : {m_createdLabel, m_editedLabel}) {
    if (label) label->setTextContrastLevel(isUnderMouse ? 1 : 2);
  }
  adjustEditedIcon();
}

void TextMessageTimeLabel::onClicked() {
  // The flag must change before refresh(), which derives the visibility of the pencil and both
  // lines from it. The time itself is hidden here because refresh() leaves that alone.
  m_expanded = !m_expanded;
  // The row skips the time while expanded and asks for its place again when collapsed.
  m_time.setHidden(m_expanded);
  if (m_row) m_row->invalidate();
  refresh(Util::textMessage(m_needs));
}

void TextMessageTimeLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // The painted time is no child widget and doesn't inherit the font, so it is passed on by
    // hand.
    m_time.setFont(font());
    if (m_row) m_row->invalidate();
  }
  ClickableWidgetBase::changeEvent(event);
  if (event->type() == QEvent::FontChange) adjustEditedIcon();
}

// --- The collapsed time ---

void TextMessageTimeLabel::setTimeTextContrastLevel(int level) {
  m_timeContrastLevel = level;
  // Only the time's own rectangle is repainted, not the whole label.
  update(timeTextGeometry());
}

void TextMessageTimeLabel::paintEvent(QPaintEvent* event) {
  // The base class paints first, so that the time and pencil end up on top.
  ClickableWidgetBase::paintEvent(event);
  if (timeTextGeometry().isEmpty() && !m_editedIcon) return;
  QPainter painter(this);
  m_time.paint(&painter, event->region(), m_timeContrastLevel);
  if (m_editedIcon) m_editedIcon->paint(&painter, event->region());
}

}  // namespace text_message_widget_impl
