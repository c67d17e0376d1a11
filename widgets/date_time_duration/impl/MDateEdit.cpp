/*
 * Shows a date as text beside a calendar button that opens a picker. The setters store their value
 * and call refresh(), which derives the label and the button's visibility from the stored state.
 * An accepted picker ends in setDate() too, so the user's choice and the program's take the same
 * path and emit the same signal. The picker deletes itself, and the QPointer to it then becomes
 * null.
 */
#include "widgets/date_time_duration/MDateEdit.h"

#include <QBoxLayout>

#include "look/Glyphs.h"
#include "widgets/date_time_duration/DateInputDialog.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

MDateEdit::MDateEdit(QWidget* parent)
    : QWidget(parent), m_label(new MLabel(this)), m_calendarButton(new MButton(Glyphs::calendar(), this)) {
  m_calendarButton->setStyle(MButtonStyleLight::global());
  // A click on the button leaves the keyboard focus where it was.
  m_calendarButton->setFocusPolicy(Qt::NoFocus);

  auto* layout = new QHBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_label, 0, Qt::AlignVCenter);
  layout->addWidget(m_calendarButton, 0, Qt::AlignVCenter);

  connect(m_calendarButton, &QAbstractButton::clicked, this, &MDateEdit::showDateInputDialog);
}

MDateEdit::~MDateEdit() = default;

DateInputDialog* MDateEdit::dateInputDialog() const { return m_dateInputDialog; }

void MDateEdit::setDate(const QDate& date) {
  // The same date again emits nothing, and this covers setting an unset date to unset.
  if (date == m_date) return;
  m_date = date;
  // The label is up to date before listeners hear of the change.
  refresh();
  emit dateChanged(date);
}

void MDateEdit::setReadOnly(bool readOnly) {
  m_readOnly = readOnly;
  refresh();
}

void MDateEdit::setDisplayFormat(const QString& format) {
  if (format == m_displayFormat) return;
  m_displayFormat = format;
  refresh();
}

// The type is turned into a format string here and stored as such, so displayFormat() returns that
// string.
void MDateEdit::setDisplayFormat(QLocale::FormatType type) { setDisplayFormat(QLocale::system().dateFormat(type)); }

void MDateEdit::refresh() {
  if (!m_date.isValid()) {
    // The same word in every language.
    m_label->setText(QStringLiteral("Undefined"));
  } else if (!m_displayFormat.isEmpty()) {
    m_label->setText(QLocale::system().toString(m_date, m_displayFormat));
  } else {
    m_label->setText(QLocale::system().toString(m_date, QLocale::LongFormat));
  }
  m_calendarButton->setVisible(!m_readOnly);
  // The picker goes once control is back in the event loop; until then m_readOnly makes
  // onDateInputDialogAccepted() ignore it.
  if (m_readOnly && m_dateInputDialog) m_dateInputDialog->deleteLater();
}

void MDateEdit::showDateInputDialog() {
  auto* picker = new DateInputDialog;
  // Each click makes a new picker, and from here on the field listens to this one only.
  m_dateInputDialog = picker;
  // A birth date lies in the past: an unset or future date starts the picker on a likely year.
  const bool usable = m_date.isValid() && m_date <= QDate::currentDate();
  // Today still counts as usable; tomorrow starts the picker on 1 January 1990. The field's own
  // date does not change until the picker is accepted.
  picker->setDate(usable ? m_date : QDate(1990, 1, 1));
  connect(picker, &DateInputDialog::accepted, this, &MDateEdit::onDateInputDialogAccepted);
  ToolWidget::popup(picker, window(), ToolWidgetKey());
}

void MDateEdit::onDateInputDialogAccepted() {
  // Only the picker opened last speaks for the field: an older one would otherwise hand over the
  // date shown in the newer one.
  if (!m_dateInputDialog || sender() != m_dateInputDialog.data() || m_readOnly) return;
  // The picker emits accepted() before it asks for its deletion, so its date can still be read
  // here.
  setDate(m_dateInputDialog->date());
}

#include "widgets/date_time_duration/moc_MDateEdit.cpp"
