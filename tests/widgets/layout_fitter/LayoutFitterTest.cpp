/*
 * Checks how a fitter picks one of several layout arrangements for a widget by the width
 * available. Each arrangement is a callback that records its name and rebuilds the widget's layout
 * around one fixed spacer. The order of recorded names shows what was tried, and the last name
 * shows what was kept.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>

#include "support/QtGuiPrinters.h"
#include "widgets/layout_fitter/LayoutFitter.h"

namespace layout_fitter_test {

// A widget that counts the resize events it receives itself.
class ResizeCountingWidget : public QWidget {
 public:
  int resizes = 0;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    ++resizes;
    QWidget::resizeEvent(event);
  }
};

class LayoutFitterTest : public testing::Test {
 protected:
  // Arrangements A, B and C with minimum widths 300, 200 and 100 (and heights 10, 20 and 30).
  QList<LayoutFitter::Variant> variants() {
    QList<LayoutFitter::Variant> list;
    const QString names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      // Name and index are captured by value, because the callbacks outlive the loop and the local
      // array.
      list.append([this, name = names[i], i] {
        m_applied << name;
        // A widget refuses a second layout while it has one, so the old one goes first; deleting
        // null is harmless.
        delete m_widget.layout();
        auto* layout = new QHBoxLayout(&m_widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addSpacerItem(new QSpacerItem(300 - 100 * i, 10 * (i + 1), QSizePolicy::Fixed, QSizePolicy::Fixed));
      });
    }
    return list;
  }

  ResizeCountingWidget m_widget;
  QStringList m_applied;
};

TEST_F(LayoutFitterTest, KeepsTheMostSpaciousArrangementThatFits) {
  m_widget.resize(150, 50);
  auto* fitter = new LayoutFitter(variants(), &m_widget);
  EXPECT_EQ(fitter->parent(), &m_widget);
  // At width 150, A (300) and B (200) are too wide and C (100) fits. C is also applied once before
  // the search.
  EXPECT_EQ(m_applied, (QStringList{"C", "A", "B", "C"}));
  EXPECT_EQ(fitter->sizeHint(), QSize(300, 10));
  EXPECT_EQ(m_widget.minimumWidth(), 100);

  m_widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_widget));
  struct Case {
    int width;
    QString kept;
  };
  // An exact fit counts: 300 keeps A, while 199 misses B by one pixel and falls to C.
  const Case cases[] = {{250, "B"}, {300, "A"}, {999, "A"}, {199, "C"}, {100, "C"}};
  for (const Case& c : cases) {
    m_applied.clear();
    const int resizesBefore = m_widget.resizes;
    m_widget.resize(c.width, 50);
    ASSERT_FALSE(m_applied.isEmpty()) << c.width;
    EXPECT_EQ(m_applied.last(), c.kept) << c.width;
    EXPECT_EQ(m_widget.resizes, resizesBefore + 1) << "the event goes on to the widget";
    EXPECT_EQ(fitter->sizeHint(), QSize(300, 10));
  }
}

TEST_F(LayoutFitterTest, WithoutVariantsNothingHappens) {
  m_widget.resize(150, 50);
  auto* fitter = new LayoutFitter({}, &m_widget);
  EXPECT_EQ(fitter->sizeHint(), QSize(-1, -1));
  EXPECT_EQ(m_widget.layout(), nullptr);
  EXPECT_EQ(m_widget.minimumWidth(), 0);
}

}  // namespace layout_fitter_test
