// The date bar's two lines, filled where they are one device pixel high and stroked elsewhere,
// are the pixels of the lines the bar strokes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QPainter>

#include "look/DpiInfo.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "widgets/mlabel/MLabel.h"

namespace date_bar_test {

using text_message_pane_impl::DateBar;

// The bar with both lines stroked.
class StrokedDateBar : public DateBar {
 public:
  using DateBar::DateBar;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(QColor(128, 128, 128), DpiInfo(this).dipToLogicalY(1), Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    const int lh = label()->height();
    const int y = height() / 2;
    const QRect text = label()->geometry();
    painter.drawLine(lh, y, text.x() - lh, y);
    painter.drawLine(text.x() + text.width() + lh, y, width() - lh, y);
  }
};

// Wide bars, and bars narrower than the label and its spaces, where the lines run backwards; each
// placed in a parent at an offset, as in the history.
TEST(DateBarTest, TheLinesAreThePixelsOfTheirStrokes) {
  for (const int width : {760, 333, 121, 60, 20}) {
    QWidget filledParent;
    QWidget strokedParent;
    auto* filled = new DateBar(QDate(2026, 12, 20), &filledParent);
    auto* stroked = new StrokedDateBar(QDate(2026, 12, 20), &strokedParent);
    for (QWidget* parent : {&filledParent, &strokedParent}) {
      parent->resize(800, 40);
      parent->findChild<DateBar*>()->setGeometry(7, 3, width, 25);
      parent->show();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(filled->label()->geometry(), stroked->label()->geometry());
    const QImage expected = strokedParent.grab().toImage();
    EXPECT_TRUE(filledParent.grab().toImage() == expected) << width;
    if (width == 760) {
      // The left line is there: the comparison is not of two empty bars.
      const double ratio = expected.devicePixelRatio();
      const QPoint onLine(int((7 + filled->label()->height() + 2) * ratio), int((3 + 25 / 2) * ratio));
      EXPECT_EQ(expected.pixel(onLine), qRgb(128, 128, 128));
    }
  }
}

}  // namespace date_bar_test
