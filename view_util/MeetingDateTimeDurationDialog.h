#pragma once
// Chooses the start and length of a meeting. In the value mode it edits a value for a meeting
// still being written and announces accepted() on Apply; in the message mode it edits an existing
// meeting message, follows that message's changes, sends the change to the server on Apply, and
// closes itself when the message is gone or no longer a meeting. It deletes itself on Apply.
#include <QWidget>

#include "model_types/DateTimeDuration.h"

class DateTimeDurationWidget;
class EngineEvent;
class MButton;
class ViewContext;

class MeetingDateTimeDurationDialog : public QWidget {
  Q_OBJECT

 public:
  MeetingDateTimeDurationDialog(const DateTimeDuration& value, QWidget* parent);
  MeetingDateTimeDurationDialog(ViewContext* viewContext, qint64 textMessageId, QWidget* parent);

  // What the fields show now; an empty duration is 0.
  DateTimeDuration newDateTimeDuration() const;
  // The given value, or the meeting's value as the local data has it now (null when the message
  // is gone or no meeting).
  DateTimeDuration currentDateTimeDuration() const;

  DateTimeDurationWidget* editor() const { return m_editor; }
  MButton* applyButton() const { return m_applyButton; }
  MButton* nowButton() const { return m_nowButton; }
  MButton* revertButton() const { return m_revertButton; }

 signals:
  void accepted();

 public slots:
  void onEngineEvent(const EngineEvent& event);
  void adjustControls();
  void reset();
  void onApplyButtonClicked();
  void onNowButtonClicked();

 private:
  void init();
  void refreshFromModel();

  ViewContext* m_viewContext = nullptr;
  qint64 m_textMessageId = -1;
  DateTimeDuration m_givenValue;
  DateTimeDurationWidget* m_editor;
  MButton* m_applyButton;
  MButton* m_nowButton;
  MButton* m_revertButton;
};
