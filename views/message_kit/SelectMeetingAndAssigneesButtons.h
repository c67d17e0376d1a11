#pragma once
// Choosers of a new meeting's date, time and duration and of a new issue's assignees. The meeting
// button opens the application's one meeting dialog; the assignees button shows the assigned
// users' pictures (or an assign icon while nobody is assigned) and opens one assignees dialog per
// room and profile. GUI thread only.
#include <QWidget>

#include "core/prime/FlatSet.h"
#include "model_types/DateTimeDuration.h"
#include "widgets/mbutton/MButton.h"

class OverlappingUserPicturesWidget;
class UserSelectionWidget;
class ViewContext;

namespace text_message_view_kit {

class SelectMeetingDateTimeDurationButton : public MButton {
  Q_OBJECT

 public:
  explicit SelectMeetingDateTimeDurationButton(QWidget* parent);

  const DateTimeDuration& meetingDateTimeDuration() const { return m_meetingDateTimeDuration; }
  void setMeetingDateTimeDuration(const DateTimeDuration& meetingDateTimeDuration);

 public slots:
  void onClicked();

 private:
  DateTimeDuration m_meetingDateTimeDuration;
};

class SelectIssueAssigneesButton : public QWidget {
  Q_OBJECT

 public:
  SelectIssueAssigneesButton(long long roomId, ViewContext* viewContext, QWidget* parent);

  FlatSet<long long> assignedUserIds() const;
  void setAssignedUserIds(const FlatSet<long long>& assignedUserIds);
  OverlappingUserPicturesWidget* picturesWidget() const { return m_picturesWidget; }
  MButton* assignButton() const { return m_assignButton; }

 public slots:
  void showAssigneeSelectorWidget();

 private:
  qint64 m_roomId;
  ViewContext* m_viewContext;
  OverlappingUserPicturesWidget* m_picturesWidget;
  MButton* m_assignButton;
};

class SelectIssueAssigneesDialog : public QWidget {
  Q_OBJECT

 public:
  // Shown in a tool widget keyed by the profile and the room: a second one for the same room
  // raises the first and is discarded.
  static SelectIssueAssigneesDialog* popup(long long roomId, ViewContext* viewContext, QWidget* host);

  SelectIssueAssigneesDialog(long long roomId, ViewContext* viewContext);
  void setAssignedUserIds(const FlatSet<long long>& assignedUserIds);
  UserSelectionWidget* userSelectionWidget() const { return m_userSelectionWidget; }

 signals:
  void assignedUserIdsChanged(FlatSet<qint64> assignedUserIds);

 public slots:
  void onUserSelectionWidgetEdited();
  void refresh();

 private:
  qint64 m_roomId;
  ViewContext* m_viewContext;
  UserSelectionWidget* m_userSelectionWidget;
};

}  // namespace text_message_view_kit
