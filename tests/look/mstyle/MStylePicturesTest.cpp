// Qt's standard controls as the style paints them, compared with reference pictures in the light
// and the dark palette.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "MStyleTestSupport.h"
#include "look/Glyphs.h"
#include "support/Screenshot.h"

namespace {

using namespace mstyle_test;

class MStylePicturesTest : public ::testing::TestWithParam<bool> {
 protected:
  MStylePicturesTest() : m_palette(makePalette(GetParam())) {}

  std::unique_ptr<QWidget> host(const QSize& size) { return makeHost(m_palette.get(), size); }

  // Compares the picture with its reference, "<name>-light" or "<name>-dark".
  void expectPicture(QWidget* widget, const QString& name) {
    const QString fullName = name + (GetParam() ? QStringLiteral("-dark") : QStringLiteral("-light"));
    const QImage image = paintedImage(widget, true);
    writeScreenshot(image, fullName);
    expectLooksLike(image, fullName);
  }

  ScopedMStyle m_scope;
  std::unique_ptr<MPalette> m_palette;
};

TEST_P(MStylePicturesTest, LineEdit) {
  auto window = host(QSize(220, 72));
  auto* edit = new QLineEdit(QStringLiteral("Line edit"), window.get());
  edit->setGeometry(10, 8, 200, 24);
  auto* placeholder = new QLineEdit(window.get());
  placeholder->setPlaceholderText(QStringLiteral("Disabled"));
  placeholder->setEnabled(false);
  placeholder->setGeometry(10, 40, 200, 24);
  expectPicture(window.get(), QStringLiteral("mstyle-line-edit"));
}

TEST_P(MStylePicturesTest, ComboBox) {
  auto window = host(QSize(180, 72));
  auto* combo = new QComboBox(window.get());
  combo->addItems({QStringLiteral("Combo box"), QStringLiteral("Second")});
  combo->setGeometry(10, 8, 160, 24);
  auto* disabled = new QComboBox(window.get());
  disabled->addItem(QStringLiteral("Disabled"));
  disabled->setEnabled(false);
  disabled->setGeometry(10, 40, 160, 24);
  expectPicture(window.get(), QStringLiteral("mstyle-combo-box"));
}

// Three buttons of one kind, stacked: unchecked, checked, and disabled while checked.
template <typename Button>
std::unique_ptr<QWidget> threeButtons(std::unique_ptr<QWidget> window, const QString& kind) {
  const QString labels[] = {kind, kind + QStringLiteral(" checked"), kind + QStringLiteral(" disabled")};
  for (int i = 0; i < 3; ++i) {
    auto* button = new Button(labels[i], window.get());
    button->setAutoExclusive(false);
    button->setChecked(i > 0);
    button->setEnabled(i < 2);
    button->setGeometry(10, 6 + i * 26, 180, 22);
  }
  return window;
}

TEST_P(MStylePicturesTest, CheckBox) {
  auto window = threeButtons<QCheckBox>(host(QSize(200, 86)), QStringLiteral("Check box"));
  expectPicture(window.get(), QStringLiteral("mstyle-check-box"));
}

TEST_P(MStylePicturesTest, RadioButton) {
  auto window = threeButtons<QRadioButton>(host(QSize(200, 86)), QStringLiteral("Radio button"));
  expectPicture(window.get(), QStringLiteral("mstyle-radio-button"));
}

TEST_P(MStylePicturesTest, PushButton) {
  auto window = host(QSize(140, 104));
  auto* button = new QPushButton(QStringLiteral("Push button"), window.get());
  button->setGeometry(10, 8, 120, 26);
  auto* defaultButton = new QPushButton(QStringLiteral("Default"), window.get());
  defaultButton->setDefault(true);
  defaultButton->setGeometry(10, 40, 120, 26);
  auto* disabled = new QPushButton(QStringLiteral("Disabled"), window.get());
  disabled->setEnabled(false);
  disabled->setGeometry(10, 72, 120, 26);
  expectPicture(window.get(), QStringLiteral("mstyle-push-button"));
}

TEST_P(MStylePicturesTest, Menu) {
  QMenu menu;
  m_palette->setInstanceOn(&menu);
  menu.setPalette(m_palette->qpalette());
  QAction* open = menu.addAction(Glyphs::file().toIcon(m_palette.get()), QStringLiteral("Open"));
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  menu.addAction(QStringLiteral("Save as..."));
  menu.addSeparator();
  QAction* wrap = menu.addAction(QStringLiteral("Wrap lines"));
  wrap->setCheckable(true);
  wrap->setChecked(true);
  auto* group = new QActionGroup(&menu);
  for (const QString& text : {QStringLiteral("By name"), QStringLiteral("By date")}) {
    QAction* sort = menu.addAction(text);
    sort->setCheckable(true);
    sort->setActionGroup(group);
  }
  group->actions().constFirst()->setChecked(true);
  menu.addMenu(QStringLiteral("Recent files"))->addAction(QStringLiteral("notes.txt"));
  menu.addAction(QStringLiteral("Print"))->setEnabled(false);
  menu.setActiveAction(open);
  menu.resize(menu.sizeHint());
  expectPicture(&menu, QStringLiteral("mstyle-menu"));
}

TEST_P(MStylePicturesTest, TabBar) {
  auto window = host(QSize(320, 130));
  auto* bar = new QTabBar(window.get());
  bar->addTab(Glyphs::chat().toIcon(m_palette.get()), QStringLiteral("Chats"));
  bar->addTab(QStringLiteral("Calls"));
  bar->addTab(QStringLiteral("Files"));
  bar->setTabsClosable(true);
  bar->setCurrentIndex(1);
  bar->setGeometry(0, 0, 320, bar->sizeHint().height());
  auto* tabs = new QTabWidget(window.get());
  tabs->addTab(new QWidget, QStringLiteral("General"));
  tabs->addTab(new QWidget, QStringLiteral("Advanced"));
  tabs->setGeometry(10, 50, 300, 72);
  expectPicture(window.get(), QStringLiteral("mstyle-tab-bar"));
}

TEST_P(MStylePicturesTest, HeaderAndItemViews) {
  auto window = host(QSize(400, 130));
  auto* tree = new QTreeWidget(window.get());
  tree->setColumnCount(2);
  tree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size")});
  tree->header()->setStretchLastSection(false);
  tree->setColumnWidth(0, 110);
  tree->setColumnWidth(1, 60);
  tree->setRootIsDecorated(false);
  const QStringList names = {QStringLiteral("report.pdf"), QStringLiteral("photo.png"), QStringLiteral("notes.txt")};
  for (int i = 0; i < names.size(); ++i) {
    auto* item = new QTreeWidgetItem(tree, {names[i], QString::number((i + 1) * 12) + QStringLiteral(" kB")});
    item->setCheckState(0, i == 1 ? Qt::Unchecked : Qt::Checked);
  }
  tree->setCurrentItem(tree->topLevelItem(2));
  tree->setGeometry(0, 0, 220, 130);
  auto* list = new QListWidget(window.get());
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(name, list);
    item->setCheckState(name == names[1] ? Qt::Checked : Qt::Unchecked);
  }
  list->setCurrentRow(0);
  list->setGeometry(230, 0, 170, 130);
  expectPicture(window.get(), QStringLiteral("mstyle-item-views"));
}

TEST_P(MStylePicturesTest, Slider) {
  auto window = host(QSize(260, 150));
  struct Row {
    int value;
    bool ticks;
    bool enabled;
  };
  const Row rows[] = {{0, false, true}, {40, false, true}, {55, true, true}, {60, false, false}};
  for (int i = 0; i < 4; ++i) {
    auto* slider = new QSlider(Qt::Horizontal, window.get());
    slider->setRange(0, 100);
    slider->setValue(rows[i].value);
    slider->setTickInterval(10);
    slider->setTickPosition(rows[i].ticks ? QSlider::TicksBelow : QSlider::NoTicks);
    slider->setEnabled(rows[i].enabled);
    slider->setGeometry(10, 6 + i * 36, 200, 30);
  }
  auto* vertical = new QSlider(Qt::Vertical, window.get());
  vertical->setRange(0, 100);
  vertical->setValue(30);
  vertical->setGeometry(220, 6, 30, 138);
  expectPicture(window.get(), QStringLiteral("mstyle-slider"));
}

INSTANTIATE_TEST_SUITE_P(Palettes, MStylePicturesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
