/*
 * Shows spin box numbers as two digits, AM/PM or month names by overriding textFromValue(). While
 * the base constructor runs, a virtual call cannot reach the override yet, so each constructor
 * here ends with showOwnText(). Whatever an override reads must be ready before that call.
 */
#include "widgets/date_time_duration/impl/DateTimeSpinBoxes.h"

#include <QLocale>

#include "look/FontUtil.h"

namespace date_time_duration_impl {

void showOwnText(MSpinBox* spinBox) {
  // Switching read-only on and off shows the value anew, through the overriding textFromValue().
  const bool readOnly = spinBox->isReadOnly();
  spinBox->setReadOnly(!readOnly);
  spinBox->setReadOnly(readOnly);
}

void setUpInputSpinBox(MSpinBox* spinBox) {
  spinBox->setOrientation(Qt::Vertical);
  spinBox->setReadOnly(false);
  spinBox->setEditable(true);
  spinBox->setUseSpinLoop(true);
}

TimeNotationSpinBox::TimeNotationSpinBox(QWidget* parent) : MSpinBox(parent) { showOwnText(this); }

TimeNotationSpinBox::~TimeNotationSpinBox() = default;

QString TimeNotationSpinBox::textFromValue(int value) const {
  const QString text = MSpinBox::textFromValue(value);
  // An empty text stays empty instead of being padded to "00".
  if (text.isEmpty()) return text;
  // 5 becomes "05", while 12 stays as it is; longer texts are not cut.
  return text.rightJustified(2, QLatin1Char('0'));
}

MeridiemSpinBox::MeridiemSpinBox(QWidget* parent) : MSpinBox(parent) {
  setOrientation(Qt::Vertical);
  setReadOnly(false);
  setRange(AM, PM);
  setUseSpinLoop(true);
  showOwnText(this);
}

MeridiemSpinBox::~MeridiemSpinBox() = default;

QString MeridiemSpinBox::textFromValue(int value) const {
  // The same words in every language.
  switch (value) {
    case AM:
      return QStringLiteral("AM");
    case PM:
      return QStringLiteral("PM");
    default:
      return QString();
  }
}

MonthSpinBox::MonthSpinBox(QWidget* parent) : MSpinBox(parent) {
  const QLocale locale = QLocale::system();
  for (int month = 1; month <= 12; ++month) {
    // The names must be in the map before showOwnText() asks for them, or the month would show as
    // empty.
    m_monthNames.insert(month, locale.standaloneMonthName(month, QLocale::ShortFormat));
  }
  FontUtil::stepFontSize(3, this);
  setOrientation(Qt::Vertical);
  setReadOnly(false);
  setRange(1, 12);
  setUseSpinLoop(true);
  showOwnText(this);
}

MonthSpinBox::~MonthSpinBox() = default;

// A number outside 1 to 12 is not in the map and gives an empty text.
QString MonthSpinBox::textFromValue(int value) const { return m_monthNames.value(value); }

}  // namespace date_time_duration_impl
