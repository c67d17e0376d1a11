#include "views/message_widget/impl/TextMessageTimeLabel.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "look/EmojiUtil.h"
#include "look/Glyphs.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "views/message_widget/impl/Texts.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mlabel/MLabelTextLayouter.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace text_message_widget_impl {

// The time's place in the row. It sizes and places the time as the row placed a text label of
// preferred size policy aligned to the middle, so that the row and the label keep their geometry.
class TimeTextItem : public QLayoutItem {
 public:
  explicit TimeTextItem(TextMessageTimeLabel* label) : QLayoutItem(Qt::AlignVCenter), m_label(label) {}

  QSize sizeHint() const override {
    if (isEmpty()) return QSize(0, 0);
    const QSize text = m_label->timeTextSize();
    return QSize(text.width(), std::max(text.height(), m_label->m_timeMinimumHeight));
  }
  QSize minimumSize() const override {
    if (isEmpty()) return QSize(0, 0);
    const QSize text = m_label->timeTextSize();
    const int least = m_label->m_timeMinimumHeight;
    return QSize(text.width(), least > 0 ? least : text.height());
  }
  QSize maximumSize() const override { return isEmpty() ? QSize(0, 0) : QSize(QWIDGETSIZE_MAX, QLAYOUTSIZE_MAX); }
  Qt::Orientations expandingDirections() const override { return {}; }
  bool isEmpty() const override { return m_label->m_expanded; }
  QRect geometry() const override { return m_geometry; }
  void setGeometry(const QRect& rect) override {
    if (isEmpty()) return;
    QSize size = rect.size().boundedTo(maximumSize());
    size.setHeight(std::min(size.height(), sizeHint().height()));
    int y = rect.y() + (rect.height() - size.height()) / 2;
    int x = rect.x();
    if (x < 0) {
      size.rwidth() += x;
      x = 0;
    }
    if (y < 0) {
      size.rheight() += y;
      y = 0;
    }
    size = size.expandedTo(QSize(0, m_label->m_timeMinimumHeight));
    const QRect placed(QPoint(x, y), size);
    if (placed == m_geometry) return;
    m_label->update(m_geometry);
    m_geometry = placed;
    m_label->update(m_geometry);
  }

 private:
  TextMessageTimeLabel* m_label;
  QRect m_geometry;
};

TextMessageTimeLabel::TextMessageTimeLabel(TextMessageWidgetNeeds* needs, QWidget* parent)
    : ClickableWidgetBase(parent), m_needs(needs), m_timeLayout(QString(), font(), this) {
  setBackgroundShadowingEnabled(false);
  connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
  refresh(Util::textMessage(needs));
  connect(Util::engine(needs), &Engine::engineEvent, this, &TextMessageTimeLabel::onEngineEvent);
  connect(this, &ClickableWidgetBase::underMouseChanged, this, &TextMessageTimeLabel::onUnderMouseChanged);
  connect(this, &ClickableWidgetBase::clicked, this, &TextMessageTimeLabel::onClicked);
  // A press without hover (a touch) raises the pencil too.
  connect(this, &ClickableWidgetBase::pressedChanged, this, &TextMessageTimeLabel::adjustEditedIcon);
  layoutControls();
}

TextMessageTimeLabel::~TextMessageTimeLabel() = default;

void TextMessageTimeLabel::layoutControls() {
  if (layout()) return;
  // Until the label is first expanded its one row is its whole layout.
  if (m_createdLabel)
    makeColumn();
  else
    m_row = makeRow(this);
}

QHBoxLayout* TextMessageTimeLabel::makeRow(QWidget* parent) {
  auto* row = parent ? new QHBoxLayout(parent) : new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(DpiInfo(this).dipToLogicalX(6));
  m_timeItem = new TimeTextItem(this);
  row->addItem(m_timeItem);
  if (m_editedIcon) row->addWidget(m_editedIcon, 0, Qt::AlignVCenter);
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
  m_editedIcon = new SvgIconWidget(Glyphs::edit(), this);
  adjustEditedIcon();
  if (m_row) m_row->addWidget(m_editedIcon, 0, Qt::AlignVCenter);
}

void TextMessageTimeLabel::makeExpandedLabels() {
  // A history shows thousands of these collapsed and few are ever expanded: the two lines of the
  // expanded form are made the first time it is shown.
  if (m_createdLabel) return;
  m_createdLabel = new MLabel(this);
  m_editedLabel = new MLabel(this);
  for (MLabel* label : {m_createdLabel, m_editedLabel}) label->setTextContrastLevel(isUnderMouse() ? 1 : 2);
  if (layout()) makeColumn();
}

void TextMessageTimeLabel::refresh(const TextMessage& textMessage) {
  const QLocale locale = QLocale::system();
  const QDateTime created = QDateTime::fromMSecsSinceEpoch(textMessage.createdUtcMillis());
  const qint64 editedMillis = textMessage.properties().lastEditedUtcMillis();
  const QDateTime edited = editedMillis != 0 ? QDateTime::fromMSecsSinceEpoch(editedMillis) : created;
  const bool unedited = created == edited;
  const QString createdText = message_widget_texts::created() + locale.toString(created, QLocale::ShortFormat);
  const QString editedText =
      unedited ? QString() : message_widget_texts::edited() + locale.toString(edited, QLocale::ShortFormat);
  setTimeText(locale.toString(created.time(), QLocale::ShortFormat));
  setToolTip(unedited ? createdText : createdText + QLatin1Char('\n') + editedText);
  if (!m_expanded && !unedited) makeEditedIcon();
  if (m_editedIcon) WidgetUtil::setShown(m_editedIcon, !m_expanded && !unedited);
  if (m_expanded) makeExpandedLabels();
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
  const int ascent = QFontMetrics(font()).ascent();
  m_editedIcon->setFixedSize(ascent, ascent);
  m_editedIcon->setContrastLevel(isUnderMouse() || isPressed() ? 1 : 2);
}

void TextMessageTimeLabel::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::TextMessagesUpdated) return;
  const TextMessage message =
      static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages().findByTextMessageId(
          m_needs->textMessageId());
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
  m_expanded = !m_expanded;
  // The row skips the time while expanded and asks for its place again when collapsed.
  if (m_row) m_row->invalidate();
  update(timeTextGeometry());
  refresh(Util::textMessage(m_needs));
}

void TextMessageTimeLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    m_timeLayout.setFont(font());
    m_timeMinimumHeight = fontHeight();
    invalidateTimeText();
  }
  ClickableWidgetBase::changeEvent(event);
  if (event->type() == QEvent::FontChange) adjustEditedIcon();
}

// --- The collapsed time ---

void TextMessageTimeLabel::setTimeText(const QString& text) {
  if (text == m_timeLayout.text()) return;
  m_timeLayout.setText(text);
  invalidateTimeText();
}

void TextMessageTimeLabel::setTimeTextContrastLevel(int level) {
  m_timeContrastLevel = level;
  update(timeTextGeometry());
}

void TextMessageTimeLabel::invalidateTimeText() {
  m_timeLaidOut = false;
  m_timeSize = QSize(-1, -1);
  if (m_row) m_row->invalidate();
  updateGeometry();
  update();
}

void TextMessageTimeLabel::ensureTimeTextLaidOut() {
  if (m_timeLaidOut) return;
  // Emoji take the emoji font, as in every text label of the client.
  MLabelTextLayouter(&m_timeLayout, false, false, 0, 0, EmojiUtil::createFormatRanges(&m_timeLayout)).layout();
  m_timeLaidOut = true;
}

int TextMessageTimeLabel::fontHeight() const { return int(std::ceil(QFontMetricsF(font()).height())); }

QSize TextMessageTimeLabel::timeTextSize() {
  if (m_timeSize.width() >= 0) return m_timeSize;
  if (m_timeLayout.text().isEmpty()) {
    m_timeSize = QSize(0, fontHeight());
  } else {
    ensureTimeTextLaidOut();
    const QRectF bounds = m_timeLayout.boundingRect();
    m_timeSize = QSize(int(std::ceil(bounds.width())), int(std::ceil(bounds.height())));
  }
  return m_timeSize;
}

QRect TextMessageTimeLabel::timeTextGeometry() const { return m_timeItem ? m_timeItem->geometry() : QRect(); }

void TextMessageTimeLabel::paintEvent(QPaintEvent* event) {
  ClickableWidgetBase::paintEvent(event);
  const QRect place = timeTextGeometry();
  if (m_expanded || place.isEmpty()) return;
  const QRegion region = event->region() & place;
  if (region.isEmpty()) return;
  ensureTimeTextLaidOut();
  QPainter painter(this);
  // The glyphs stay inside the time's place, as inside a label of that size.
  if (region.rectCount() == 1)
    painter.setClipRect(region.boundingRect());
  else
    painter.setClipRegion(region);
  QColor color = MPalette::instance(this)->text(m_timeContrastLevel);
  if (!isEnabled()) {
    HslFilter(0, -100, 0).apply(&color);
    color.setAlpha(96);
  }
  painter.setPen(color);
  m_timeLayout.draw(&painter, place.topLeft(), {}, place);
}

}  // namespace text_message_widget_impl
