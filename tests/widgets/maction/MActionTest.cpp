/*
 * Checks the action class that keeps an SVG icon and a destructive flag beside the normal QAction
 * data. The static accessors are asked about null, plain QAction and MAction objects alike. Signal
 * spies show when a setter or a palette change emits changed(), and single pixels of rendered
 * icons show which colours were used. The last test passes a cancel flag through the clicked
 * signal.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QSignalSpy>

#include "look/MPalette.h"
#include "helpers/WidgetsTestSupport.h"
#include "widgets/maction/MAction.h"

namespace {

using namespace widgets_test;

TEST(MActionTest, ConstructorsKeepIconAndText) {
  MAction both(glyphIcon(), QStringLiteral("Delete"), nullptr);
  EXPECT_EQ(both.text(), QStringLiteral("Delete"));
  EXPECT_EQ(MAction::svgIcon(&both), glyphIcon());
  EXPECT_FALSE(both.icon().isNull());

  MAction iconOnly(glyphIcon(), nullptr);
  EXPECT_TRUE(iconOnly.text().isEmpty());
  EXPECT_FALSE(iconOnly.icon().isNull());

  MAction textOnly(QStringLiteral("Open"), nullptr);
  EXPECT_TRUE(MAction::svgIcon(&textOnly).isNull());
  EXPECT_TRUE(textOnly.icon().isNull());

  // The meta-object can make one without arguments.
  std::unique_ptr<QObject> made(MAction::staticMetaObject.newInstance());
  ASSERT_NE(qobject_cast<MAction*>(made.get()), nullptr);
  EXPECT_EQ(made->parent(), nullptr);
}

TEST(MActionTest, SettersEmitChangedOnlyForNewValues) {
  MAction action;
  QSignalSpy changed(&action, &QAction::changed);
  action.setSvgIcon(glyphIcon());
  EXPECT_EQ(changed.count(), 1);
  action.setSvgIcon(glyphIcon());  // equal bytes, another object
  EXPECT_EQ(changed.count(), 1);
  action.setSvgIcon(plusIcon());
  EXPECT_EQ(changed.count(), 2);

  action.setDestructive(true);
  action.setDestructive(true);
  // Two icon changes and one flag change make three; the repeated setDestructive(true) adds
  // nothing.
  EXPECT_EQ(changed.count(), 3);
  EXPECT_TRUE(action.isDestructive());
  action.setDestructive(false);
  EXPECT_EQ(changed.count(), 4);
}

TEST(MActionTest, StaticAccessorsAnswerForAnyAction) {
  QAction plain(QStringLiteral("plain"));
  MAction destructive(QStringLiteral("remove"), nullptr);
  destructive.setDestructive(true);
  EXPECT_FALSE(MAction::isDestructive(nullptr));
  EXPECT_FALSE(MAction::isDestructive(&plain));
  EXPECT_TRUE(MAction::isDestructive(&destructive));
  EXPECT_TRUE(MAction::svgIcon(nullptr).isNull());
  EXPECT_TRUE(MAction::svgIcon(&plain).isNull());
  // One shared null icon.
  EXPECT_EQ(&MAction::svgIcon(nullptr), &MAction::svgIcon(&plain));
}

TEST(MActionTest, PaletteChangeRebuildsTheIconOfEveryAction) {
  MPalette palette;
  QObject tree;
  // The palette is attached to the parent before the actions are made under it, so that they
  // belong to this palette and not to the global one.
  palette.setInstanceOn(&tree);
  MAction first(glyphIcon(), &tree);
  MAction second(QStringLiteral("no icon"), &tree);
  second.setIcon(QIcon(QPixmap(8, 8)));  // a plain icon does not survive the palette change
  MAction elsewhere(glyphIcon(), nullptr);  // follows the global palette, which stays as it is
  // The spies start after the icons are set, so they count only what the palette change emits.
  QSignalSpy firstChanged(&first, &QAction::changed);
  QSignalSpy secondChanged(&second, &QAction::changed);
  QSignalSpy elsewhereChanged(&elsewhere, &QAction::changed);

  // Taken before the change as a copy of one colour, since the icon is rebuilt afterwards. The
  // pixel is in the middle of the glyph.
  const QColor lightTint = pixelAt(first.icon().pixmap(QSize(16, 16)).toImage(), QPoint(8, 8));
  palette.setDarkColors(QColor(0x808080));
  EXPECT_EQ(firstChanged.count(), 1);
  EXPECT_EQ(secondChanged.count(), 1);
  EXPECT_EQ(elsewhereChanged.count(), 0);
  EXPECT_TRUE(second.icon().isNull());
  // Glyphs are drawn in the palette's strongest text colour: black on light, white on dark.
  const QColor darkTint = pixelAt(first.icon().pixmap(QSize(16, 16)).toImage(), QPoint(8, 8));
  EXPECT_EQ(lightTint.rgb(), QColor(Qt::black).rgb());
  EXPECT_EQ(darkTint.rgb(), QColor(Qt::white).rgb());
}

TEST(MActionTest, IconImagesInPixelsOfTheRatio) {
  MAction svg(coloredIcon(), nullptr);
  const QImage image = MAction::createIconImage(&svg, QSize(16, 16), 1.5);
  // 16 logical pixels at a ratio of 1.5 make 24 image pixels. The samples below at rows 2 and 21
  // lie near the top and bottom edges, where the drawing has different colours.
  EXPECT_EQ(image.size(), QSize(24, 24));
  EXPECT_EQ(image.devicePixelRatio(), 1.5);
  // The drawing's own colours, not the palette's.
  EXPECT_EQ(image.pixelColor(12, 2).rgb(), QColor(0xe02020).rgb());
  EXPECT_EQ(image.pixelColor(12, 21).rgb(), QColor(0x2040e0).rgb());

  QAction none;
  EXPECT_TRUE(MAction::createIconImage(&none, QSize(16, 16), 1.5).isNull());
  EXPECT_TRUE(MAction::createIconImage(nullptr, QSize(16, 16), 1.0).isNull());

  QPixmap red(10, 20);
  red.fill(Qt::red);
  // The pixmap is 10 by 20 and the request 15 by 15 at ratio 2, so the result is 30 by 30 and both
  // directions are scaled differently.
  QAction plain{QIcon(red), QString()};
  const QImage scaled = MAction::createIconImage(&plain, QSize(15, 15), 2.0);
  EXPECT_EQ(scaled.size(), QSize(30, 30));  // stretched, the aspect ratio ignored
  EXPECT_EQ(scaled.devicePixelRatio(), 2.0);
  EXPECT_EQ(scaled.pixelColor(15, 15).rgb(), QColor(Qt::red).rgb());
}

TEST(MActionTest, AReceiverCancelsAndLaterReceiversSeeTheFlag) {
  MAction action;
  QList<bool> seen;
  QObject::connect(&action, &MAction::clicked, [&](bool* cancel) {
    seen.append(*cancel);
    *cancel = true;
  });
  QObject::connect(&action, &MAction::clicked, [&](bool* cancel) { seen.append(*cancel); });
  bool cancel = false;
  // Direct connections run in the order they were made and share the one bool. The first receiver
  // sees false and sets it, the second sees true, and the emitter reads the result after the emit
  // returns.
  emit action.clicked(&cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(seen, (QList<bool>{false, true}));
}

}  // namespace
