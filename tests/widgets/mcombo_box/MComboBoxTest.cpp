/*
 * Builds a combo box with three items in a hosted, light-palette window and checks its list view:
 * scroll bars, delegate and item colours. Painting is tested without opening the popup, by handing
 * the delegate a style option and an image. Whole images are then compared, or a single pixel is
 * matched against the palette.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

#include "helpers/WidgetsTestSupport.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/mcombo_box/MComboBox.h"
#include "widgets/mcombo_box/MComboBoxDelegate.h"

namespace mcombo_box_test {

using namespace widgets_test;

class MComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(300, 200));
    m_comboBox = new MComboBox(m_host.get());
    m_comboBox->addItems({"Front camera", "Back camera", "Screen"});
  }

  // One list item painted by the combo box's delegate in the given state.
  QImage paintedItem(QStyle::State state) const {
    // White background and fixed size make two results differ only through the state passed in.
    // Row 1 is painted, so the item is always "Back camera".
    QImage image(QSize(120, 24), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.initFrom(m_comboBox->view());
    option.rect = QRect(QPoint(0, 0), image.size());
    option.state = state | QStyle::State_Enabled;
    option.showDecorationSelected = true;
    QPainter painter(&image);
    m_comboBox->itemDelegate()->paint(&painter, option, m_comboBox->model()->index(1, 0));
    return image;
  }

  // Declared before the host, so the palette outlives the widgets made with it. The combo box is a
  // plain pointer because the host, its parent, deletes it.
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  MComboBox* m_comboBox = nullptr;
};

TEST_F(MComboBoxTest, ListUsesTheKitsScrollBarsAndDelegate) {
  EXPECT_NE(dynamic_cast<MScrollBar*>(m_comboBox->view()->verticalScrollBar()), nullptr);
  EXPECT_NE(dynamic_cast<MScrollBar*>(m_comboBox->view()->horizontalScrollBar()), nullptr);
  EXPECT_EQ(m_comboBox->view()->verticalScrollBar()->orientation(), Qt::Vertical);
  EXPECT_EQ(m_comboBox->view()->horizontalScrollBar()->orientation(), Qt::Horizontal);
  auto* delegate = dynamic_cast<MComboBoxDelegate*>(m_comboBox->itemDelegate());
  ASSERT_NE(delegate, nullptr);
  EXPECT_EQ(delegate->parent(), m_comboBox);
}

TEST_F(MComboBoxTest, ItemsArePaintedInThePalettesColours) {
  const QImage selected = paintedItem(QStyle::State_Selected);
  // The point lies 10 pixels from the right edge of the 120 pixel wide item, at half its height,
  // where the highlight background is expected.
  EXPECT_TRUE(isNear(selected.pixelColor(110, 12), m_palette->qpalette().color(QPalette::Active, QPalette::Highlight)));
  QStyleOptionViewItem option;
  // An invalid index shows that the palette is set without any item data.
  static_cast<MComboBoxDelegate*>(m_comboBox->itemDelegate())->setupStyleOption(&option, QModelIndex());
  EXPECT_EQ(option.palette, m_palette->qpalette());
}

TEST_F(MComboBoxTest, FocusRectangleOnlyWhenAskedFor) {
  const QImage withoutFocus = paintedItem(QStyle::State_None);
  const QImage withFocus = paintedItem(QStyle::State_HasFocus);
  EXPECT_TRUE(m_comboBox->drawItemFocusRect());
  EXPECT_NE(withFocus, withoutFocus);
  m_comboBox->setDrawItemFocusRect(false);
  EXPECT_EQ(paintedItem(QStyle::State_HasFocus), withoutFocus);
  m_comboBox->setDrawItemFocusRect(true);
  // Switching the option back on must restore the very same picture, so the setting leaves no
  // other trace.
  EXPECT_EQ(paintedItem(QStyle::State_HasFocus), withFocus);
}

}  // namespace mcombo_box_test
