// The emoticon picker: its grid arithmetic, the category strip, choosing with the mouse, the
// palette, and a picture of one category.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "LogCapture.h"
#include "Screenshot.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "views/emoticons/EmoticonConfig.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/EmoticonsWidget.h"
#include "views/emoticons/impl/EmoticonCategoriesScrollArea.h"
#include "views/emoticons/impl/EmoticonListScrollArea.h"
#include "views/emoticons/impl/EmoticonListWidget.h"
#include "views/emoticons/impl/EmoticonsCategoryWidget.h"
#include "views/emoticons/impl/EmoticonsWidgetImpl.h"

namespace {

using emoticons_impl::EmoticonCategoriesScrollArea;
using emoticons_impl::EmoticonListScrollArea;
using emoticons_impl::EmoticonListWidget;
using emoticons_impl::EmoticonsCategoryWidget;
using emoticons_impl::EmoticonsWidgetImpl;

// The grid's numbers below are logical pixels at the offscreen platform's 96 DPI: 24 dips are 32
// pixels, 6 dips 8 pixels, so a cell is 40 pixels.
constexpr int kPickerTestSizeInDip = 24;
constexpr int kPickerTestSpacingInDip = 6;

// Sends only the release, without a press before it, which is enough because the grid selects on
// release. sendEvent delivers directly and returns after handling, so the widget need not be shown
// and the result can be checked at once.
void pickerTestRelease(QWidget* widget, const QPoint& point) {
  QMouseEvent release(QEvent::MouseButtonRelease, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// No button is held, so this is plain hovering.
void pickerTestMove(QWidget* widget, const QPoint& point) {
  QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

QString pickerTestName(const Emoticon* emoticon) { return emoticon ? emoticon->name() : QStringLiteral("<null>"); }

// The spy keeps signal arguments as QVariant; the type asked for has to be exactly the pointer
// type of the signal, or value() returns null.
const Emoticon* pickerTestEmoticonOf(const QList<QVariant>& arguments) {
  return arguments.at(0).value<const Emoticon*>();
}

class EmoticonPickerTest : public ::testing::Test {
 protected:
  // The source is shared by the whole process, so another test could have changed it. A fatal
  // failure in SetUp keeps the test body from running with the wrong pictures.
  void SetUp() override { ASSERT_EQ(EmoticonConfig::instance()->emoticonsSource(), EmoticonConfig::Svg); }

  static std::unique_ptr<EmoticonListWidget> makeGrid(const QString& category, int width) {
    auto grid = std::make_unique<EmoticonListWidget>(category);
    // The pixel numbers in the tests hold only at 96 DPI, so another value is reported here rather
    // than as a row of wrong coordinates.
    EXPECT_EQ(DpiInfo(grid.get()).logicalDpiX(), 96);
    grid->setEmoticonSize(kPickerTestSizeInDip);
    grid->setEmoticonSpacing(kPickerTestSpacingInDip);
    // Comes after the size and the spacing, because the height depends on both: at a width of 270
    // the 143 smiles need 24 rows, 968 pixels.
    grid->resize(width, grid->heightForWidth(width));
    // A hidden widget gets its resize event only when shown.
    QResizeEvent resized(grid->size(), QSize());
    QApplication::sendEvent(grid.get(), &resized);
    return grid;
  }
};

}  // namespace

TEST_F(EmoticonPickerTest, GridColumnsRowsAndCentring) {
  // The columns come from the width less one spacing of 8 pixels, divided by the cell of 40, and
  // half of what remains is the left offset. For 578: 570 / 40 gives 14 columns, 10 pixels remain,
  // offset 5. For 577 only 9 remain, and integer division gives 4. The height is the rows times 40
  // plus the 8 pixels.
  const struct {
    const char* category;
    int width;
    int cols;
    int rows;
    int leftOffset;
    int height;
  } cases[] = {
      // 262 / 40 columns; the full rows are centred in the 22 pixels left over.
      {"01-smiles", 270, 6, 24, 11, 8 + 24 * 40},
      // One partly filled row starts at the left.
      {"08-hand-signs", 808, 20, 1, 0, 48},
      // Exactly one full row is centred.
      {"08-hand-signs", 578, 14, 1, 5, 48},
      {"08-hand-signs", 577, 14, 1, 4, 48},
      // Narrower than one cell: still one column.
      {"08-hand-signs", 20, 1, 14, 0, 8 + 14 * 40},
      // Without a category: one empty row.
      {"", 270, 6, 1, 0, 48},
      {"09-flags", 270, 6, 1, 0, 48},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.width));
    const auto grid = makeGrid(c.category, c.width);
    EXPECT_EQ(grid->cols(), c.cols);
    EXPECT_EQ(grid->rows(), c.rows);
    EXPECT_EQ(grid->leftOffset(), c.leftOffset);
    EXPECT_EQ(grid->heightForWidth(c.width), c.height);
    EXPECT_TRUE(grid->hasHeightForWidth());
  }
  const auto grid = makeGrid("01-smiles", 270);
  EXPECT_EQ(grid->emoticonsCount(), 143);
  EXPECT_EQ(grid->rowsForCols(10), 15);
  // Zero columns count as one, so there is no division by zero and every emoticon gets its own
  // row.
  EXPECT_EQ(grid->rowsForCols(0), 143);
  // One cell of 40 pixels plus one spacing of 8, in both directions.
  EXPECT_EQ(grid->minimumSizeHint(), QSize(48, 48));
}

TEST_F(EmoticonPickerTest, PointsMapToCellsIncludingTheirGaps) {
  // 14 emoticons in 6 columns: rows of 6, 6 and 2; the grid starts at 11 + 4 pixels.
  const auto grid = makeGrid("08-hand-signs", 270);
  ASSERT_EQ(grid->leftOffset(), 11);
  // A cell covers 40 pixels, the picture and its share of the gap, without dead pixels between
  // cells: x from 15 to 54 is column 0 and 55 begins column 1. The index is row times 6 plus
  // column, so the point 55, 84 is row 2, column 1, index 13. The next cell would be 14, which is
  // past the last emoticon and gives -1.
  const struct {
    QPoint point;
    int index;
  } cases[] = {
      {{15, 4}, 0},           {{14, 4}, -1},   {{15, 3}, -1},
      {{54, 43}, 0},          {{55, 43}, 1},   {{15 + 5 * 40 + 39, 4}, 5},
      {{15 + 6 * 40, 4}, -1}, {{15, 44}, 6},   {{15 + 40, 84}, 13},
      {{15 + 80, 84}, -1},    {{15, 124}, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(grid->indexAtCoord(c.point), c.index) << c.point.x() << "," << c.point.y();
  }

  // The first release is at 91, 81. Less the origin of 15, 4 that is 76, 77: column 1 and row 1,
  // index 7. The remainders 36 and 37 lie beyond the 32 pixels of a picture, hence in the gap.
  // takeFirst empties the spy again, so the later counts start from zero.
  QSignalSpy selected(grid.get(), &EmoticonListWidget::emoticonSelected);
  // A release on the gap between two pictures selects the picture whose cell holds the point.
  pickerTestRelease(grid.get(), QPoint(15 + 40 + 36, 44 + 37));
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(pickerTestEmoticonOf(selected.takeFirst()),
            EmoticonList::instance()->emoticonsByCategory("08-hand-signs")[7]);
  // The empty part of the last row selects nothing, nor does a press.
  pickerTestRelease(grid.get(), QPoint(15 + 3 * 40, 84 + 10));
  // A press alone must not select; the release that follows at the same point does.
  QTest::mousePress(grid.get(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 4));
  EXPECT_EQ(selected.count(), 0);
  pickerTestRelease(grid.get(), QPoint(15, 4));
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(pickerTestName(pickerTestEmoticonOf(selected.takeFirst())), "ok-hand");
}

TEST_F(EmoticonPickerTest, HoverSignalsOncePerChange) {
  const auto grid = makeGrid("08-hand-signs", 270);
  QSignalSpy underMouse(grid.get(), &EmoticonListWidget::emoticonUnderMouse);
  // Both points lie in cell 0, so the second move changes nothing and emits nothing.
  pickerTestMove(grid.get(), QPoint(20, 10));
  pickerTestMove(grid.get(), QPoint(30, 20));
  ASSERT_EQ(underMouse.count(), 1);
  EXPECT_EQ(pickerTestName(pickerTestEmoticonOf(underMouse.takeFirst())), "ok-hand");
  EXPECT_EQ(grid->hoveredIndex(), 0);
  pickerTestMove(grid.get(), QPoint(60, 10));
  ASSERT_EQ(underMouse.count(), 1);
  EXPECT_EQ(pickerTestName(pickerTestEmoticonOf(underMouse.takeFirst())), "wave-hand");
  // Columns 4 and 5 of the last row hold no emoticon. The first move leaves the pictures and emits
  // null once; the second goes from nothing to nothing and stays silent.
  pickerTestMove(grid.get(), QPoint(15 + 4 * 40, 90));
  pickerTestMove(grid.get(), QPoint(15 + 5 * 40, 90));
  ASSERT_EQ(underMouse.count(), 1);
  EXPECT_EQ(underMouse.takeFirst().at(0).value<const Emoticon*>(), nullptr);
  EXPECT_EQ(grid->hoveredIndex(), -1);
}

TEST_F(EmoticonPickerTest, SizesBelowTheirMinimumAreCorrectedAndLogged) {
  EmoticonListWidget grid("01-smiles");
  EXPECT_EQ(grid.emoticonSize(), 24);
  EXPECT_EQ(grid.spacing(), 5);
  LogCapture log;
  grid.setEmoticonSize(3);
  EXPECT_EQ(grid.emoticonSize(), 5);
  grid.setEmoticonSpacing(-1);
  EXPECT_EQ(grid.spacing(), 0);
  // The lists are compared whole, so any further message at these levels fails too. A size that is
  // too small is a warning, a negative spacing is critical; both setters still store a usable
  // value, 5 and 0.
  EXPECT_EQ(log.messages(QtWarningMsg),
            QStringList({"Emoticon size is too small: 3 . Fallback to minimum enabled size: 5"}));
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Spacing cant be negative: -1 . Fallback to 0"}));
}

TEST_F(EmoticonPickerTest, FreshPickerShowsTheFirstCategory) {
  // createInstance returns the base type; the cast reaches the two inner areas that the tests
  // inspect. Without a parent the picker has no owner, so the unique_ptr in the next line deletes
  // it.
  auto* picker = static_cast<EmoticonsWidgetImpl*>(EmoticonsWidget::createInstance(nullptr));
  std::unique_ptr<EmoticonsWidget> owner(picker);
  EmoticonListScrollArea* grids = picker->listArea();
  EmoticonCategoriesScrollArea* strip = picker->categoriesArea();
  const QStringList names = EmoticonList::instance()->categoryNames();
  ASSERT_EQ(strip->emoticonsCategoryWidgetsCount(), names.size());
  ASSERT_EQ(grids->count(), names.size());
  // Icons and grids follow the same order of names. The areas rely on this, as a category is
  // passed from the strip to the grids by its index alone.
  for (int i = 0; i < names.size(); ++i) {
    EXPECT_EQ(strip->emoticonsCategoryWidgetAt(i)->name(), names[i]);
    EXPECT_EQ(strip->emoticonsCategoryWidgetAt(i)->isActive(), i == 0);
    EXPECT_EQ(grids->widgetAt(i)->category(), names[i]);
    EXPECT_EQ(grids->widgetAt(i)->emoticonSize(), 32);
    EXPECT_EQ(grids->widgetAt(i)->spacing(), 10);
  }
  EXPECT_EQ(strip->selectedCategoryIndex(), 0);
  EXPECT_EQ(grids->currentIndex(), 0);
  EXPECT_EQ(strip->iconSizeInDip(), 24);
  EXPECT_EQ(strip->spacingInDip(), 10);
  const DpiInfo dpiInfo(picker);
  // Six columns and five rows high, and as wide as the strip of all eight category icons, which
  // needs more than the six columns.
  EXPECT_EQ(picker->sizeHint().height(), dpiInfo.dipToLogicalY(274));
  EXPECT_GT(strip->sizeHint().width() + 2 * picker->frameWidth(), dpiInfo.dipToLogicalX(272));
  // The strip's hint plus the frame on both sides is the wider of the two candidates, so it
  // decides the width; the 272 dips of the six columns do not.
  EXPECT_EQ(picker->sizeHint().width(), strip->sizeHint().width() + 2 * picker->frameWidth());
  EXPECT_EQ(picker->minimumSizeHint(), dpiInfo.dipToLogical(QSize(52, 76)));
  EXPECT_EQ(picker->frameShape(), QFrame::StyledPanel);
}

TEST_F(EmoticonPickerTest, ChoosingACategoryAndAnEmoticonWithTheMouse) {
  auto* picker = static_cast<EmoticonsWidgetImpl*>(EmoticonsWidget::createInstance(nullptr));
  std::unique_ptr<EmoticonsWidget> owner(picker);
  picker->resize(picker->sizeHint());
  picker->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
  EmoticonListScrollArea* grids = picker->listArea();
  EmoticonCategoriesScrollArea* strip = picker->categoriesArea();
  // Scrolls away from the top first, so that the 0 expected after the category change shows a
  // reset and not just the initial state.
  grids->verticalScrollBar()->setValue(200);

  QSignalSpy categorySelected(strip, &EmoticonCategoriesScrollArea::categorySelected);
  // Index 3 is 03-food-and-drink, since the hand signs stand second in the list.
  QTest::mouseClick(strip->emoticonsCategoryWidgetAt(3), Qt::LeftButton);
  ASSERT_EQ(categorySelected.count(), 1);
  EXPECT_EQ(categorySelected.takeFirst().at(0).toInt(), 3);
  EXPECT_EQ(grids->currentIndex(), 3);
  EXPECT_TRUE(grids->widgetAt(3)->isVisible());
  EXPECT_FALSE(grids->widgetAt(0)->isVisible());
  // The inner widget takes the size of the grid being shown, so the scroll range fits this
  // category and not a longer one that is hidden.
  EXPECT_EQ(grids->widget()->size(), grids->widgetAt(3)->size());
  EXPECT_EQ(grids->verticalScrollBar()->value(), 0);
  EXPECT_EQ(grids->widgetAt(3)->width(), grids->width());
  for (int i = 0; i < strip->emoticonsCategoryWidgetsCount(); ++i) {
    EXPECT_EQ(strip->emoticonsCategoryWidgetAt(i)->isActive(), i == 3);
  }
  // The category already shown is emitted again and changes nothing.
  QTest::mouseClick(strip->emoticonsCategoryWidgetAt(3), Qt::LeftButton);
  EXPECT_EQ(categorySelected.count(), 1);
  EXPECT_EQ(grids->currentIndex(), 3);

  EmoticonListWidget* grid = grids->widgetAt(3);
  // The second picture of the first row is framed as hovered.
  pickerTestMove(grid, QPoint(grid->leftOffset() + DpiInfo(grid).dipToLogicalX(32) + 40, 30));
  EXPECT_EQ(grid->hoveredIndex(), 1);
  // Lets the pending repaint with the hover frame happen before the picture is taken.
  QApplication::processEvents();
  writeScreenshot(picker, "food-and-drink");

  // Spies on the picker, not on the grid, so the test also covers the grid's signal being passed
  // on.
  QSignalSpy chosen(picker, &EmoticonsWidget::emoticonSelected);
  const int cell = DpiInfo(grid).dipToLogicalX(32) + DpiInfo(grid).dipToLogicalX(10);
  // The centre of the first cell in the second row. The y value leaves out the half spacing above
  // the grid, which is too small to move the point out of the cell. The emoticon there has an
  // index equal to the number of columns.
  const QPoint secondRow(grid->leftOffset() + DpiInfo(grid).dipToLogicalX(10) / 2 + cell / 2, cell + cell / 2);
  QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, secondRow);
  ASSERT_EQ(chosen.count(), 1);
  const Emoticon* expected = EmoticonList::instance()->emoticonsByCategory("03-food-and-drink")[grid->cols()];
  EXPECT_EQ(pickerTestEmoticonOf(chosen.takeFirst()), expected);
}

// Touch as a touch screen reports it, through Qt's touch events and gesture recognition: a tap on a
// category icon or on a picture chooses it once, as a click does; the mouse events Qt makes of the
// same touch choose nothing more.
TEST_F(EmoticonPickerTest, ATapChoosesACategoryAndAnEmoticonOnce) {
  // The caller owns the device. It is declared before the picker and therefore destroyed after it.
  std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
  auto* picker = static_cast<EmoticonsWidgetImpl*>(EmoticonsWidget::createInstance(nullptr));
  std::unique_ptr<EmoticonsWidget> owner(picker);
  picker->resize(picker->sizeHint());
  picker->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
  // Each touchEvent sequence is sent when its temporary object is destroyed at the end of the
  // statement, so press and release arrive as two separate events. Processing events afterwards
  // lets anything still queued run before signals are counted.
  const auto tap = [&](QWidget* widget, const QPoint& point) {
    QTest::touchEvent(widget, touchScreen.get()).press(0, point, widget);
    QTest::touchEvent(widget, touchScreen.get()).release(0, point, widget);
    QApplication::processEvents();
  };
  EmoticonCategoriesScrollArea* strip = picker->categoriesArea();
  QSignalSpy categorySelected(strip, &EmoticonCategoriesScrollArea::categorySelected);
  QWidget* icon = strip->emoticonsCategoryWidgetAt(3);
  // The icon is held as a plain QWidget, which has no such signal at compile time, so the spy
  // finds it by its signature at run time.
  QSignalSpy iconSelected(icon, SIGNAL(selected(QString)));
  tap(icon, icon->rect().center());
  EXPECT_EQ(iconSelected.count(), 1);
  ASSERT_EQ(categorySelected.count(), 1);
  EXPECT_EQ(picker->listArea()->currentIndex(), 3);

  EmoticonListWidget* grid = picker->listArea()->widgetAt(3);
  QSignalSpy chosen(picker, &EmoticonsWidget::emoticonSelected);
  const int cell = DpiInfo(grid).dipToLogicalX(32) + DpiInfo(grid).dipToLogicalX(10);
  const QPoint secondRow(grid->leftOffset() + DpiInfo(grid).dipToLogicalX(10) / 2 + cell / 2, cell + cell / 2);
  tap(grid, secondRow);
  // Exactly one: if the touch and the mouse events made from it were both acted on, two would be
  // counted here.
  ASSERT_EQ(chosen.count(), 1);
  const Emoticon* expected = EmoticonList::instance()->emoticonsByCategory("03-food-and-drink")[grid->cols()];
  EXPECT_EQ(pickerTestEmoticonOf(chosen.takeFirst()), expected);
}

// The editor shows the picker at its size hint: there every category icon stands whole in the
// strip, and the grid keeps its six columns.
TEST_F(EmoticonPickerTest, AtItsOwnSizeThePickerShowsEveryCategoryIconWhole) {
  auto* picker = static_cast<EmoticonsWidgetImpl*>(EmoticonsWidget::createInstance(nullptr));
  std::unique_ptr<EmoticonsWidget> owner(picker);
  picker->resize(picker->sizeHint());
  picker->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
  EmoticonCategoriesScrollArea* strip = picker->categoriesArea();
  ASSERT_EQ(strip->emoticonsCategoryWidgetsCount(), 8);
  // A maximum of 0 means that the strip has nothing to scroll.
  EXPECT_EQ(strip->horizontalScrollBar()->maximum(), 0);
  // Each icon with the strip's margin on either side of it, as the first and the last have.
  const QMargins margins = strip->widget()->layout()->contentsMargins();
  const QRect viewport = strip->viewport()->rect();
  for (int i = 0; i < strip->emoticonsCategoryWidgetsCount(); ++i) {
    EmoticonsCategoryWidget* icon = strip->emoticonsCategoryWidgetAt(i);
    // In viewport coordinates an icon that is cut off or scrolled away reaches outside the
    // viewport's rectangle.
    const QRect iconInViewport(icon->mapTo(strip->viewport(), QPoint(0, 0)), icon->size());
    // The negative left and positive right adjustments widen the rectangle, so the margins have to
    // be visible too, not just the icon.
    EXPECT_TRUE(viewport.contains(iconInViewport.adjusted(-margins.left(), 0, margins.right(), 0)))
        << icon->name().toStdString();
  }
  EXPECT_EQ(picker->listArea()->widgetAt(0)->cols(), 6);
  QApplication::processEvents();
  writeScreenshot(picker, "picker-at-its-size");
}

TEST_F(EmoticonPickerTest, InvalidIndicesHideTheGrid) {
  auto* picker = static_cast<EmoticonsWidgetImpl*>(EmoticonsWidget::createInstance(nullptr));
  std::unique_ptr<EmoticonsWidget> owner(picker);
  picker->resize(picker->sizeHint());
  picker->show();
  EmoticonListScrollArea* grids = picker->listArea();
  EmoticonCategoriesScrollArea* strip = picker->categoriesArea();
  QSignalSpy categorySelected(strip, &EmoticonCategoriesScrollArea::categorySelected);
  LogCapture log;
  // With eight categories the valid indices are 0 to 7, so 8 is the first one outside. The strip
  // passes it on as -1, which gives receivers a single value for no category.
  strip->selectCategory(8);
  EXPECT_TRUE(log.contains(QtWarningMsg, "Invalid emoticons category index: 8"));
  ASSERT_EQ(categorySelected.count(), 1);
  EXPECT_EQ(categorySelected.takeFirst().at(0).toInt(), -1);
  EXPECT_EQ(strip->selectedCategoryIndex(), -1);
  EXPECT_FALSE(strip->emoticonsCategoryWidgetAt(0)->isActive());
  EXPECT_EQ(grids->currentIndex(), -1);
  EXPECT_FALSE(grids->widgetAt(0)->isVisible());
  EXPECT_EQ(grids->widget()->size(), QSize(0, 0));

  // An invalid choice is not final: the next valid one brings a grid back.
  strip->selectCategory(2);
  EXPECT_EQ(grids->currentIndex(), 2);
  // Goes to the grids directly, past the strip, so they have to check the index themselves.
  grids->setCurrentIndex(12);
  EXPECT_TRUE(log.contains(QtWarningMsg, "Invalid index for emoticons list widget: 12"));
  EXPECT_EQ(grids->currentIndex(), -1);
  EXPECT_EQ(grids->widget()->size(), QSize(0, 0));

  // A name that no icon has leaves none active and emits nothing.
  strip->onCategorySelected("09-flags");
  EXPECT_EQ(strip->selectedCategoryIndex(), -1);
  // The one signal is from selecting category 2; the earlier one was taken from the spy.
  EXPECT_EQ(categorySelected.count(), 1);
}

TEST_F(EmoticonPickerTest, AVerticalWheelScrollsTheStripSideways) {
  auto* picker = static_cast<EmoticonsWidgetImpl*>(EmoticonsWidget::createInstance(nullptr));
  std::unique_ptr<EmoticonsWidget> owner(picker);
  // 120 dips are too narrow for the eight icons, so the strip has something to scroll.
  picker->resize(DpiInfo(picker).dipToLogical(QSize(120, 274)));
  picker->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
  EmoticonCategoriesScrollArea* strip = picker->categoriesArea();
  ASSERT_GT(strip->horizontalScrollBar()->maximum(), 0);
  // Starting halfway leaves room in both directions; from either end one of the two turns could
  // not move the strip.
  const int middle = strip->horizontalScrollBar()->maximum() / 2;
  for (const int delta : {120, -120}) {
    strip->horizontalScrollBar()->setValue(middle);
    // The wheel arrives at the viewport, as from a real mouse.
    const QPoint centre = strip->viewport()->rect().center();
    // The pixel delta is empty and only the vertical angle is set, as with an ordinary wheel.
    QWheelEvent wheel(centre, strip->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(strip->viewport(), &wheel);
    EXPECT_TRUE(wheel.isAccepted());
    EXPECT_EQ(strip->horizontalScrollBar()->value() < middle, delta > 0) << delta;
    // Needed beside the comparison above it, which a strip that did not move at all would pass for
    // the negative delta.
    EXPECT_NE(strip->horizontalScrollBar()->value(), middle) << delta;
    EXPECT_EQ(strip->verticalScrollBar()->value(), 0);
  }

  // Selecting the last category scrolls its icon into view.
  strip->horizontalScrollBar()->setValue(0);
  QSignalSpy categorySelected(strip, &EmoticonCategoriesScrollArea::categorySelected);
  // Emits the icon's own signal instead of clicking, because the last icon lies outside the
  // visible part while the strip stands at 0.
  emit strip->emoticonsCategoryWidgetAt(7)->selected("07-symbols");
  ASSERT_EQ(categorySelected.count(), 1);
  EXPECT_GT(strip->horizontalScrollBar()->value(), 0);
  const QRect iconInViewport(strip->emoticonsCategoryWidgetAt(7)->mapTo(strip->viewport(), QPoint(0, 0)),
                             strip->emoticonsCategoryWidgetAt(7)->size());
  EXPECT_TRUE(strip->viewport()->rect().contains(iconInViewport));
}

TEST_F(EmoticonPickerTest, WindowIsWhiteInLightModeAndFollowsThePalette) {
  QWidget host;
  MPalette palette;
  // The palette is set on the host before the picker is created as its child.
  palette.setInstanceOn(&host);
  EmoticonsWidget* picker = EmoticonsWidget::createInstance(&host);
  // The three colour groups are checked one by one, because color() without a group reads only the
  // palette's current group.
  EXPECT_EQ(picker->palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(picker->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(picker->palette().color(QPalette::Disabled, QPalette::Window), QColor(Qt::white));
  palette.setDarkColors(QColor("#808080"));
  ASSERT_TRUE(palette.isDark());
  EXPECT_EQ(picker->palette().color(QPalette::Window), palette.qpalette().color(QPalette::Window));
  // Guards the comparison before it, which would also hold if the dark palette's window colour
  // were white.
  EXPECT_NE(picker->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(picker->palette().color(QPalette::Text), palette.qpalette().color(QPalette::Text));
  palette.setLightColors(QColor("#808080"));
  EXPECT_EQ(picker->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(EmoticonPickerTest, CategoryIconsFadeWhenInactive) {
  EmoticonsCategoryWidget icon("05-activities");
  EXPECT_EQ(icon.iconSizeInDip(), 24);
  EXPECT_EQ(icon.sizeHint(), DpiInfo(&icon).dipToLogicalSize(24));
  EXPECT_EQ(icon.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  icon.resize(icon.sizeHint());
  QSignalSpy selected(&icon, &EmoticonsCategoryWidget::selected);
  // An icon reports its category on the press already, and for the right button as well, unlike
  // the grid, which waits for the release.
  QTest::mousePress(&icon, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.takeFirst().at(0).toString(), "05-activities");

  // Takes the strongest alpha of the whole image, so the result does not depend on the shape of
  // the glyph or on where it is painted.
  const auto maxAlpha = [](const QImage& image) {
    int alpha = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) alpha = qMax(alpha, qAlpha(image.pixel(x, y)));
    }
    return alpha;
  };
  const auto grab = [&icon] {
    QImage image(icon.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the background transparent, so the alpha
    // measured is that of the icon alone.
    icon.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  };
  // Has to be taken before setActive: a new icon starts inactive.
  const QImage inactive = grab();
  icon.setActive(true);
  const QImage active = grab();
  EXPECT_EQ(maxAlpha(active), 255);
  // An inactive icon keeps an alpha of 255 - 144 = 111; the tolerance of 2 allows for rounding
  // while blending.
  EXPECT_NEAR(maxAlpha(inactive), 255 - 144, 2);

  EmoticonsCategoryWidget unknown("09-flags");
  unknown.resize(unknown.sizeHint());
  unknown.setActive(true);
  QImage blank(unknown.size(), QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  unknown.render(&blank, QPoint(), QRegion(), QWidget::DrawChildren);
  // A category without a picture paints nothing even when active, rather than failing.
  EXPECT_EQ(maxAlpha(blank), 0);
}
