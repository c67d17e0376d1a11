#pragma once
// The date picker of the date field: a date input over Apply and Cancel, shown as the content of
// a tool widget. Apply announces accepted() and ends the picker; Cancel only ends it.
#include <QDate>
#include <QWidget>

class DateInputWidget;
class MButton;

class DateInputDialog : public QWidget {
  Q_OBJECT

 public:
  explicit DateInputDialog(QWidget* parent = nullptr);
  ~DateInputDialog() override;

  QDate date() const;
  void setDate(const QDate& date);

  DateInputWidget* dateInput() const { return m_dateInput; }
  MButton* applyButton() const { return m_applyButton; }
  MButton* cancelButton() const { return m_cancelButton; }

 signals:
  void accepted();

 private:
  void createControls();
  void layoutControls();
  void connectControls();

  DateInputWidget* m_dateInput = nullptr;
  MButton* m_applyButton = nullptr;
  MButton* m_cancelButton = nullptr;
};
