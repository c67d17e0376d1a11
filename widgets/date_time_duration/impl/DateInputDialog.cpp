/*
 * Puts a date input above an apply and a cancel button and reports the result by signal alone. The
 * date lives in the date input, and date() and setDate() pass straight through to it. Either
 * button ends the widget with deleteLater(), but apply emits accepted() first.
 */
#include "widgets/date_time_duration/DateInputDialog.h"

#include <QBoxLayout>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "widgets/date_time_duration/DateInputWidget.h"
#include "widgets/date_time_duration/impl/DateTimeDurationTexts.h"
#include "widgets/mbutton/MButton.h"

DateInputDialog::DateInputDialog(QWidget* parent) : QWidget(parent) {
  // The order matters: the layout and the connections use the controls that createControls()
  // makes.
  createControls();
  layoutControls();
  connectControls();
}

DateInputDialog::~DateInputDialog() = default;

QDate DateInputDialog::date() const { return m_dateInput->date(); }

void DateInputDialog::setDate(const QDate& date) { m_dateInput->setDate(date); }

void DateInputDialog::createControls() {
  setWindowTitle(date_time_duration_impl::msgDatePicker());
  m_dateInput = new DateInputWidget(this);
  m_dateInput->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_applyButton = new MButton(TrCommon::apply(), this);
  m_cancelButton = new MButton(TrCommon::cancel(), this);
}

void DateInputDialog::layoutControls() {
  const DpiInfo dpiInfo(this);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->setSpacing(dpiInfo.dipToLogicalY(8));
  // This stretch and the one below the input share the spare height, so the input sits midway and
  // the buttons stay at the bottom.
  layout->addStretch();
  auto* inputRow = new QHBoxLayout;
  inputRow->setContentsMargins(0, 0, 0, 0);
  inputRow->setSpacing(0);
  inputRow->addWidget(m_dateInput);
  layout->addLayout(inputRow);
  layout->addStretch();
  auto* buttonRow = new QHBoxLayout;
  buttonRow->setContentsMargins(0, 0, 0, 0);
  buttonRow->setSpacing(dpiInfo.dipToLogicalX(12));
  buttonRow->addWidget(m_applyButton);
  buttonRow->addWidget(m_cancelButton);
  layout->addLayout(buttonRow);
}

void DateInputDialog::connectControls() {
  connect(m_applyButton, &QAbstractButton::clicked, this, [this] {
    // The signal goes out while the widget still exists, so a directly connected slot can read
    // date(). deleteLater() frees the widget only once control is back in the event loop.
    emit accepted();
    deleteLater();
  });
  connect(m_cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);
}

#include "widgets/date_time_duration/moc_DateInputDialog.cpp"
