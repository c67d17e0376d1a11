#pragma once
// The strip above the schedule: moves the period a day back or forth or to its ends, shows it and
// offers a calendar to jump to a date, and shows how many rooms the filter selects with a button
// that opens the room selection.
#include <QWidget>

class MButton;
class MLabel;
class QDate;
class SelectRoomsWidget;

namespace meetings_view_impl {

class MeetingsViewModel;

class MeetingsToolBar : public QWidget {
 public:
  MeetingsToolBar(MeetingsViewModel* model, QWidget* parent);
  ~MeetingsToolBar() override;

  void invalidateLayout() { layoutWidgets(); }

  MButton* jumpToEarliestButton() const { return m_jumpToEarliestButton; }
  MButton* prevButton() const { return m_prevButton; }
  MButton* nextButton() const { return m_nextButton; }
  MButton* jumpToLatestButton() const { return m_jumpToLatestButton; }
  MLabel* periodLabel() const { return m_periodLabel; }
  MButton* filterByRoomButton() const { return m_filterByRoomButton; }

  // Moves the period, its length kept, to start on the date as far as the allowed starts let it.
  void jumpToDate(const QDate& date);

 private:
  void onPeriodChanged();
  void adjustNavigationButtons();
  void onFilterUpdated();
  void onFilterByRoomButtonClicked();
  void onSelectedRoomIdsChanged(SelectRoomsWidget* rooms);
  void onPeriodLabelClicked();
  void updatePeriodLabelText();
  void updateFilterByRoomButtonText();
  void layoutWidgets();

  MeetingsViewModel* m_model;
  MButton* m_jumpToEarliestButton;
  MButton* m_prevButton;
  MButton* m_nextButton;
  MButton* m_jumpToLatestButton;
  MLabel* m_periodLabel;
  MButton* m_filterByRoomButton;
};

// The period as the tool bar writes it; English month names.
QString meetingsPeriodText(const QDate& start, const QDate& end);

}  // namespace meetings_view_impl
