#pragma once
// Turns the edits of many kinds of input controls into one changed() signal, for forms that
// enable Apply or mark a page as modified when anything was edited. Each watch() makes one
// connection from the control to changed() that lasts as long as both objects; nothing else is
// kept, so a control watched twice reports each edit twice.
#include <QList>
#include <QObject>

class MCheckBox;
class MDateEdit;
class MSpinBox;
class MTextField;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTextEdit;
class QWidget;

class UiControlChangeWatcher : public QObject {
  Q_OBJECT

 public:
  explicit UiControlChangeWatcher(QObject* parent = nullptr);
  ~UiControlChangeWatcher() override;

  // By the first type the widget has of: QCheckBox (check state), QGroupBox (toggled), MCheckBox
  // (toggled), QLineEdit (text), QTextEdit (text), QRadioButton (toggled), QSpinBox (value),
  // MSpinBox (value), QComboBox (current index, not edited text), QListWidget (current row),
  // QSlider (value), any other QAbstractButton (toggled, so only checkable ones report), MDateEdit
  // (date) and MTextField (text). A null widget or one of another type is logged and not watched.
  void watch(QWidget* widget);
  // The same connections without testing the type.
  void watch(QCheckBox* checkBox);
  void watch(QGroupBox* groupBox);
  void watch(MCheckBox* checkBox);
  void watch(QLineEdit* lineEdit);
  void watch(QTextEdit* textEdit);
  void watch(QRadioButton* radioButton);
  void watch(QSpinBox* spinBox);
  void watch(MSpinBox* spinBox);
  void watch(QComboBox* comboBox);
  void watch(QListWidget* listWidget);
  void watch(QSlider* slider);
  void watch(QAbstractButton* button);
  void watch(MDateEdit* dateEdit);
  void watch(MTextField* textField);
  // Each widget in list order.
  void watch(const QList<QWidget*>& widgets);
  // Every widget below `widget` (not `widget` itself), at any depth or only its direct children;
  // the ones that are no controls are logged like any other.
  void watchChildrenRecursively(QWidget* widget);
  void watchDirectChildrenOnly(QWidget* widget);

 signals:
  void changed();
};
