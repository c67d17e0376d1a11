/*
 * Follows MMenu from adding rows to its deletion: a menu is shown in an OverlayWidget over a
 * window, and a chosen action, Escape or a click beside ends it. Deletion is deferred, so these
 * tests hold the menu in a QPointer and call flushDeletes() before they check that it is gone.
 * MenuWindow supplies the active window that popup() needs, while overlayOfMenu() and rowOf() find
 * the widgets to check or click. Tests that look only at sections and rows keep the menu on the
 * stack and never show it. The last test compares pictures of a sample menu in both palettes.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "overlay_widget/InWindowTestSupport.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/mmenu/impl/MMenuRows.h"
#include "widgets/mmenu/impl/MMenuSection.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/overlay_widget/OverlayWidget.h"

namespace mmenu_test {

using in_window_test::flushDeletes;
using in_window_test::flushPosted;
using in_window_test::makeActiveWindow;
using mmenu_impl::MMenuActionBar;
using mmenu_impl::MMenuSection;

// Climbs the QObject parents, so the overlay is found however many levels lie between it and the
// menu. The result is null for a menu that is in no overlay.
OverlayWidget* overlayOfMenu(const QWidget* menu) {
  for (QObject* object = menu->parent(); object; object = object->parent()) {
    if (auto* overlay = qobject_cast<OverlayWidget*>(object)) return overlay;
  }
  return nullptr;
}

// Matches by the action pointer, not by the text. The search is recursive, so it finds the cells
// of an action bar as well as the rows of a section.
ActionWidget* rowOf(const QWidget* menu, const QAction* action) {
  for (ActionWidget* row : menu->findChildren<ActionWidget*>()) {
    if (row->action() == action) return row;
  }
  return nullptr;
}

// The title row has no meta-object of its own, so qobject_cast cannot tell it from a QWidget.
mmenu_impl::MMenuTitleWidget* titleRowOf(const QWidget* menu) {
  for (QWidget* child : menu->findChildren<QWidget*>()) {
    if (auto* title = dynamic_cast<mmenu_impl::MMenuTitleWidget*>(child)) return title;
  }
  return nullptr;
}

// The row must exist, as it is dereferenced here. The event goes straight to the row, so the mouse
// cursor need not be over it.
void clickRow(ActionWidget* row) { QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center()); }

// A window with a palette, the cursor in its top left part.
struct MenuWindow {
  explicit MenuWindow(bool dark = false, const QSize& size = QSize(500, 400))
      : palette(widgets_test::makePalette(dark)), window(makeActiveWindow(palette.get(), size)) {
    QCursor::setPos(window->mapToGlobal(QPoint(40, 40)));
  }
  // Declared before the window because the window is built with this palette; in reverse order of
  // destruction, the window also goes first.
  std::unique_ptr<MPalette> palette;
  std::unique_ptr<in_window_test::RecordingWindow> window;
};

TEST(MMenuTest, ChoosingAnActionHidesTheMenuBeforeTheTriggerAndDeletesItAfter) {
  MenuWindow host;
  QPointer<MMenu> menu = new MMenu;
  MAction* open = menu->addAction(QStringLiteral("Open"));
  menu->addAction(QStringLiteral("Close"));
  bool aliveAtTrigger = false;
  bool visibleAtTrigger = true;
  int triggers = 0;
  // The state is recorded inside the trigger. Once the click has returned, a menu hidden before
  // the trigger looks the same as one hidden after it.
  QObject::connect(open, &QAction::triggered, [&] {
    ++triggers;
    aliveAtTrigger = !menu.isNull();
    visibleAtTrigger = menu && menu->isVisible();
  });
  menu->popup();
  // Looked up while the menu is alive, because the way to the overlay leads through the menu's
  // parents. The QPointer then shows that the overlay is deleted too.
  QPointer<OverlayWidget> overlay = overlayOfMenu(menu);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->parentWidget(), host.window.get());
  EXPECT_TRUE(menu->isVisible());

  clickRow(rowOf(menu, open));
  EXPECT_EQ(triggers, 1);
  EXPECT_TRUE(aliveAtTrigger);
  EXPECT_FALSE(visibleAtTrigger);
  EXPECT_FALSE(menu.isNull());  // deleted on the next turn of the event loop
  flushDeletes();
  EXPECT_TRUE(menu.isNull());
  EXPECT_TRUE(overlay.isNull());
}

TEST(MMenuTest, EscapeOrAClickBesideEndsTheMenuWithoutTriggering) {
  for (bool byEscape : {true, false}) {
    MenuWindow host;
    QPointer<MMenu> menu = new MMenu(QStringLiteral("Room"));
    // The spy keeps its own list of signals, so its count can still be read after the menu and the
    // action it owns are deleted.
    QSignalSpy triggered(menu->addAction(QStringLiteral("Leave")), &QAction::triggered);
    menu->popup();
    QPointer<OverlayWidget> overlay = overlayOfMenu(menu);
    ASSERT_TRUE(overlay);
    // The key is sent to the focus widget, so the focus has to be inside the overlay for Escape to
    // reach the menu at all.
    ASSERT_TRUE(overlay->isAncestorOf(QApplication::focusWidget())) << byEscape;
    if (byEscape) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      // Sent to the overlay itself, at a point near the bottom right corner of the 500 by 400
      // window and far from the cursor at (40, 40).
      QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(490, 390));
    }
    flushDeletes();
    EXPECT_EQ(triggered.count(), 0) << byEscape;
    EXPECT_TRUE(menu.isNull()) << byEscape;
    EXPECT_TRUE(overlay.isNull()) << byEscape;
    // The overlay has to use up the Escape: the window below must not see the key as well.
    EXPECT_TRUE(host.window->pressedKeys.isEmpty());
  }
}

TEST(MMenuTest, WithoutAnyWindowItLogsAndDeletesItself) {
  // With no active window, popup() has nothing to show the menu in. It must still delete the menu,
  // which has no parent that would do so.
  QApplication::setActiveWindow(nullptr);
  LogCapture log;
  QPointer<MMenu> menu = new MMenu;
  menu->addAction(QStringLiteral("Nowhere"));
  menu->popup();
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("No activeWindow found")));
  flushDeletes();
  EXPECT_TRUE(menu.isNull());
}

TEST(MMenuTest, ACancelledClickLeavesTheMenuOpenAndTheNextOneIsHandled) {
  MenuWindow host;
  QPointer<MMenu> menu = new MMenu;
  MAction* action = menu->addAction(QStringLiteral("Send"));
  QSignalSpy triggered(action, &QAction::triggered);
  // The row's click reaches the action as clicked() first, and a handler can stop the trigger
  // through the pointer.
  const auto cancel = QObject::connect(action, &MAction::clicked, [](bool* cancelTrigger) { *cancelTrigger = true; });
  menu->popup();
  clickRow(rowOf(menu, action));
  flushDeletes();
  ASSERT_FALSE(menu.isNull());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(triggered.count(), 0);

  QObject::disconnect(cancel);
  // The same row is clicked again without the handler: a cancelled click must leave nothing behind
  // that blocks the next one.
  clickRow(rowOf(menu, action));
  EXPECT_EQ(triggered.count(), 1);
  flushDeletes();
  EXPECT_TRUE(menu.isNull());
}

TEST(MMenuTest, TriggeringTheActionAnotherWayAlsoEndsTheMenu) {
  MenuWindow host;
  QPointer<MMenu> menu = new MMenu;
  MAction* action = menu->addAction(QStringLiteral("Shortcut"));
  menu->popup();
  QPointer<OverlayWidget> overlay = overlayOfMenu(menu);
  // No row is clicked here, so ending the menu cannot depend on the mouse handling of its rows.
  action->trigger();
  flushDeletes();
  EXPECT_TRUE(menu.isNull());
  EXPECT_TRUE(overlay.isNull());
}

TEST(MMenuTest, RowsGoIntoTheLastSectionCreatedOnDemand) {
  MMenu menu;
  EXPECT_TRUE(menu.sections().isEmpty());
  // The layout is created with the first section, so code that uses layout() on an empty menu has
  // to expect null.
  EXPECT_EQ(menu.layout(), nullptr);
  EXPECT_EQ(menu.menuAction()->text(), QString());
  EXPECT_TRUE(menu.isResizeToContents());

  menu.beginSection();
  ASSERT_EQ(menu.sections().size(), 1);
  // Belongs to the test, not to the menu. Being declared later, it is destroyed before the menu,
  // and a QAction then takes itself off the widgets it was added to.
  QAction external(QStringLiteral("External"), nullptr);
  menu.addAction(&external);
  MAction* own = menu.addAction(widgets_test::glyphIcon(), QStringLiteral("Own"));
  // Both rows went into the section begun above; a new one is created only when the menu has none.
  EXPECT_EQ(menu.sections().size(), 1);
  MMenuSection* section = menu.sections().first();
  EXPECT_EQ(rowOf(&menu, &external)->parentWidget(), section);
  // For an action made from a text, the menu is the parent and so the owner.
  EXPECT_EQ(own->parent(), &menu);
  EXPECT_EQ(MAction::svgIcon(own), widgets_test::glyphIcon());
  EXPECT_EQ(menu.actions(), QList<QAction*>({&external, own}));
  EXPECT_EQ(section->minimumWidth(), DpiInfo(section).dipToLogicalX(140));

  auto* first = new QLabel(QStringLiteral("First"));
  menu.insertWidget(0, first);
  EXPECT_EQ(section->layout()->itemAt(0)->widget(), first);
  // The label at index 0 plus the rows of the two actions.
  EXPECT_EQ(section->layout()->count(), 3);

  // Vertical action lists are plain rows.
  QAction a(QStringLiteral("A"), nullptr);
  QAction b(QStringLiteral("B"), nullptr);
  menu.addActions({&a, &b}, Qt::Vertical);
  // Three items and two new rows make 5, while actions() below holds 4, because the label has no
  // action.
  EXPECT_EQ(section->layout()->count(), 5);
  EXPECT_EQ(menu.actions().size(), 4);
}

TEST(MMenuTest, TitlesTextsAndTheMenuTitle) {
  auto palette = widgets_test::makePalette(false);
  QWidget parent;
  // The menu is a child of this widget and takes its palette from it, which lets the test switch
  // colours further down.
  palette->setInstanceOn(&parent);
  MMenu menu(QStringLiteral("Presence"), &parent);
  EXPECT_EQ(menu.menuAction()->text(), QStringLiteral("Presence"));
  menu.addTitle(QStringLiteral("Presence"));
  menu.addText(QStringLiteral("Only your colleagues see it."));
  auto* title = titleRowOf(&menu);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->label()->text(), QStringLiteral("Presence"));
  EXPECT_EQ(title->label()->textContrastLevel(), 1);
  EXPECT_TRUE(title->label()->isTextElidingEnabled());
  auto* text = menu.findChild<mmenu_impl::MMenuTextWidget*>();
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->label()->wordWrap());
  EXPECT_EQ(text->label()->styleSheet(), QStringLiteral("QLabel {color: #ff000000;}"));
  EXPECT_EQ(text->sizeHint(), text->minimumSizeHint());
  // Switching the colours must rewrite the style sheet of the existing label: in #aarrggbb form,
  // opaque black becomes opaque white.
  palette->setDarkColors(QColor(0x808080));
  EXPECT_EQ(text->label()->styleSheet(), QStringLiteral("QLabel {color: #ffffffff;}"));
}

TEST(MMenuTest, TwoSectionsInARowLeaveAnEmptyGap) {
  MenuWindow host;
  auto* menu = new MMenu;
  menu->setCenterAligned(true);
  QAction* first = menu->addAction(QStringLiteral("First"));
  menu->beginSection();
  // The second call does not reuse the empty section but adds another, which makes three in all.
  menu->beginSection();
  QAction* last = menu->addAction(QStringLiteral("Last"));
  menu->popupIn(host.window.get());
  // Posted layout events have to run first; until then the positions and heights read below are
  // not final.
  flushPosted();
  const QList<MMenuSection*> sections = menu->sections();
  ASSERT_EQ(sections.size(), 3);
  EXPECT_EQ(sections[1]->height(), 0);
  const int spacing = DpiInfo(menu).dipToLogicalY(6);
  // The empty section has no height but keeps the spacing on both sides. At a scale of 1 that is 6
  // + 6 = 12 instead of the usual 6.
  EXPECT_EQ(sections[2]->y() - (sections[0]->y() + sections[0]->height()), 2 * spacing);
  EXPECT_EQ(rowOf(menu, first)->parentWidget(), sections[0]);
  EXPECT_EQ(rowOf(menu, last)->parentWidget(), sections[2]);
}

TEST(MMenuTest, HorizontalActionsShareOneBarDestructiveOnesLast) {
  MMenu menu;
  MAction remove(QStringLiteral("Delete"), nullptr);
  remove.setDestructive(true);
  QAction keep(QStringLiteral("Keep"), nullptr);
  MAction archive(QStringLiteral("Archive"), nullptr);
  // The sort is stable: Keep and Archive stay in their order and only the destructive action moves
  // to the end. A plain QAction counts as not destructive.
  EXPECT_EQ(MMenuActionBar::sortedByDestructiveness({&remove, &keep, &archive}),
            QList<QAction*>({&keep, &archive, &remove}));
  menu.addActions({&remove, &keep}, Qt::Horizontal);
  auto* bar = menu.findChild<MMenuActionBar*>();
  ASSERT_TRUE(bar);
  const QList<ActionWidget*> cells = bar->actionWidgets();
  ASSERT_EQ(cells.size(), 2);
  // The bar sorts by itself: Delete was passed first and still ends up in the last cell.
  EXPECT_EQ(cells[0]->action(), &keep);
  EXPECT_EQ(cells[1]->action(), &remove);
  EXPECT_EQ(cells[0]->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
  // Not registered with the menu widget.
  EXPECT_TRUE(menu.actions().isEmpty());
}

TEST(MMenuTest, ActionBarCellsEndTheMenuLikeRows) {
  MenuWindow host;
  QPointer<MMenu> menu = new MMenu;
  MAction ok(QStringLiteral("Ok"), nullptr);
  MAction no(QStringLiteral("No"), nullptr);
  menu->addActions({&ok, &no}, Qt::Horizontal);
  QSignalSpy triggered(&no, &QAction::triggered);
  menu->popup();
  // The actions of a bar are not in menu->actions(), so this checks that their cells are connected
  // to the end of the menu as well.
  clickRow(rowOf(menu, &no));
  EXPECT_EQ(triggered.count(), 1);
  // Hidden or already deleted are both accepted at this point; the deletion itself is checked
  // after the flush.
  EXPECT_TRUE(!menu || !menu->isVisible());
  flushDeletes();
  EXPECT_TRUE(menu.isNull());
}

TEST(MMenuTest, ASeparatorIsAFilledUnclickableRow) {
  for (bool dark : {false, true}) {
    MenuWindow host(dark);
    // A parent in the window: the menu takes the window's palette, not the global one.
    QPointer<MMenu> menu = new MMenu(host.window.get());
    menu->setCenterAligned(true);
    menu->addAction(QStringLiteral("Above"));
    QAction separator(nullptr);
    separator.setSeparator(true);
    QSignalSpy triggered(&separator, &QAction::triggered);
    menu->addAction(&separator);
    menu->addAction(QStringLiteral("Below"));
    menu->popupIn(host.window.get());
    flushPosted();
    ActionWidget* row = rowOf(menu, &separator);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->height(), DpiInfo(row).dipToLogicalY(4));
    clickRow(row);
    flushDeletes();
    // A click on a separator must not end the menu. The rest of the test reads its widgets, hence
    // the assertion.
    ASSERT_FALSE(menu.isNull());
    EXPECT_EQ(triggered.count(), 0);

    const QImage picture = in_window_test::windowPicture(host.window.get(), Qt::white);
    MMenuSection* section = menu->sections().first();
    // The picture covers the whole window, so every point to be read is first mapped from its row
    // to the window.
    const QPoint centre = row->mapTo(host.window.get(), row->rect().center());
    const QColor line = MMenuSection::lineColor(dark);
    const QColor fill = section->backgroundColor();
    // The line colour over the panel.
    const double a = line.alphaF();
    // Each channel is line * a + fill * (1 - a). A line of 0 with alpha 0.1 over a fill of 255
    // would give 229.5, cut to 229; the tolerance of 2 in the checks allows for this rounding.
    const QColor expected(int(line.red() * a + fill.red() * (1 - a)), int(line.green() * a + fill.green() * (1 - a)),
                          int(line.blue() * a + fill.blue() * (1 - a)));
    EXPECT_TRUE(widgets_test::isNear(widgets_test::pixelAt(picture, centre), expected, 2)) << dark;
    // Between rows only a hairline: the middle of a row is the plain panel.
    ActionWidget* below = rowOf(menu, menu->actions().last());
    // Two pixels from the left edge at half height, to stay clear of the row's text.
    const QPoint inside = below->mapTo(host.window.get(), QPoint(2, below->height() / 2));
    EXPECT_TRUE(widgets_test::isNear(widgets_test::pixelAt(picture, inside), fill, 2)) << dark;
    // The hairline is in the topmost pixel line of the lower row and has the same colour as the
    // separator.
    const QPoint top = below->mapTo(host.window.get(), QPoint(below->width() / 2, 0));
    EXPECT_TRUE(widgets_test::isNear(widgets_test::pixelAt(picture, top), expected, 2)) << dark;
  }
}

TEST(MMenuTest, ClearRemovesTheSectionsAndTheNextRowStartsAFreshOne) {
  MMenu menu;
  QAction kept(QStringLiteral("Kept"), nullptr);
  menu.addAction(&kept);
  menu.beginSection();
  menu.addTitle(QStringLiteral("Title"));
  QPointer<MMenuSection> old = menu.sections().first();
  menu.clear();
  // The sections are deleted within clear() itself: no event loop turn lies between the call and
  // this check.
  EXPECT_TRUE(old.isNull());
  EXPECT_TRUE(menu.sections().isEmpty());
  // clear() removes the rows but leaves the actions registered with the menu widget.
  EXPECT_EQ(menu.actions(), QList<QAction*>({&kept}));
  menu.addText(QStringLiteral("After"));
  ASSERT_EQ(menu.sections().size(), 1);
  // One item means that clear() left nothing of the old sections in the layout.
  EXPECT_EQ(menu.layout()->count(), 1);
  EXPECT_EQ(menu.layout()->itemAt(0)->widget(), menu.sections().first());
}

TEST(MMenuTest, ASubMenuTakesItsParentsPlaceAtTheCursor) {
  MenuWindow host;
  QPointer<MMenu> menu = new MMenu(QStringLiteral("Main"));
  menu->addAction(QStringLiteral("Rename"));
  // The submenu is a child of the menu that gets deleted, so it must be given another parent
  // before that happens in order to survive.
  QPointer<MMenu> sub = new MMenu(QStringLiteral("More"), menu);
  sub->menuAction()->setSvgIcon(Glyphs::arrowRight());
  MAction* deep = sub->addAction(QStringLiteral("Deep"));
  menu->addMenu(sub);
  EXPECT_TRUE(sub->isHidden());
  menu->popup();
  QPointer<OverlayWidget> overlay = overlayOfMenu(menu);

  const QPoint cursor(120, 90);
  // Moved after the first popup, when the cursor was at (40, 40). Finding the submenu at (120, 90)
  // proves that the position is read when its row is chosen.
  QCursor::setPos(host.window->mapToGlobal(cursor));
  clickRow(rowOf(menu, sub->menuAction()));
  flushDeletes();
  EXPECT_TRUE(menu.isNull());
  EXPECT_TRUE(overlay.isNull());
  ASSERT_FALSE(sub.isNull());
  OverlayWidget* subOverlay = overlayOfMenu(sub);
  ASSERT_TRUE(subOverlay);
  EXPECT_EQ(subOverlay->parentWidget(), host.window.get());
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->scrollArea()->pos(), cursor);

  QSignalSpy triggered(deep, &QAction::triggered);
  clickRow(rowOf(sub, deep));
  EXPECT_EQ(triggered.count(), 1);
  flushDeletes();
  EXPECT_TRUE(sub.isNull());
}

TEST(MMenuTest, ASubMenuOfAMenuOutsideAnOverlayPopsUpByItself) {
  MenuWindow host;
  // This menu sits directly in the window and is never popped up, so its parent chain holds no
  // overlay for the submenu to take over.
  QPointer<MMenu> menu = new MMenu(host.window.get());
  QPointer<MMenu> sub = new MMenu(QStringLiteral("More"), menu);
  menu->addMenu(sub);
  LogCapture log;
  sub->menuAction()->trigger();
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("OverlayWidget not found in parent chain")));
  flushDeletes();
  EXPECT_TRUE(menu.isNull());
  ASSERT_FALSE(sub.isNull());
  // In spite of the logged error the submenu is shown, in an overlay of its own on the same
  // window.
  ASSERT_TRUE(overlayOfMenu(sub));
  EXPECT_EQ(overlayOfMenu(sub)->parentWidget(), host.window.get());
}

TEST(MMenuTest, ARowIsNotAddedToASectionWithoutAVerticalLayout) {
  MMenu menu;
  menu.beginSection();
  MMenuSection* section = menu.sections().first();
  // The old layout has to go first, since a widget that already has a layout does not accept
  // another one.
  delete section->layout();
  new QHBoxLayout(section);
  LogCapture log;
  auto* label = new QLabel(QStringLiteral("Lost"));
  menu.addWidget(label);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("QVBoxLayout expected")));
  EXPECT_EQ(section->layout()->count(), 0);
  // The refused widget gets no parent, so it still belongs to the caller, who has to delete it.
  EXPECT_EQ(label->parent(), nullptr);
  delete label;
}

// Title, icon rows, a checked row, a text, a separator, a destructive row and an action bar.
QImage menuPicture(bool dark) {
  MenuWindow host(dark, QSize(300, 420));
  auto* menu = new MMenu(host.window.get());
  menu->setCenterAligned(true);
  menu->addTitle(QStringLiteral("Room \"Design\""));
  menu->addAction(Glyphs::plus(), QStringLiteral("Add a member"));
  MAction* muted = menu->addAction(QStringLiteral("Muted"));
  muted->setCheckable(true);
  muted->setChecked(true);
  MAction* disabled = menu->addAction(QStringLiteral("Export history"));
  disabled->setEnabled(false);
  menu->addText(QStringLiteral("Leaving ends your access to the history."));
  // The menu is the parent of the actions made here, so they live as long as the rows that show
  // them.
  auto* separator = new QAction(menu);
  separator->setSeparator(true);
  menu->addAction(separator);
  menu->addAction(Glyphs::windowClose(), QStringLiteral("Leave the room"))->setDestructive(true);
  menu->beginSection();
  auto* remove = new MAction(QStringLiteral("Delete"), menu);
  remove->setDestructive(true);
  // Delete is passed first on purpose: the picture then also shows that the bar moves it behind
  // Archive.
  menu->addActions({remove, new MAction(QStringLiteral("Archive"), menu)}, Qt::Horizontal);
  menu->popupIn(host.window.get());
  flushPosted();
  return in_window_test::windowPicture(host.window.get(), host.palette->bg(0));
}

TEST(MMenuLooksTest, TitleRowsDestructiveRowAndActionBar) {
  for (bool dark : {false, true}) {
    const QImage picture = menuPicture(dark);
    const QString name = dark ? QStringLiteral("mmenu-dark") : QStringLiteral("mmenu-light");
    // Written before the comparison, so the new picture is there to look at when the comparison
    // fails.
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
}

}  // namespace mmenu_test
