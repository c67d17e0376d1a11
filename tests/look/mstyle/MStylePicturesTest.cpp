// Qt's standard controls as the style paints them, compared with reference pictures in the light
// and the dark palette, and repainted after a switch of the palette's scheme.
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

#include <algorithm>
#include <iterator>

#include "MStyleTestSupport.h"
#include "look/Glyphs.h"
#include "support/Screenshot.h"

namespace {

using namespace mstyle_test;

// Each picture's subject, built over a palette: a host window with a few controls, or the menu
// itself.
std::unique_ptr<QWidget> lineEditPicture(MPalette* palette) {
  // The controls are children of the window, so the returned pointer owns the whole picture.
  auto window = makeHost(palette, QSize(220, 72));
  auto* edit = new QLineEdit(QStringLiteral("Line edit"), window.get());
  edit->setGeometry(10, 8, 200, 24);
  auto* placeholder = new QLineEdit(window.get());
  // The field has no text of its own, which is what lets the placeholder show.
  placeholder->setPlaceholderText(QStringLiteral("Disabled"));
  placeholder->setEnabled(false);
  placeholder->setGeometry(10, 40, 200, 24);
  return window;
}

std::unique_ptr<QWidget> comboBoxPicture(MPalette* palette) {
  auto window = makeHost(palette, QSize(180, 72));
  auto* combo = new QComboBox(window.get());
  combo->addItems({QStringLiteral("Combo box"), QStringLiteral("Second")});
  combo->setGeometry(10, 8, 160, 24);
  auto* disabled = new QComboBox(window.get());
  disabled->addItem(QStringLiteral("Disabled"));
  disabled->setEnabled(false);
  disabled->setGeometry(10, 40, 160, 24);
  return window;
}

// Three buttons of one kind, stacked: unchecked, checked, and disabled while checked.
template <typename Button>
std::unique_ptr<QWidget> threeButtons(MPalette* palette, const QString& kind) {
  auto window = makeHost(palette, QSize(200, 86));
  const QString labels[] = {kind, kind + QStringLiteral(" checked"), kind + QStringLiteral(" disabled")};
  // Index 0 is unchecked, 1 checked, 2 checked and disabled. The rows start at 6, 32 and 58, so
  // the last ends at 80 inside the 86 high window.
  for (int i = 0; i < 3; ++i) {
    auto* button = new Button(labels[i], window.get());
    // Radio buttons with one parent exclude each other by default; checking the third would then
    // uncheck the second and lose that state from the picture.
    button->setAutoExclusive(false);
    button->setChecked(i > 0);
    button->setEnabled(i < 2);
    button->setGeometry(10, 6 + i * 26, 180, 22);
  }
  return window;
}

std::unique_ptr<QWidget> checkBoxPicture(MPalette* palette) {
  return threeButtons<QCheckBox>(palette, QStringLiteral("Check box"));
}

std::unique_ptr<QWidget> radioButtonPicture(MPalette* palette) {
  return threeButtons<QRadioButton>(palette, QStringLiteral("Radio button"));
}

std::unique_ptr<QWidget> pushButtonPicture(MPalette* palette) {
  auto window = makeHost(palette, QSize(140, 104));
  auto* button = new QPushButton(QStringLiteral("Push button"), window.get());
  button->setGeometry(10, 8, 120, 26);
  auto* defaultButton = new QPushButton(QStringLiteral("Default"), window.get());
  defaultButton->setDefault(true);
  defaultButton->setGeometry(10, 40, 120, 26);
  auto* disabled = new QPushButton(QStringLiteral("Disabled"), window.get());
  disabled->setEnabled(false);
  disabled->setGeometry(10, 72, 120, 26);
  return window;
}

std::unique_ptr<QWidget> menuPicture(MPalette* palette) {
  // The menu is the top-level widget itself and does not pass through makeHost(), so it needs both
  // the MPalette instance and the matching Qt palette set here.
  auto menu = std::make_unique<QMenu>();
  palette->setInstanceOn(menu.get());
  menu->setPalette(palette->qpalette());
  QAction* open = menu->addAction(Glyphs::file().toIcon(palette), QStringLiteral("Open"));
  // Gives one row a shortcut, so the picture includes the shortcut text beside the label.
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  menu->addAction(QStringLiteral("Save as..."));
  menu->addSeparator();
  QAction* wrap = menu->addAction(QStringLiteral("Wrap lines"));
  wrap->setCheckable(true);
  wrap->setChecked(true);
  // An action group is exclusive by default: checking the first entry below leaves the second
  // unchecked, so both states of a grouped entry are shown.
  auto* group = new QActionGroup(menu.get());
  for (const QString& text : {QStringLiteral("By name"), QStringLiteral("By date")}) {
    QAction* sort = menu->addAction(text);
    sort->setCheckable(true);
    sort->setActionGroup(group);
  }
  group->actions().constFirst()->setChecked(true);
  menu->addMenu(QStringLiteral("Recent files"))->addAction(QStringLiteral("notes.txt"));
  menu->addAction(QStringLiteral("Print"))->setEnabled(false);
  // Highlights the first row without a pointer or keyboard event.
  menu->setActiveAction(open);
  // The menu is not popped up here, so its size has to be set. This comes after the last entry
  // because the size hint depends on all rows.
  menu->resize(menu->sizeHint());
  return menu;
}

std::unique_ptr<QWidget> tabBarPicture(MPalette* palette) {
  auto window = makeHost(palette, QSize(320, 130));
  auto* bar = new QTabBar(window.get());
  bar->addTab(Glyphs::chat().toIcon(palette), QStringLiteral("Chats"));
  bar->addTab(QStringLiteral("Calls"));
  bar->addTab(QStringLiteral("Files"));
  bar->setTabsClosable(true);
  // Selects the middle tab, so the picture has an unselected neighbour on each side of the current
  // one.
  bar->setCurrentIndex(1);
  // The height is read once the icon and the close buttons are in place, since both can affect the
  // hint.
  bar->setGeometry(0, 0, 320, bar->sizeHint().height());
  auto* tabs = new QTabWidget(window.get());
  // The pages are created without a parent; addTab() hands them to the tab widget.
  tabs->addTab(new QWidget, QStringLiteral("General"));
  tabs->addTab(new QWidget, QStringLiteral("Advanced"));
  tabs->setGeometry(10, 50, 300, 72);
  return window;
}

std::unique_ptr<QWidget> itemViewsPicture(MPalette* palette) {
  auto window = makeHost(palette, QSize(400, 130));
  auto* tree = new QTreeWidget(window.get());
  tree->setColumnCount(2);
  tree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size")});
  // With stretching off the columns keep 110 and 60 pixels. That is 170 of the tree's 220, so the
  // header's empty area gets painted too.
  tree->header()->setStretchLastSection(false);
  tree->setColumnWidth(0, 110);
  tree->setColumnWidth(1, 60);
  tree->setRootIsDecorated(false);
  const QStringList names = {QStringLiteral("report.pdf"), QStringLiteral("photo.png"), QStringLiteral("notes.txt")};
  for (int i = 0; i < names.size(); ++i) {
    auto* item = new QTreeWidgetItem(tree, {names[i], QString::number((i + 1) * 12) + QStringLiteral(" kB")});
    // Checked, unchecked, checked. The list further down uses the opposite pattern, and the
    // current rows are the tree's third and the list's first, so a current item is pictured both
    // with and without a check mark.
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
  return window;
}

std::unique_ptr<QWidget> sliderPicture(MPalette* palette) {
  auto window = makeHost(palette, QSize(260, 150));
  struct Row {
    int value;
    bool ticks;
    bool enabled;
  };
  // In turn: the handle at its starting end, part of the way along, with tick marks, and disabled.
  // Every row gets a tick interval, but it matters just for the one that shows ticks.
  const Row rows[] = {{0, false, true}, {40, false, true}, {55, true, true}, {60, false, false}};
  for (int i = 0; i < 4; ++i) {
    auto* slider = new QSlider(Qt::Horizontal, window.get());
    slider->setRange(0, 100);
    slider->setValue(rows[i].value);
    slider->setTickInterval(10);
    slider->setTickPosition(rows[i].ticks ? QSlider::TicksBelow : QSlider::NoTicks);
    slider->setEnabled(rows[i].enabled);
    // Rows are 36 apart, starting at 6, 42, 78 and 114. They end at column 210, which leaves room
    // for the vertical slider at 220.
    slider->setGeometry(10, 6 + i * 36, 200, 30);
  }
  auto* vertical = new QSlider(Qt::Vertical, window.get());
  vertical->setRange(0, 100);
  vertical->setValue(30);
  vertical->setGeometry(220, 6, 30, 138);
  return window;
}

// The builder is a plain function without state of its own, so one picture can be built several
// times over different palettes.
struct Picture {
  const char* name;
  std::unique_ptr<QWidget> (*build)(MPalette* palette);
};

// The names are the lookup keys of expectPicture() and the stems of the reference names. The
// palette switch test walks the whole table, so a new entry is covered there at once, but
// comparison with a reference also needs its own TEST_P.
const Picture kPictures[] = {
    {"mstyle-line-edit", lineEditPicture},     {"mstyle-combo-box", comboBoxPicture},
    {"mstyle-check-box", checkBoxPicture},     {"mstyle-radio-button", radioButtonPicture},
    {"mstyle-push-button", pushButtonPicture}, {"mstyle-menu", menuPicture},
    {"mstyle-tab-bar", tabBarPicture},         {"mstyle-item-views", itemViewsPicture},
    {"mstyle-slider", sliderPicture},
};

// The parameter chooses the palette: true is dark, false is light.
class MStylePicturesTest : public ::testing::TestWithParam<bool> {
 protected:
  MStylePicturesTest() : m_palette(makePalette(GetParam())) {}

  // Compares the picture with its reference, "<name>-light" or "<name>-dark".
  void expectPicture(const char* name) {
    const auto picture = std::find_if(std::begin(kPictures), std::end(kPictures),
                                      [&](const Picture& p) { return qstrcmp(p.name, name) == 0; });
    // Stops here on an unknown name, before the end iterator could be dereferenced.
    ASSERT_NE(picture, std::end(kPictures));
    const std::unique_ptr<QWidget> widget = picture->build(m_palette.get());
    const QString fullName = QString::fromLatin1(name) + (GetParam() ? QStringLiteral("-dark") : QStringLiteral("-light"));
    const QImage image = paintedImage(widget.get(), true);
    // Written before the comparison, so the picture is there to look at when the comparison fails.
    writeScreenshot(image, fullName);
    expectLooksLike(image, fullName);
  }

  // Declared before the palette, so the style is installed first and removed last. The widgets
  // live only inside expectPicture() and are gone before either.
  ScopedMStyle m_scope;
  std::unique_ptr<MPalette> m_palette;
};

TEST_P(MStylePicturesTest, LineEdit) { expectPicture("mstyle-line-edit"); }

TEST_P(MStylePicturesTest, ComboBox) { expectPicture("mstyle-combo-box"); }

TEST_P(MStylePicturesTest, CheckBox) { expectPicture("mstyle-check-box"); }

TEST_P(MStylePicturesTest, RadioButton) { expectPicture("mstyle-radio-button"); }

TEST_P(MStylePicturesTest, PushButton) { expectPicture("mstyle-push-button"); }

TEST_P(MStylePicturesTest, Menu) { expectPicture("mstyle-menu"); }

TEST_P(MStylePicturesTest, TabBar) { expectPicture("mstyle-tab-bar"); }

TEST_P(MStylePicturesTest, HeaderAndItemViews) { expectPicture("mstyle-item-views"); }

TEST_P(MStylePicturesTest, Slider) { expectPicture("mstyle-slider"); }

// Bool() yields false and true; the generator turns them into readable suffixes for the test
// names.
INSTANTIATE_TEST_SUITE_P(Palettes, MStylePicturesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

// The style reads the palette each time it paints: the same style and the same widgets, switched
// from the light to the dark scheme, paint just as widgets built in the dark scheme.
TEST(MStylePaletteChangeTest, ControlsRepaintInTheNewSchemeWithoutRestart) {
  ScopedMStyle scope;
  // Serves twice: it supplies the tone for the switch and is the palette of the widgets built dark
  // from the start.
  const auto dark = makePalette(true);
  for (const Picture& picture : kPictures) {
    SCOPED_TRACE(picture.name);
    // A fresh light palette for each picture, because the switch below changes it. Declared before
    // the widget, it also outlives it.
    const auto palette = makePalette(false);
    const std::unique_ptr<QWidget> widget = picture.build(palette.get());
    // The window's Qt palette follows, as the kit's palette watcher makes it follow; the rest is
    // the style's own reading of the palette.
    QObject::connect(palette.get(), &MPalette::changed, widget.get(),
                     [&] { widget->setPalette(palette->qpalette()); });
    // Painting in light first matters beyond the comparison: anything kept from this pass would
    // show up as a stale colour in the next.
    const QImage light = paintedImage(widget.get(), true);
    // Takes over the reference palette's tone, so the two dark palettes can agree exactly and the
    // last comparison needs no tolerance.
    palette->setDarkColors(dark->tone());
    ASSERT_TRUE(palette->isDark());
    const QImage switched = paintedImage(widget.get(), true);
    writeScreenshot(switched, QString::fromLatin1(picture.name) + QStringLiteral("-switched"));
    // Guards against a switch without effect on the picture; the equality below then shows that
    // the result is the right dark one.
    EXPECT_NE(switched, light);
    const std::unique_ptr<QWidget> builtDark = picture.build(dark.get());
    EXPECT_EQ(switched, paintedImage(builtDark.get(), true));
  }
}

}  // namespace
