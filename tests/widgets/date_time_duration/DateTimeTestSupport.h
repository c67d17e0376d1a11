#pragma once
// Shared by the date and time inputs' tests: the spin boxes of an input and what they show, and
// what the run's system clock (LC_TIME, set by CTest) should look like.
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

#include "widgets/mspin_box/MSpinBox.h"

namespace date_time_duration_test {

// The spin box of that object name ("hours", "minutes", "meridiem", "day", "month", "year").
inline MSpinBox* spinBoxOf(const QWidget* input, const char* name) {
  return input->findChild<MSpinBox*>(QString::fromLatin1(name));
}

// The text the spin box shows for its value.
inline QString shownText(const MSpinBox* spinBox) {
  const auto* view = qobject_cast<const QLineEdit*>(spinBox->focusProxy());
  return view ? view->text() : QString();
}

struct SystemClock {
  bool twelveHour;
  QStringList shortMonthNames;
};

// The clock of the run's LC_TIME; none when the program runs under another locale.
inline std::optional<SystemClock> expectedSystemClock() {
  const QByteArray lcTime = qgetenv("LC_TIME");
  if (lcTime == "en_US.UTF-8") {
    return SystemClock{true, {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}};
  }
  if (lcTime == "de_DE.UTF-8") {
    return SystemClock{false,
                       {"Jan", "Feb", QString::fromUtf8("M\xc3\xa4r"), "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt",
                        "Nov", "Dez"}};
  }
  return std::nullopt;
}

}  // namespace date_time_duration_test
