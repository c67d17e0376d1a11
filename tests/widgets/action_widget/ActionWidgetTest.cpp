/*
 * These tests put an ActionWidget over a QAction or MAction in a real window and check that the
 * row follows the action in text, colour, icon, visibility and lifetime. Row builds the palette,
 * window and widget; a test then changes the action or clicks the row and reads the result from
 * the label, the icon image or recorded signals. The action is made before its Row, so that it is
 * still there when the widget is built and, where it is a local, when the widget is destroyed.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QAction>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "overlay_widget/InWindowTestSupport.h"
#include "support/Screenshot.h"
#include "support/ShownText.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/action_widget/impl/ActionWidgetIcon.h"
#include "widgets/action_widget/impl/ActionWidgetLabel.h"
#include "widgets/maction/MAction.h"
#include "widgets/mcheck_box/MCheckBoxIconDrawer.h"

namespace action_widget_test {

using in_window_test::flushDeletes;

// A row shown in a window of its own palette, so that clicks and painting work as for the user.
struct Row {
  // The row takes its size hint but is at least 200 wide, so a hint of 120 by 36 gives 200 by 36.
  // No layout places it in the window, hence the explicit geometry.
  Row(QAction* action, bool dark = false) : palette(widgets_test::makePalette(dark)) {
    window = in_window_test::makeActiveWindow(palette.get(), QSize(300, 80));
    widget = new ActionWidget(action, window.get());
    widget->setGeometry(QRect(QPoint(0, 0), widget->sizeHint().expandedTo(QSize(200, 0))));
    widget->show();
  }
  void click() { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2)); }
  // Renders the icon afresh instead of grabbing the screen, so the colour read is that of the
  // action's present state.
  QColor iconCentre() const {
    const QImage image = widget->iconWidget()->createIconImage();
    return widgets_test::pixelAt(image, QPoint(widget->iconWidget()->width() / 2, widget->iconWidget()->height() / 2));
  }

  // The window is given a raw pointer to the palette. Members are destroyed in reverse order, so
  // the palette has to stay declared before the window.
  std::unique_ptr<MPalette> palette;
  std::unique_ptr<in_window_test::RecordingWindow> window;
  // The window owns the widget as its parent. The QPointer turns null if the widget is deleted
  // earlier, which TheRowGoesAwayWithItsAction relies on.
  QPointer<ActionWidget> widget;
};

// QColor's own comparison also looks at the colour spec, the alpha and 16-bit components; rgb()
// reduces both sides to 8-bit channels without alpha.
bool sameRgb(const QColor& a, const QColor& b) { return a.rgb() == b.rgb(); }

TEST(ActionWidgetTest, ShowsTheActionAndFollowsItsChanges) {
  MAction action(QStringLiteral("Rename"), nullptr);
  Row row(&action);
  auto* label = row.widget->label();
  EXPECT_EQ(label->text(), QStringLiteral("Rename"));
  EXPECT_TRUE(label->isTextElidingEnabled());
  EXPECT_EQ(label->textColor(), row.palette->qpalette().color(QPalette::Text));
  EXPECT_EQ(row.widget->cursor().shape(), Qt::PointingHandCursor);
  // Expected sizes go through the same conversion from device-independent pixels, so the checks
  // don't depend on the screen's scale.
  const DpiInfo dpi(row.widget);
  EXPECT_EQ(row.widget->minimumWidth(), dpi.dipToLogicalX(96));
  EXPECT_EQ(row.widget->iconWidget()->size(), dpi.dipToLogicalSize(16));
  const QMargins margins = row.widget->layout()->contentsMargins();
  EXPECT_EQ(margins, QMargins(dpi.dipToLogicalX(10), dpi.dipToLogicalY(10), dpi.dipToLogicalX(16), dpi.dipToLogicalY(10)));

  action.setText(QStringLiteral("Rename the room"));
  EXPECT_EQ(label->text(), QStringLiteral("Rename the room"));
  action.setDestructive(true);
  // This is the red for a light palette; a dark one gets 0xff0000, checked in its own test below.
  EXPECT_EQ(label->textColor(), QColor(0xd0, 0x00, 0x00));
  action.setEnabled(false);
  EXPECT_FALSE(row.widget->isEnabled());
  EXPECT_EQ(label->textContrastLevel(), 5);
  action.setVisible(false);
  EXPECT_FALSE(row.widget->isVisible());
  action.setVisible(true);
  EXPECT_TRUE(row.widget->isVisible());

  // A tool tip equal to the text is not shown as one.
  EXPECT_TRUE(row.widget->toolTip().isEmpty());
  // QAction::toolTip() falls back to the action's text when none is set, so the row has to tell
  // that fallback from a real tool tip.
  action.setToolTip(QStringLiteral("Gives the room a new name"));
  EXPECT_EQ(row.widget->toolTip(), QStringLiteral("Gives the room a new name"));
  writeScreenshot(row.window.get(), QStringLiteral("row"));
}

TEST(ActionWidgetTest, AToolTipOfAnotherUsersWordsShowsThemAsWritten) {
  MAction action(QStringLiteral("Open"), nullptr);
  Row row(&action, false);
  const QString name = QStringLiteral("Room <b>x</b><img src=\"/tmp/secret.png\">");
  action.setToolTip(name);
  // Qt guesses from the string whether a tool tip is rich text, so passing the name on raw would
  // make the bold tag vanish and the image tag act. The check compares what is shown, not the
  // string itself, which leaves the way of escaping free.
  EXPECT_EQ(shownAutoText(row.widget->toolTip()), name);
}

TEST(ActionWidgetTest, DestructiveTextIsBrighterRedOnADarkPalette) {
  MAction action(QStringLiteral("Delete"), nullptr);
  action.setDestructive(true);
  Row row(&action, true);
  EXPECT_EQ(row.widget->label()->textColor(), QColor(0xff, 0x00, 0x00));
}

TEST(ActionWidgetTest, SeparatorIsAThinDisabledRowWithNothingInIt) {
  QAction action(nullptr);
  action.setSeparator(true);
  Row row(&action);
  const DpiInfo dpi(row.widget);
  EXPECT_FALSE(row.widget->isEnabled());
  EXPECT_EQ(row.widget->height(), dpi.dipToLogicalY(4));
  // Equal minimum and maximum mean the height is fixed and a surrounding layout can't stretch the
  // separator.
  EXPECT_EQ(row.widget->minimumHeight(), row.widget->maximumHeight());
  EXPECT_GE(row.widget->width(), dpi.dipToLogicalX(96));
  // isVisibleTo asks whether the child would show if the row did, so the answer doesn't hang on
  // the window's state.
  EXPECT_FALSE(row.widget->iconWidget()->isVisibleTo(row.widget));
  EXPECT_FALSE(row.widget->label()->isVisibleTo(row.widget));
  EXPECT_EQ(row.widget->layout(), nullptr);
}

TEST(ActionWidgetTest, LeftAlignedRowsKeepTheIconPlaceCentredCellsDropIt) {
  MAction plain(QStringLiteral("Plain"), nullptr);
  MAction withIcon(widgets_test::glyphIcon(), QStringLiteral("Icon"), nullptr);
  Row left(&plain);
  // The blank icon stays visible to hold its place, so that texts in a left-aligned list line up
  // whether or not their actions have icons.
  EXPECT_TRUE(left.widget->iconWidget()->isBlank());
  EXPECT_TRUE(left.widget->iconWidget()->isVisible());
  left.widget->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  EXPECT_FALSE(left.widget->iconWidget()->isVisible());
  EXPECT_EQ(left.widget->layout()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);

  Row centred(&withIcon);
  centred.widget->setAlignment(Qt::AlignCenter);
  // Centring drops only a blank icon; one with a picture stays.
  EXPECT_TRUE(centred.widget->iconWidget()->isVisible());
}

TEST(ActionWidgetTest, CheckableActionShowsARadioFigureFollowingItsState) {
  MAction action(widgets_test::glyphIcon(), QStringLiteral("Away"), nullptr);
  action.setCheckable(true);
  Row row(&action);
  auto* icon = row.widget->iconWidget();
  // The action starts unchecked, so the first pass checks the initial figure and the second a
  // change made while the row is shown.
  for (bool checked : {false, true}) {
    action.setChecked(checked);
    // The drawer gets the icon's own size, pixel ratio and palette because the images are compared
    // pixel for pixel. The action's glyph icon must not appear in the result.
    MCheckBoxIconDrawer drawer;
    drawer.size = icon->size();
    drawer.devicePixelRatio = icon->devicePixelRatioF();
    drawer.palette = row.palette.get();
    drawer.isChecked = checked;
    EXPECT_EQ(icon->createIconImage(), drawer.drawRadioButton()) << checked;
  }
}

TEST(ActionWidgetTest, GlyphsTakeTheTextColourAndColouredIconsKeepTheirs) {
  for (bool dark : {false, true}) {
    MAction glyph(widgets_test::glyphIcon(), QStringLiteral("Glyph"), nullptr);
    Row row(&glyph, dark);
    EXPECT_TRUE(sameRgb(row.iconCentre(), row.palette->text(0))) << dark;
    glyph.setEnabled(false);
    // A disabled glyph is expected at text(3), while the label of a disabled row has contrast
    // level 5 in the first test; the two are separate values.
    EXPECT_TRUE(sameRgb(row.iconCentre(), row.palette->text(3))) << dark;
  }
  MAction colored(widgets_test::coloredIcon(), QStringLiteral("Coloured"), nullptr);
  Row row(&colored);
  const QImage image = row.widget->iconWidget()->createIconImage();
  EXPECT_TRUE(widgets_test::isNear(widgets_test::pixelAt(image, QPoint(2, 2)), QColor(0xe0, 0x20, 0x20), 4));
}

TEST(ActionWidgetTest, AClickAnnouncesThenTriggersUnlessCancelledOrDisabled) {
  MAction action(QStringLiteral("Go"), nullptr);
  Row row(&action);
  QStringList events;
  QObject::connect(row.widget, &ActionWidget::beforeActionTrigger, [&] { events << QStringLiteral("before"); });
  QObject::connect(&action, &QAction::triggered, [&] { events << QStringLiteral("triggered"); });
  row.click();
  EXPECT_EQ(events, QStringList({QStringLiteral("before"), QStringLiteral("triggered")}));

  events.clear();
  // MAction::clicked hands its receivers a flag to set. It has to be emitted before the other two
  // signals, since a cancelled click must leave even "before" unrecorded.
  const auto cancel = QObject::connect(&action, &MAction::clicked, [](bool* cancelTrigger) { *cancelTrigger = true; });
  row.click();
  EXPECT_TRUE(events.isEmpty());
  // Without this the disabled case below would record no events merely because the click was still
  // being cancelled.
  QObject::disconnect(cancel);

  action.setEnabled(false);
  QSignalSpy clicked(&action, &MAction::clicked);
  row.click();
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(clicked.count(), 0);

  // A plain QAction triggers as well.
  QAction plain(QStringLiteral("Plain"), nullptr);
  // A plain QAction has no clicked signal to cancel through, so the row has to trigger it without
  // one.
  Row plainRow(&plain);
  QSignalSpy triggered(&plain, &QAction::triggered);
  plainRow.click();
  EXPECT_EQ(triggered.count(), 1);
}

TEST(ActionWidgetTest, TheRowGoesAwayWithItsAction) {
  auto* action = new MAction(QStringLiteral("Short-lived"), nullptr);
  Row row(action);
  delete action;
  EXPECT_FALSE(row.widget.isNull());  // on the next turn of the event loop
  // The row is deleted through a deferred delete, which a test without a running event loop has to
  // deliver itself.
  flushDeletes();
  EXPECT_TRUE(row.widget.isNull());
}

}  // namespace action_widget_test
