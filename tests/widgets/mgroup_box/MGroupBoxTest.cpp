/*
 * Checks a group box whose title line lies outside the layout that holds its content, and an
 * accordion that shows or hides a target widget. The title takes its room through the box's top
 * contents margin, so the layout places the fields below it. A switch in the title enables or
 * disables those fields, and toggling it goes through the same state as setChecked(). Geometry
 * tests show the host first, since hidden widgets get no resize event. The picture test paints a
 * plain and a switched-off group into one image for each theme.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "support/Screenshot.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MAccordion.h"
#include "widgets/mgroup_box/MGroupBox.h"
#include "widgets/mgroup_box/MGroupBoxTitleWidget.h"
#include "widgets/mlabel/MLabel.h"

namespace mgroup_box_test {

// A group box with two fields in a layout of its own, as options pages build them.
struct Group {
  // The layout belongs to the box, not to the host, so nothing sizes the box itself and it is
  // resized by hand to 300 by its wished height. The raw pointers are owned through the parent
  // chain that ends at the host.
  explicit Group(const QString& title, bool dark = false)
      : palette(widgets_test::makePalette(dark)), host(widgets_test::makeHost(palette.get(), QSize(320, 200))) {
    box = new MGroupBox(title, host.get());
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(first = new QLineEdit(QStringLiteral("first"), box));
    layout->addWidget(second = new QLineEdit(QStringLiteral("second"), box));
    box->resize(300, box->sizeHint().height());
  }
  std::unique_ptr<MPalette> palette;
  std::unique_ptr<QWidget> host;
  MGroupBox* box;
  QLineEdit* first;
  QLineEdit* second;
};

TEST(MGroupBoxTest, TitleLineAboveTheContentInTheTitleColour) {
  Group group(QStringLiteral("Connection"));
  // A hidden widget gets its resize event only when it is shown.
  group.host->show();
  MGroupBoxTitleWidget* title = group.box->titleWidget();
  EXPECT_EQ(group.box->title(), QStringLiteral("Connection"));
  group.box->setTitle(QStringLiteral("Server"));
  EXPECT_EQ(title->label()->text(), QStringLiteral("Server"));
  EXPECT_EQ(title->label()->textColor(), group.palette->accentStrong());
  EXPECT_TRUE(title->label()->isTextElidingEnabled());
  EXPECT_EQ(title->label()->font().weight(), QFont::Bold);
  QFont stepped = group.box->font();
  // The expected title size is one step above the box's own font, computed with the same helper
  // rather than written as a number.
  FontUtil::stepFontSize(1, &stepped);
  EXPECT_EQ(title->label()->font().pointSizeF(), stepped.pointSizeF());

  const int titleHeight = title->sizeHint().height();
  // The top margin is the title's height plus a gap of 2 device-independent pixels, converted for
  // the screen. The other sides stay at 0.
  EXPECT_EQ(group.box->contentsMargins(), QMargins(0, DpiInfo(group.box).dipToLogicalY(2) + titleHeight, 0, 0));
  EXPECT_EQ(title->geometry(), QRect(0, 0, 300, titleHeight));
  EXPECT_GE(group.first->y(), titleHeight);

  group.palette->setDarkColors(QColor(0x808080));
  EXPECT_EQ(title->label()->textColor(), group.palette->accentStrong());
}

TEST(MGroupBoxTest, NeverCheckableKeepsTheContentEnabledWithoutASwitch) {
  Group group(QStringLiteral("Plain"));
  EXPECT_FALSE(group.box->isCheckable());
  // A box that can't be checked counts as checked, which keeps its content enabled.
  EXPECT_TRUE(group.box->isChecked());
  // isHidden() is used because the host is never shown here: isVisible() would be false for every
  // child, whatever its own state.
  EXPECT_TRUE(group.box->titleWidget()->toggleSwitch()->isHidden());
  EXPECT_EQ(group.box->titleWidget()->toggleSwitch()->mode(), MCheckBox::ToggleSwitch);
  EXPECT_TRUE(group.first->isEnabled());
  EXPECT_TRUE(group.second->isEnabled());
}

TEST(MGroupBoxTest, TheSwitchEnablesAndDisablesEveryControlButTheTitle) {
  Group group(QStringLiteral("Proxy"));
  QSignalSpy toggled(group.box, &MGroupBox::toggled);
  group.box->setCheckable(true);
  // Known before the group box is ever shown.
  EXPECT_TRUE(group.box->isCheckable());
  EXPECT_FALSE(group.box->isVisible());

  group.box->setChecked(false);
  EXPECT_FALSE(group.first->isEnabled());
  EXPECT_FALSE(group.second->isEnabled());
  // The title is left out of the disabling, otherwise the switch in it could not be used to turn
  // the group on again.
  EXPECT_TRUE(group.box->titleWidget()->isEnabled());
  group.box->titleWidget()->toggleSwitch()->toggle();  // as a click on the switch does
  EXPECT_TRUE(group.box->isChecked());
  EXPECT_TRUE(group.first->isEnabled());
  EXPECT_TRUE(group.second->isEnabled());
  // One signal for off and one for on; setCheckable(true) gave none. Setting the value it already
  // has, as below, adds no third.
  ASSERT_EQ(toggled.count(), 2);
  EXPECT_FALSE(toggled.at(0).at(0).toBool());
  EXPECT_TRUE(toggled.at(1).at(0).toBool());
  group.box->setChecked(true);
  EXPECT_EQ(toggled.count(), 2);

  group.box->setCheckable(false);
  EXPECT_FALSE(group.box->isCheckable());
  EXPECT_TRUE(group.box->titleWidget()->toggleSwitch()->isHidden());
}

TEST(MGroupBoxTest, ALongTitleIsElidedAndTheWidthWishIsTheLargerOne) {
  Group group(QStringLiteral("Notifications for rooms, users, mentions and everything else that happens"));
  group.host->show();
  MGroupBoxTitleWidget* title = group.box->titleWidget();
  // The qualified call skips the override and gives the wish of the layout alone. Its height
  // already contains the title through the top margin, so only the width has to be raised to the
  // title's.
  const QSize own = group.box->QWidget::sizeHint();
  EXPECT_GT(title->sizeHint().width(), own.width());
  EXPECT_EQ(group.box->sizeHint(), QSize(title->sizeHint().width(), own.height()));
  // The title is outside the layout: it never makes the group box wider than its content needs.
  EXPECT_LT(group.box->minimumSizeHint().width(), title->sizeHint().width());

  group.box->resize(180, group.box->sizeHint().height());
  EXPECT_EQ(title->geometry(), QRect(0, 0, 180, title->sizeHint().height()));
  EXPECT_GT(title->label()->sizeHint().width(), 180);
  // QRect::right() is x + width - 1, so the last column of a 180 pixel wide title is 179.
  EXPECT_LE(title->label()->geometry().right(), 179);
  EXPECT_TRUE(title->label()->isTextElidingEnabled());
}

TEST(MGroupBoxTest, AnIconMovesTheTitleRightByTheLineHeight) {
  Group group(QStringLiteral("Audio"));
  MGroupBoxTitleWidget* title = group.box->titleWidget();
  group.host->show();
  const int before = title->label()->x();
  group.box->setIcon(widgets_test::glyphIcon());
  // Runs the layout now instead of waiting for the posted layout request, so the new margin and
  // label position can be read.
  title->layout()->activate();
  EXPECT_EQ(title->layout()->contentsMargins().left(), title->height());
  EXPECT_EQ(title->label()->x(), before + title->height());
  // The icon is drawn at 80 % of the line height, vertically centred at the left.
  const QImage image = widgets_test::paintedImage(title);
  // With a title 20 pixels high, side is 16 and the icon fills rows 2 to 17. The first sample is
  // then its centre (8, 10), and the second, (17, 1), lies just outside and must stay transparent.
  const int side = int(std::lround(title->height() * 0.8));
  EXPECT_GT(widgets_test::pixelAt(image, QPoint(side / 2, (title->height() - side) / 2 + side / 2)).alpha(), 0);
  EXPECT_EQ(widgets_test::pixelAt(image, QPoint(side + 1, 1)).alpha(), 0);
}

TEST(MGroupBoxTest, PicturesOfPlainAndSwitchedGroups) {
  for (bool dark : {false, true}) {
    Group plain(QStringLiteral("Connection"), dark);
    Group switched(QStringLiteral("Use a proxy"), dark);
    switched.box->setIcon(widgets_test::glyphIcon());
    switched.box->setCheckable(true);
    // Switched off, so that the picture also covers disabled fields.
    switched.box->setChecked(false);
    // The fields in the palette's colours, as inside the client's window.
    for (Group* group : {&plain, &switched}) group->host->setPalette(group->palette->qpalette());
    plain.host->show();
    switched.host->show();
    const QImage first = widgets_test::paintedImage(plain.box);
    const QImage second = widgets_test::paintedImage(switched.box);
    const double ratio = first.devicePixelRatio();
    // The 12 is made of 4 pixels above, between and below the two boxes, which is why the second
    // one is drawn at 8 plus the first one's height.
    const int height = plain.box->height() + switched.box->height() + 12;
    // The size is in device pixels, and setting the ratio makes the painter work in logical ones.
    // At a ratio of 2 the image is 620 pixels wide while the offsets stay as written.
    QImage picture(QSize(310, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(plain.palette->bg(0));
    QPainter painter(&picture);
    painter.drawImage(QPoint(4, 4), first);
    painter.drawImage(QPoint(4, 8 + plain.box->height()), second);
    // Ended before the image is saved and compared, so that all drawing is finished.
    painter.end();
    const QString name = dark ? QStringLiteral("group-boxes-dark") : QStringLiteral("group-boxes-light");
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
}

TEST(MAccordionTest, ShowsItsTargetWhileCheckedAndSurvivesItsDeletion) {
  QWidget host;
  MAccordion accordion(QStringLiteral("Details"), &host);
  EXPECT_EQ(accordion.mode(), MCheckBox::RotarySwitch);
  EXPECT_EQ(accordion.text(), QStringLiteral("Details"));
  EXPECT_FALSE(accordion.isChecked());
  QPointer<QWidget> details = new QWidget(&host);
  // An explicit show() clears the hidden flag even though the host isn't visible, so the check
  // after setTargetWidget() proves that the unchecked accordion hid it.
  details->show();
  accordion.setTargetWidget(details);
  EXPECT_TRUE(details->isHidden());
  // Passing null is ignored: the earlier target stays in place and keeps following the state.
  accordion.setTargetWidget(nullptr);
  EXPECT_EQ(accordion.targetWidget(), details.data());
  accordion.setChecked(true);
  EXPECT_FALSE(details->isHidden());
  accordion.toggle();
  EXPECT_TRUE(details->isHidden());

  delete details;
  // The accordion was unchecked, so this toggle checks it with the target already gone. The state
  // must change as usual, and the target reads as null rather than as a dangling pointer.
  accordion.toggle();
  EXPECT_TRUE(accordion.isChecked());
  EXPECT_EQ(accordion.targetWidget(), nullptr);

  MAccordion bare;
  EXPECT_EQ(bare.mode(), MCheckBox::RotarySwitch);
  EXPECT_EQ(bare.targetWidget(), nullptr);
  bare.toggle();
  EXPECT_TRUE(bare.isChecked());
}

}  // namespace mgroup_box_test
