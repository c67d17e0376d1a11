/*
 * Turns clicks on the navigation buttons, the calendar and the room selection into calls on the
 * model and its filter, and refreshes its own texts and button states from their signals. A jump
 * makes a round trip: jumpToDate() sets the model's period, periodChanged comes back, and
 * onPeriodChanged() updates the label and buttons. Room choices return the same way through
 * MeetingsFilter::updated. The period and the selection are not stored here but read from the
 * model each time.
 */
#include "views/meetings_view/impl/MeetingsToolBar.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLocale>

#include "views/meetings_view/impl/MeetingsFilter.h"
#include "views/meetings_view/impl/MeetingsTexts.h"
#include "views/meetings_view/impl/MeetingsViewModel.h"
#include "views/meetings_view/impl/Resources.h"
#include "views/select_rooms_widget/SelectRoomsDialog.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace meetings_view_impl {

namespace {
const QString kPeriodSeparator = QStringLiteral(" \u2014 ");

// A null icon gives a button without one, as the room filter has, which shows text. With no focus
// policy a click leaves the keyboard focus where it was.
MButton* makeToolBarButton(const SvgIcon& icon, QWidget* parent) {
  auto* button = icon.isNull() ? new MButton(parent) : new MButton(icon, parent);
  button->setStyle(MButtonStyleLight::global());
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QString englishDate(const QDate& date, const QString& format) { return QLocale::c().toString(date, format); }
}  // namespace

// One day gives "March 3, 2024"; days of one year name the year once, "March 3 — March 5, 2024"; a
// period across New Year names both, "December 30, 2024 — January 2, 2025".
QString meetingsPeriodText(const QDate& start, const QDate& end) {
  const QString full = QStringLiteral("MMMM d, yyyy");
  if (start == end) return englishDate(start, full);
  if (start.year() == end.year())
    return englishDate(start, QStringLiteral("MMMM d")) + kPeriodSeparator + englishDate(end, full);
  return englishDate(start, full) + kPeriodSeparator + englishDate(end, full);
}

MeetingsToolBar::MeetingsToolBar(MeetingsViewModel* model, QWidget* parent)
    : QWidget(parent),
      m_model(model),
      m_jumpToEarliestButton(makeToolBarButton(Resources::global().scrollToBeginningIcon, this)),
      m_prevButton(makeToolBarButton(Resources::global().scrollOneDayBackwardIcon, this)),
      m_nextButton(makeToolBarButton(Resources::global().scrollOneDayForwardIcon, this)),
      m_jumpToLatestButton(makeToolBarButton(Resources::global().scrollToEndIcon, this)),
      m_periodLabel(new MLabel(this)),
      m_filterByRoomButton(makeToolBarButton(SvgIcon(), this)) {
  m_periodLabel->setClickable(true);
  m_periodLabel->setTextElidingEnabled(true);
  connect(model, &MeetingsViewModel::periodChanged, this, [this] { onPeriodChanged(); });
  connect(model, &MeetingsViewModel::minMaxMeetingDateMayHaveChanged, this, [this] { adjustNavigationButtons(); });
  connect(model->meetingsFilter(), &MeetingsFilter::updated, this, [this] { onFilterUpdated(); });
  connect(m_jumpToEarliestButton, &MButton::clicked, this, [this] { jumpToDate(m_model->earliestMeetingDate()); });
  connect(m_prevButton, &MButton::clicked, this, [this] { jumpToDate(m_model->periodStart().addDays(-1)); });
  connect(m_nextButton, &MButton::clicked, this, [this] { jumpToDate(m_model->periodStart().addDays(1)); });
  connect(m_jumpToLatestButton, &MButton::clicked, this, [this] { jumpToDate(m_model->latestMeetingDate()); });
  connect(m_filterByRoomButton, &MButton::clicked, this, [this] { onFilterByRoomButtonClicked(); });
  connect(m_periodLabel, &MLabel::clicked, this, [this] { onPeriodLabelClicked(); });
  // The model already has a period and a selection, so the first texts are set by hand. The layout
  // comes last because it fixes the filter button's width from its text.
  updateFilterByRoomButtonText();
  onPeriodChanged();
  layoutWidgets();
}

MeetingsToolBar::~MeetingsToolBar() = default;

void MeetingsToolBar::jumpToDate(const QDate& date) {
  // From an invalid period the length counts 0, which would ask for an end before the start and
  // keep the view invalid for good: a day at least.
  const qint64 length = std::max<qint64>(1, m_model->daysCount());
  // The outer max wins, so the start is never before the earliest meeting. With meetings from
  // March 1 to 20, today March 10 and a 7-day period, the last allowed start is March 14: asking
  // for March 18 shows March 14 to 20.
  const QDate start = std::max(m_model->earliestMeetingDate(), std::min(date, m_model->maxPeriodStartDate()));
  m_model->setPeriod(start, start.addDays(length - 1));
}

void MeetingsToolBar::adjustNavigationButtons() {
  const bool canGoBack = m_model->earliestMeetingDate() < m_model->periodStart();
  m_jumpToEarliestButton->setEnabled(canGoBack);
  m_prevButton->setEnabled(canGoBack);
  // Matches the limit in maxPeriodStartDate(): forward is open while the start lies before today
  // or a meeting lies past the period's end.
  const bool canGoForward = m_model->periodStart() < m_model->currDateTime().date() ||
                            m_model->latestMeetingDate() > m_model->periodEnd();
  m_nextButton->setEnabled(canGoForward);
  m_jumpToLatestButton->setEnabled(canGoForward);
}

void MeetingsToolBar::onPeriodChanged() {
  if (m_model->isPeriodValid()) {
    adjustNavigationButtons();
    updatePeriodLabelText();
  } else {
    // These two step from the period's start, which is no date now. The two end buttons keep the
    // state they had.
    m_prevButton->setEnabled(false);
    m_nextButton->setEnabled(false);
    m_periodLabel->setText(QStringLiteral("---"));
  }
}

void MeetingsToolBar::updatePeriodLabelText() {
  m_periodLabel->setText(meetingsPeriodText(m_model->periodStart(), m_model->periodEnd()));
}

void MeetingsToolBar::updateFilterByRoomButtonText() {
  const FlatSet<qint64>& ids = m_model->meetingsFilter()->selectedRoomsIds();
  // An empty selection means no restriction, so it reads as all rooms and not as 0.
  m_filterByRoomButton->setText(Msg::roomsPrefix() + (ids.isEmpty() ? Msg::allRooms() : QString::number(ids.size())));
}

void MeetingsToolBar::onFilterUpdated() {
  updateFilterByRoomButtonText();
  // The button's width is fixed, so a text of another width, such as 10 after 9, needs a new
  // layout.
  if (m_filterByRoomButton->sizeHint().width() != m_filterByRoomButton->width()) layoutWidgets();
}

void MeetingsToolBar::onFilterByRoomButtonClicked() {
  SelectRoomsDialog* dialog = SelectRoomsDialog::popup(m_model->viewContext());
  if (!dialog) return;
  dialog->setControlsVisible(false);
  SelectRoomsWidget* rooms = dialog->selectRoomsWidget();
  // Set before the connection below, so that filling in the present selection is not taken for a
  // choice by the user.
  rooms->setRoomsSelected(m_model->meetingsFilter()->selectedRoomsIds());
  connect(rooms, &SelectRoomsWidget::selectedRoomIdsChanged, this, [this, rooms] { onSelectedRoomIdsChanged(rooms); });
}

void MeetingsToolBar::onSelectedRoomIdsChanged(SelectRoomsWidget* rooms) {
  m_model->meetingsFilter()->setSelectedRoomsIds(rooms->selectedRoomIds());
}

void MeetingsToolBar::onPeriodLabelClicked() {
  auto* calendar = new QCalendarWidget(window());
  const QDate today = m_model->currDateTime().date();
  const QDate shown = m_model->isPeriodValid() ? m_model->periodStart() : today;
  // Today stays within reach even when the last meeting is past.
  calendar->setDateRange(m_model->earliestMeetingDate(), std::max(m_model->latestMeetingDate(), today));
  calendar->setCurrentPage(shown.year(), shown.month());
  calendar->setSelectedDate(shown);
  calendar->setWindowTitle(Msg::selectDate());
  connect(calendar, &QCalendarWidget::clicked, this, [this](const QDate& date) { jumpToDate(date); });
  // Deletion is deferred because the calendar is still emitting clicked at this point.
  connect(calendar, &QCalendarWidget::clicked, calendar, &QObject::deleteLater);
  ToolWidget::popup(calendar, window(), ToolWidgetKey());
}

void MeetingsToolBar::layoutWidgets() {
  // Qt refuses a second layout on a widget that has one, so the old one goes first; deleting it
  // leaves the buttons and the label alive.
  delete layout();
  auto* box = new QHBoxLayout(this);
  const int h = m_jumpToEarliestButton->sizeHint().height();
  for (MButton* button : {m_jumpToEarliestButton, m_prevButton, m_nextButton, m_jumpToLatestButton})
    button->setFixedSize(h, h);
  m_filterByRoomButton->setFixedSize(m_filterByRoomButton->sizeHint().width(), h);
  for (MButton* button :
       {m_jumpToEarliestButton, m_prevButton, m_nextButton, m_jumpToLatestButton, m_filterByRoomButton})
    button->forceUpdate();
  box->addWidget(m_jumpToEarliestButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
  box->addWidget(m_prevButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
  box->addWidget(m_periodLabel, 1, Qt::AlignCenter);
  box->addWidget(m_nextButton, 0, Qt::AlignRight | Qt::AlignVCenter);
  box->addWidget(m_jumpToLatestButton, 0, Qt::AlignRight | Qt::AlignVCenter);
  box->addWidget(m_filterByRoomButton, 0, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace meetings_view_impl
