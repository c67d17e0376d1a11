#pragma once
// A compact date field: the date in the system locale's format and a calendar button that opens
// a date picker in a tool widget over the field's window. The date may be unset (shown as
// "Undefined"); the picker then starts on 1 January 1990, as it does for a date in the future.
// Read-only hides the button and closes an open picker.
#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QWidget>

class DateInputDialog;
class MButton;
class MLabel;

class MDateEdit : public QWidget {
  Q_OBJECT

 public:
  // The label stays empty until the first setDate(), setDisplayFormat() or setReadOnly().
  explicit MDateEdit(QWidget* parent = nullptr);
  ~MDateEdit() override;

  QDate date() const { return m_date; }
  void setDate(const QDate& date);
  bool isReadOnly() const { return m_readOnly; }
  void setReadOnly(bool readOnly);
  // A QLocale date format; empty means the locale's long format.
  const QString& displayFormat() const { return m_displayFormat; }
  void setDisplayFormat(const QString& format);
  void setDisplayFormat(QLocale::FormatType type);

  MLabel* label() const { return m_label; }
  MButton* calendarButton() const { return m_calendarButton; }
  // The picker opened last, while it exists.
  DateInputDialog* dateInputDialog() const;

 signals:
  void dateChanged(const QDate& date);

 private slots:
  void refresh();
  void showDateInputDialog();
  void onDateInputDialogAccepted();

 private:
  QDate m_date;
  QString m_displayFormat;
  bool m_readOnly = false;
  MLabel* m_label;
  MButton* m_calendarButton;
  QPointer<DateInputDialog> m_dateInputDialog;
};
