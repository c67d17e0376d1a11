// One changed() per edit for every kind of control the watcher knows, Qt's and the kit's; other
// widgets and null are logged and left alone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

#include "helpers/WidgetsTestSupport.h"
#include "support/LogCapture.h"
#include "widgets/date_time_duration/MDateEdit.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mspin_box/MSpinBox.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/ui_control_change_watcher/UiControlChangeWatcher.h"

namespace ui_control_change_watcher_test {

using WatchTyped = std::function<void(UiControlChangeWatcher*, QWidget*)>;

// The typed overload of the control's own row.
template <typename Control>
WatchTyped typed() {
  // The cast picks the watch() overload at compile time, so Control decides which one runs. The
  // cast is unchecked, so Control has to be the class that the row's make builds or a base of it;
  // QPushButton and MButton rows both pass QAbstractButton.
  return [](UiControlChangeWatcher* watcher, QWidget* control) { watcher->watch(static_cast<Control*>(control)); };
}

// One row of the table: make builds the control under the given parent, watchTyped attaches the
// watcher through the overload for its class, and edit then changes the control once. The three
// must agree on the class, as they share only a QWidget pointer.
struct ControlCase {
  const char* what;
  std::function<QWidget*(QWidget* parent)> make;
  std::function<void(QWidget*)> edit;
  WatchTyped watchTyped;
  // The number of changed() signals that edit must cause. Rows whose edit has to stay silent give
  // 0.
  int changes = 1;
};

// Unchecked downcast for the edit functions; it holds because a row's edit only gets what the same
// row's make returned.
template <typename Control>
Control* as(QWidget* widget) {
  return static_cast<Control*>(widget);
}

// A checkable group box starts out checked, so the row's setChecked(false) is a real change.
// Without setCheckable(true) Qt would ignore that call and send no signal.
QWidget* makeCheckableGroupBox(QWidget* parent) {
  auto* box = new QGroupBox(QStringLiteral("Proxy"), parent);
  box->setCheckable(true);
  return box;
}

// The first item added to an empty combo box becomes the current one, so the box starts at index 0
// and setCurrentIndex(1) is a change.
QWidget* makeComboBox(QWidget* parent) {
  auto* comboBox = new QComboBox(parent);
  comboBox->addItems({"one", "two"});
  return comboBox;
}

// Editable, so that its text can change while the index stays. Its row expects 0 signals: text
// typed into the box is not reported, only a new index is.
QWidget* makeEditableComboBox(QWidget* parent) {
  auto* comboBox = static_cast<QComboBox*>(makeComboBox(parent));
  comboBox->setEditable(true);
  return comboBox;
}

// Two rows are needed, since row 1 must exist and must not be current before the edit.
QWidget* makeListWidget(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->addItems({"one", "two"});
  return list;
}

QWidget* makeCheckablePushButton(QWidget* parent) {
  auto* button = new QPushButton(QStringLiteral("Bold"), parent);
  button->setCheckable(true);
  return button;
}

// The value starts at 0, so the row's 40 differs from it and lies inside 0 to 100, where it is not
// clamped.
QWidget* makeSlider(QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(0, 100);
  return slider;
}

// Hits the control only when its centre is part of the clickable area, which is why the test
// resizes to the size hint first.
void clickMiddle(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

void typeOneLetter(QWidget* widget) { QTest::keyClick(widget, Qt::Key_A); }

// Builds a fresh table on every call. Some classes have several rows because they can change in
// several ways, or because one of those ways must not be reported.
std::vector<ControlCase> controlCases() {
  return {
      {"QCheckBox clicked", [](QWidget* p) { return new QCheckBox(QStringLiteral("Sync"), p); }, clickMiddle,
       typed<QCheckBox>()},
      {"QCheckBox partly checked",
       [](QWidget* p) {
         auto* checkBox = new QCheckBox(QStringLiteral("Sync"), p);
         // Going from unchecked to partly checked changes both the check state and isChecked(),
         // and Qt signals both. Expecting a single changed() shows that only one of these signals
         // may be forwarded.
         checkBox->setTristate(true);
         return checkBox;
       },
       [](QWidget* c) { as<QCheckBox>(c)->setCheckState(Qt::PartiallyChecked); }, typed<QCheckBox>()},
      {"QGroupBox", makeCheckableGroupBox, [](QWidget* c) { as<QGroupBox>(c)->setChecked(false); },
       typed<QGroupBox>()},
      {"MCheckBox", [](QWidget* p) { return new MCheckBox(QStringLiteral("Sync"), p); },
       [](QWidget* c) { as<MCheckBox>(c)->setChecked(true); }, typed<MCheckBox>()},
      {"MCheckBox as a switch", [](QWidget* p) { return new MCheckBox(MCheckBox::ToggleSwitch, p); },
       [](QWidget* c) { as<MCheckBox>(c)->setChecked(true); }, typed<MCheckBox>()},
      {"QLineEdit typed", [](QWidget* p) { return new QLineEdit(p); }, typeOneLetter, typed<QLineEdit>()},
      {"QTextEdit typed", [](QWidget* p) { return new QTextEdit(p); }, typeOneLetter, typed<QTextEdit>()},
      {"QRadioButton clicked", [](QWidget* p) { return new QRadioButton(QStringLiteral("Left"), p); }, clickMiddle,
       typed<QRadioButton>()},
      {"QSpinBox stepped", [](QWidget* p) { return new QSpinBox(p); },
       [](QWidget* c) { QTest::keyClick(c, Qt::Key_Up); }, typed<QSpinBox>()},
      {"MSpinBox stepped", [](QWidget* p) { return new MSpinBox(p); }, [](QWidget* c) { as<MSpinBox>(c)->stepUp(); },
       typed<MSpinBox>()},
      {"QComboBox index", makeComboBox, [](QWidget* c) { as<QComboBox>(c)->setCurrentIndex(1); }, typed<QComboBox>()},
      {"QComboBox edited text", makeEditableComboBox, [](QWidget* c) { as<QComboBox>(c)->setEditText("three"); },
       typed<QComboBox>(), 0},
      {"QListWidget row", makeListWidget, [](QWidget* c) { as<QListWidget>(c)->setCurrentRow(1); },
       typed<QListWidget>()},
      {"QSlider", makeSlider, [](QWidget* c) { as<QSlider>(c)->setValue(40); }, typed<QSlider>()},
      {"checkable QPushButton clicked", makeCheckablePushButton, clickMiddle, typed<QAbstractButton>()},
      {"plain QPushButton clicked", [](QWidget* p) { return new QPushButton(QStringLiteral("Go"), p); }, clickMiddle,
       typed<QAbstractButton>(), 0},
      {"checkable MButton",
       [](QWidget* p) {
         auto* button = new MButton(QStringLiteral("Mute"), p);
         // A button that is not checkable ignores setChecked(true); the plain QPushButton row
         // shows the other side, where a click changes no state and 0 signals are expected.
         button->setCheckable(true);
         return button;
       },
       [](QWidget* c) { as<MButton>(c)->setChecked(true); }, typed<QAbstractButton>()},
      {"MDateEdit", [](QWidget* p) { return new MDateEdit(p); },
       [](QWidget* c) { as<MDateEdit>(c)->setDate(QDate(1985, 3, 5)); }, typed<MDateEdit>()},
      {"MTextField", [](QWidget* p) { return new MTextField(p); },
       [](QWidget* c) { as<MTextField>(c)->setText(QStringLiteral("alice")); }, typed<MTextField>()},
  };
}

// Gives each test its own host window, so controls left over from one test are deleted with the
// host and cannot affect the next.
class UiControlChangeWatcherTest : public ::testing::Test {
 protected:
  // The host has to be visible before a control in it can be, and clicks and keys are meant for
  // visible controls.
  void SetUp() override { host->show(); }

  std::unique_ptr<QWidget> host = widgets_test::makeHost(nullptr, QSize(300, 200));
};

// Goes through the whole table twice: once with the QWidget overload, which has to find the class
// at run time, and once with the typed overloads. Both ways must give the same count.
TEST_F(UiControlChangeWatcherTest, EveryKnownControlReportsAnEditOnce) {
  for (const bool byType : {true, false}) {
    for (const ControlCase& c : controlCases()) {
      SCOPED_TRACE(std::string(c.what) + (byType ? " (found by type)" : " (typed)"));
      QWidget* control = c.make(host.get());
      // At its natural size, so that a click in the middle hits a check box's box or label.
      control->move(10, 10);
      control->resize(control->sizeHint());
      // A child added to a parent that is already visible stays hidden until it is shown itself.
      control->show();
      UiControlChangeWatcher watcher(nullptr);
      LogCapture log;
      if (byType) {
        watcher.watch(control);
      } else {
        c.watchTyped(&watcher, control);
      }
      // Checked before the edit, so a control that falls through to the unhandled case is reported
      // by its log message and not just by a missing signal.
      EXPECT_EQ(log.count(), 0) << qPrintable(log.messages().join('\n'));
      // The spy starts after watch(), so only signals caused by the edit count.
      QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
      c.edit(control);
      EXPECT_EQ(changed.count(), c.changes);
      // Every control is placed at the same spot in the same host, so the old one must go before
      // the next is made, or it would lie beneath it.
      delete control;
    }
  }
}

TEST_F(UiControlChangeWatcherTest, NullAndOtherWidgetsAreLoggedAndNotWatched) {
  UiControlChangeWatcher watcher(nullptr);
  QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
  LogCapture log;
  // The cast chooses the QWidget overload; a bare nullptr would fit several pointer overloads and
  // not compile.
  watcher.watch(static_cast<QWidget*>(nullptr));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "nullptr encountered"));

  auto* label = new QLabel(QStringLiteral("Name"), host.get());
  auto* container = new QWidget(host.get());
  watcher.watch(QList<QWidget*>{label, container});
  // The log has not been cleared since the null call, so its message comes first, followed by one
  // message per widget in list order.
  EXPECT_EQ(log.messages(QtCriticalMsg),
            QStringList({"nullptr encountered", "Unhandled type: QLabel", "Unhandled type: QWidget"}));
  label->setText(QStringLiteral("Other"));
  container->setEnabled(false);
  EXPECT_EQ(changed.count(), 0);

  // Emptied first, so that the count below belongs to the empty list alone, which must pass
  // without a message.
  log.clear();
  watcher.watch(QList<QWidget*>());
  EXPECT_EQ(log.count(), 0);
}

// A form: a check box and a label directly in it, a line edit inside a plain inner panel.
class Form {
 public:
  // Members are initialised in the order they are declared, so root has to come before the widgets
  // that take it as parent, and panel before lineEdit.
  explicit Form(QWidget* parent)
      : root(new QWidget(parent)),
        checkBox(new QCheckBox(QStringLiteral("Sync"), root)),
        label(new QLabel(QStringLiteral("Host"), root)),
        panel(new QWidget(root)),
        lineEdit(new QLineEdit(panel)) {}

  // Owns the other four through Qt's parent links. The class has no destructor of its own, so the
  // test deletes root.
  QWidget* root;
  QCheckBox* checkBox;
  QLabel* label;
  QWidget* panel;
  QLineEdit* lineEdit;
};

TEST_F(UiControlChangeWatcherTest, ChildrenAtAnyDepthOrDirectOnly) {
  struct Case {
    const char* what;
    std::function<void(UiControlChangeWatcher*, QWidget*)> watchChildren;
    // Signals expected from editing the nested line edit: 1 if the watcher reached into the panel,
    // 0 if it stopped at the direct children.
    int lineEditChanges;
  };
  const Case cases[] = {
      {"recursively", [](UiControlChangeWatcher* w, QWidget* root) { w->watchChildrenRecursively(root); }, 1},
      {"direct children", [](UiControlChangeWatcher* w, QWidget* root) { w->watchDirectChildrenOnly(root); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form form(host.get());
    UiControlChangeWatcher watcher(nullptr);
    LogCapture log;
    c.watchChildren(&watcher, form.root);
    // The root is not among them; the label and the inner panel are no controls.
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Unhandled type: QLabel", "Unhandled type: QWidget"}));
    QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
    form.checkBox->setChecked(true);
    EXPECT_EQ(changed.count(), 1);
    form.lineEdit->setText(QStringLiteral("example.org"));
    // The count goes on from the check box's signal: 1 + 1 = 2 when watched recursively, 1 + 0 = 1
    // for direct children only.
    EXPECT_EQ(changed.count(), 1 + c.lineEditChanges);
    delete form.root;
  }
}

TEST_F(UiControlChangeWatcherTest, TwiceWatchedReportsTwiceAndADestroyedControlLeavesTheOthers) {
  UiControlChangeWatcher watcher(nullptr);
  auto* spinBox = new MSpinBox(host.get());
  auto* lineEdit = new QLineEdit(host.get());
  watcher.watch(QList<QWidget*>{spinBox, lineEdit});
  // The second watch() adds to the first and does not replace it, so setValue(7) below gives two
  // signals.
  watcher.watch(spinBox);
  QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
  spinBox->setValue(7);
  EXPECT_EQ(changed.count(), 2);
  // Setting the same value again is no edit.
  spinBox->setValue(7);
  EXPECT_EQ(changed.count(), 2);

  // Deleted while watched twice. The line edit's signal must still arrive and bring the total from
  // 2 to 3.
  delete spinBox;
  lineEdit->setText(QStringLiteral("still watched"));
  EXPECT_EQ(changed.count(), 3);
}

}  // namespace ui_control_change_watcher_test
