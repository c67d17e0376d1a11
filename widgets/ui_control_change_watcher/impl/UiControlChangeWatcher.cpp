#include "widgets/ui_control_change_watcher/UiControlChangeWatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

#include "widgets/date_time_duration/MDateEdit.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mspin_box/MSpinBox.h"
#include "widgets/mtext_field/MTextField.h"

namespace {

// The first row whose type the widget has wins: a QCheckBox is watched through its check state,
// not as a generic button further down.
template <typename Control>
bool watchIfOfType(UiControlChangeWatcher* watcher, QWidget* widget) {
  auto* control = qobject_cast<Control*>(widget);
  if (!control) return false;
  watcher->watch(control);
  return true;
}

}  // namespace

UiControlChangeWatcher::UiControlChangeWatcher(QObject* parent) : QObject(parent) {}

UiControlChangeWatcher::~UiControlChangeWatcher() = default;

void UiControlChangeWatcher::watch(QWidget* widget) {
  if (!widget) {
    qCritical() << "nullptr encountered";
    return;
  }
  const bool watched =
      watchIfOfType<QCheckBox>(this, widget) || watchIfOfType<QGroupBox>(this, widget) ||
      watchIfOfType<MCheckBox>(this, widget) || watchIfOfType<QLineEdit>(this, widget) ||
      watchIfOfType<QTextEdit>(this, widget) || watchIfOfType<QRadioButton>(this, widget) ||
      watchIfOfType<QSpinBox>(this, widget) || watchIfOfType<MSpinBox>(this, widget) ||
      watchIfOfType<QComboBox>(this, widget) || watchIfOfType<QListWidget>(this, widget) ||
      watchIfOfType<QSlider>(this, widget) || watchIfOfType<QAbstractButton>(this, widget) ||
      watchIfOfType<MDateEdit>(this, widget) || watchIfOfType<MTextField>(this, widget);
  if (!watched) {
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    qCritical().noquote() << QStringLiteral("Unhandled type: ") + className;
  }
}

void UiControlChangeWatcher::watch(QCheckBox* checkBox) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
  connect(checkBox, &QCheckBox::checkStateChanged, this, &UiControlChangeWatcher::changed);
#else
  // The check state's own signal before it took the Qt::CheckState type.
  connect(checkBox, &QCheckBox::stateChanged, this, &UiControlChangeWatcher::changed);
#endif
}

void UiControlChangeWatcher::watch(QGroupBox* groupBox) {
  connect(groupBox, &QGroupBox::toggled, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(MCheckBox* checkBox) {
  connect(checkBox, &MCheckBox::toggled, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(QLineEdit* lineEdit) {
  connect(lineEdit, &QLineEdit::textChanged, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(QTextEdit* textEdit) {
  connect(textEdit, &QTextEdit::textChanged, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(QRadioButton* radioButton) {
  connect(radioButton, &QAbstractButton::toggled, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(QSpinBox* spinBox) {
  connect(spinBox, &QSpinBox::valueChanged, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(MSpinBox* spinBox) {
  connect(spinBox, &MSpinBox::valueChanged, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(QComboBox* comboBox) {
  connect(comboBox, &QComboBox::currentIndexChanged, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(QListWidget* listWidget) {
  connect(listWidget, &QListWidget::currentRowChanged, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(QSlider* slider) {
  connect(slider, &QAbstractSlider::valueChanged, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(QAbstractButton* button) {
  connect(button, &QAbstractButton::toggled, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(MDateEdit* dateEdit) {
  connect(dateEdit, &MDateEdit::dateChanged, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(MTextField* textField) {
  connect(textField, &MTextField::textChanged, this, &UiControlChangeWatcher::changed);
}

void UiControlChangeWatcher::watch(const QList<QWidget*>& widgets) {
  for (QWidget* widget : widgets) watch(widget);
}

void UiControlChangeWatcher::watchChildrenRecursively(QWidget* widget) {
  watch(widget->findChildren<QWidget*>(Qt::FindChildrenRecursively));
}

void UiControlChangeWatcher::watchDirectChildrenOnly(QWidget* widget) {
  watch(widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

#include "widgets/ui_control_change_watcher/moc_UiControlChangeWatcher.cpp"
