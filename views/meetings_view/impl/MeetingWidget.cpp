/*
 * Draws one meeting as a clickable box whose height stands for its length. Painting, size hint and
 * tool tip text each look the message up in the model by its id, so the widget holds no copy of
 * it. Only the tool tip set earlier can go stale, which is why refresh has to be called when the
 * message changes. A meeting the model no longer has yields an empty tip, a size hint of zero
 * height and a box without text.
 */
#include "views/meetings_view/impl/MeetingWidget.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "view_util/ViewContext.h"
#include "views/meetings_view/impl/MeetingsTexts.h"
#include "views/meetings_view/impl/MeetingsViewModel.h"
#include "widgets/event_watchers/MouseClickWatcher.h"

namespace meetings_view_impl {

namespace {
constexpr int kMeetingTextMarginInDip = 5;
constexpr int kToolTipTextMaxLength = 255;

QString firstLineOf(const QString& text) {
  const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'));
  return lineFeed < 0 ? text : text.left(lineFeed);
}
}  // namespace

MeetingWidget::MeetingWidget(MeetingsViewModel* model, qint64 meetingId, QDate date, QWidget* parent)
    : ScheduleBaseWidget(parent), m_model(model), m_meetingId(meetingId), m_date(date) {
  auto* watcher = new MouseClickWatcher(this);
  connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &MeetingWidget::onClicked);
  setToolTip(makeToolTipText());
  setCursor(Qt::PointingHandCursor);
}

bool MeetingWidget::isActivated() const { return m_model->activatedMeetingId() == m_meetingId; }

void MeetingWidget::refresh() {
  setToolTip(makeToolTipText());
  update();
}

// The text is cut to its maximum length before it is escaped, so that the cut cannot fall inside
// an HTML entity.
QString MeetingWidget::makeToolTipText() const {
  const TextMessage message = m_model->meetingMessage(m_meetingId);
  const MeetingsViewModelItem item(message);
  if (item.isNull()) return QString();
  const QString timeFormat = QStringLiteral("HH:mm");
  // A rich text: the room's name and the message are other users' words, escaped.
  return Msg::roomPrefix() + m_model->viewContext()->model()->roomDisplayName(message.roomId()).toHtmlEscaped() +
         Msg::timePrefix() + item.startDateTime().toString(timeFormat) + QStringLiteral(" \u2014 ") +
         item.endDateTime().toString(timeFormat) + QStringLiteral("<br><span>") +
         firstLineOf(message.text()).left(kToolTipTextMaxLength).toHtmlEscaped() + QStringLiteral("</span>");
}

double MeetingWidget::pixHeightForDurationInDip() const {
  const MeetingsViewModelItem item(m_model->meetingMessage(m_meetingId));
  if (item.isNull()) return 0;
  // At 60 DIP an hour a meeting of 1.5 hours is 90 DIP tall.
  return m_model->timeLineHourPixelLengthInDip() * item.durationHours();
}

QSize MeetingWidget::calculateMinSizeHint() const {
  const DpiInfo dpi(this);
  return QSize(dpi.dipToLogicalX(m_model->dateColumnPixelMinWidthInDip() - 16),
               QFontMetrics(font()).height() + 2 * dpi.dipToLogicalY(kMeetingTextMarginInDip));
}

QSize MeetingWidget::calculateSizeHint() const {
  const DpiInfo dpi(this);
  // The height follows the duration alone; a short meeting can come out lower than
  // calculateMinSizeHint, which asks for one line of text and both margins.
  return QSize(minimumSizeHint().width(), int(std::round(dpi.dipToLogicalY(pixHeightForDurationInDip()))));
}

bool MeetingWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    event->accept();
    // The rectangle hides the tip once the cursor leaves the box; -1 lets Qt choose the time by
    // the length of the text.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip(), this, rect(), -1);
    return true;
  }
  return ScheduleBaseWidget::event(event);
}

void MeetingWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const MPalette* palette = MPalette::instance(this);
  const bool isDark = palette->isDark();
  const QColor fill = isDark ? QColor(0x37, 0x5B, 0x5A) : QColor(0xE0, 0xEA, 0xF1);
  QColor border = isDark ? fill.darker(150) : QColor(0x2F, 0x44, 0x60);
  if (isActivated()) border = isDark ? palette->yellow().darker(150) : palette->yellow();
  // One device pixel wide: at a ratio of 2 the pen is 0.5 logical pixels.
  QPen pen(border, 1.0 / devicePixelRatioF(), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(fill);
  // Half a pixel of inset keeps the outline inside the widget: a width of 100 is drawn from 0.5 to
  // 99.5.
  painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
  painter.setClipRect(event->rect());

  const TextMessage message = m_model->meetingMessage(m_meetingId);
  if (MeetingsViewModelItem(message).isNull()) {
    qCritical().noquote() << "Meeting message not found by id" << m_meetingId;
    return;
  }
  const double margin = DpiInfo(this).dipToLogicalY(double(kMeetingTextMarginInDip));
  const QRectF textRect(margin, margin, width() - 2 * margin, height() - 2 * margin);
  const QString text = firstLineOf(message.text());
  const QFontMetricsF metrics(font());
  double elisionWidth = metrics.horizontalAdvance(text);
  if (elisionWidth > textRect.width()) {
    const int lines = int(std::floor(textRect.height() / metrics.height()));
    elisionWidth = lines >= 2 ? (lines - 0.5) * textRect.width() : textRect.width();
  }
  painter.setPen(palette->text(1));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   metrics.elidedText(text, Qt::ElideRight, elisionWidth));
}

void MeetingWidget::onClicked(const QPoint& pos) {
  Q_UNUSED(pos);
  m_model->viewContext()->showTextMessageInRoom(m_meetingId);
}

}  // namespace meetings_view_impl

#include "views/meetings_view/impl/moc_MeetingWidget.cpp"
