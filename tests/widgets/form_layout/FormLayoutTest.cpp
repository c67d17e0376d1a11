/*
 * Checks the sizes a FormLayout reports and where it puts its content and button bar. Expected
 * values are converted from dip with the dialog's own DpiInfo, so they are not tied to one screen
 * scaling. The first test reads hints without showing a window; the second shows the dialog and
 * compares real geometry.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "look/DpiInfo.h"
#include "support/QtGuiPrinters.h"
#include "support/Screenshot.h"
#include "widgets/form_layout/FormLayout.h"

namespace form_layout_test {

TEST(FormLayoutTest, MarginsSpacingAndMinimumWidthAreFixedInDip) {
  QWidget dialog;
  const DpiInfo dpi(&dialog);
  auto* form = new FormLayout(&dialog);
  EXPECT_EQ(dialog.layout(), form);
  EXPECT_EQ(form->contentsMargins(), dpi.dipToLogical(QMargins(18, 18, 18, 18)));
  EXPECT_EQ(form->spacing(), dpi.dipToLogicalY(14));
  EXPECT_EQ(form->minimumWidth(), dpi.dipToLogicalX(240));

  auto* title = new QLabel(QStringLiteral("Rename the room"));
  auto* wide = new QWidget;
  wide->setMinimumSize(dpi.dipToLogicalX(240) + 200, 24);
  form->addWidget(title);
  form->addWidget(wide);
  // The stored minimum width holds, also when the content would need more.
  EXPECT_EQ(form->minimumSize().width(), dpi.dipToLogicalX(240));
  // Only the width is overridden; calling the base class by name gives the height that the plain
  // box layout computes.
  EXPECT_EQ(form->minimumSize().height(), form->QVBoxLayout::minimumSize().height());

  const QSize boxHint = form->QVBoxLayout::sizeHint();
  // -1 stands for no width hint: sizeHint() is then the box layout's own, and setting -1 again
  // restores it.
  EXPECT_EQ(form->widthHint(), -1);
  EXPECT_EQ(form->sizeHint(), boxHint);
  form->setWidthHint(333);
  EXPECT_EQ(form->sizeHint(), QSize(333, boxHint.height()));
  form->setWidthHint(-1);
  EXPECT_EQ(form->sizeHint(), boxHint);
}

TEST(FormLayoutTest, TheButtonBarSitsTwelveDipBelowTheContent) {
  QWidget dialog;
  const DpiInfo dpi(&dialog);
  auto* form = new FormLayout(&dialog);
  auto* label = new QLabel(QStringLiteral("New name:"));
  auto* field = new QLineEdit(QStringLiteral("Design review"));
  form->addWidget(label);
  form->addWidget(field);

  // With no buttons at all, no bar is added, so the item count stays at the label and the field.
  form->addButtonBar(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(form->count(), 2);

  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  auto* apply = new QPushButton(QStringLiteral("Apply"));
  // Null entries are skipped and the rest keep their order, so cancel is item 0 and apply item 1
  // of the bar.
  form->addButtonBar(nullptr, cancel, nullptr, apply);
  ASSERT_EQ(form->count(), 3);
  auto* bar = qobject_cast<QHBoxLayout*>(form->itemAt(2)->layout());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(form->stretch(2), 0);
  EXPECT_EQ(bar->contentsMargins(), dpi.dipToLogical(QMargins(0, 12, 0, 0)));
  ASSERT_EQ(bar->count(), 2);  // no stretch of its own
  EXPECT_EQ(bar->itemAt(0)->widget(), cancel);
  EXPECT_EQ(bar->itemAt(1)->widget(), apply);
  EXPECT_EQ(bar->itemAt(0)->alignment(), Qt::Alignment());

  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.resize(dialog.sizeHint());
  // Applies the layout now instead of leaving it to a posted layout request, as the comparisons
  // below read geometry.
  form->activate();
  writeScreenshot(&dialog, "form");
  const QMargins margins = dpi.dipToLogical(QMargins(18, 18, 18, 18));
  EXPECT_EQ(label->geometry().topLeft(), QPoint(margins.left(), margins.top()));
  EXPECT_EQ(field->geometry().top(), label->geometry().bottom() + 1 + form->spacing());
  EXPECT_EQ(field->geometry().width(), dialog.width() - margins.left() - margins.right());
  // QRect::bottom() is the last row inside, hence the + 1. The gap is the spacing plus the bar's
  // top margin: 14 + 12 = 26 at one pixel per dip.
  EXPECT_EQ(cancel->geometry().top(), field->geometry().bottom() + 1 + form->spacing() + dpi.dipToLogicalY(12));
  EXPECT_EQ(cancel->geometry().left(), margins.left());
  EXPECT_EQ(apply->geometry().right(), dialog.width() - margins.right() - 1);
  EXPECT_EQ(dialog.height() - apply->geometry().bottom() - 1, margins.bottom());
  EXPECT_GE(dialog.width(), form->minimumWidth());
}

}  // namespace form_layout_test
