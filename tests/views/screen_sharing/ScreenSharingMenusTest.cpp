// The picture quality menu and the remote control menu of the sharing control: their rows, checks,
// filtering, following the host's viewers, choices and placement; and, on a screen that shows no
// translucent windows, opaque menus and detached tool bars instead of black corners.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "QtGuiPrinters.h"
#include "QtPrinters.h"
#include "Screenshot.h"
#include "ScreenSharingControlFixture.h"
#include "views/screen_sharing_gui/impl/PictureQualityContextMenu.h"
#include "views/screen_sharing_gui/impl/RemoteControlContextMenu.h"
#include "views/screen_sharing_gui/impl/ScreenSharingActions.h"
#include "views/screen_sharing_gui/impl/ToolBar.h"
#include "look/MPalette.h"
#include "platform/window_frame/PlatformWindowFrame.h"
#include "views/screen_sharing_gui/impl/ContextMenuBase.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MLineEdit.h"

namespace screen_sharing_menus_test {

using screen_sharing_control_fixture::ScreenSharingControlFixture;
using screen_sharing_gui_impl::PictureQualityContextMenu;
using screen_sharing_gui_impl::PictureQualityItemWidget;
using screen_sharing_gui_impl::RemoteControlContextMenu;
using screen_sharing_gui_impl::RemoteControlViewerItem;
using screen_sharing_gui_impl::RemoteControlViewerItemWidget;
using screen_sharing_gui_impl::ViewerPictureView;

QImage picture(const QSize& size, const QColor& color) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  return image;
}

class ScreenSharingMenusTest : public ScreenSharingControlFixture {
 protected:
  template <typename Menu>
  QPointer<Menu> openMenu() {
    // Window events still pending from earlier windows would close a pop-up at once.
    settle();
    QCursor::setPos(m_control->geometry().center());
    QPointer<Menu> menu = new Menu(m_control.get());
    menu->popup();
    settle();
    return menu;
  }

  static QList<PictureQualityItemWidget*> qualityRows(PictureQualityContextMenu* menu) {
    QList<PictureQualityItemWidget*> rows;
    for (PileWidgetItem* item : menu->items()) {
      rows.append(static_cast<PictureQualityItemWidget*>(item->widget()));
    }
    return rows;
  }

  // The names of the rows the user sees, top to bottom.
  static QStringList shownNames(RemoteControlContextMenu* menu) {
    settle();
    QStringList names;
    for (PileWidgetItem* item : menu->items()) {
      auto* row = static_cast<RemoteControlViewerItemWidget*>(item->widget());
      if (static_cast<RemoteControlViewerItem*>(item)->isVisible() && row && row->isVisible()) {
        names.append(row->nameLabel()->text());
      }
    }
    return names;
  }

  void setViewers() {
    m_needs.setViewer(1, "Bob");
    m_needs.setViewer(2, "anna");
    m_needs.setViewer(3, "Carl", picture(QSize(64, 32), Qt::darkGreen));
    m_needs.setViewer(4, "Annette");
  }
};

TEST_F(ScreenSharingMenusTest, PictureQualityMenuChecksTheCurrentQualityAndAppliesAChoice) {
  m_control->setScreenSharingPictureQuality(ScreenSharingPictureQuality::Low);
  QPointer<PictureQualityContextMenu> menu = openMenu<PictureQualityContextMenu>();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->isVisible());
  const QList<PictureQualityItemWidget*> rows = qualityRows(menu);
  ASSERT_EQ(rows.size(), 5);
  const QStringList texts = {"Highest Quality", "High Quality", "Medium Quality", "Low Quality", "Lowest Quality"};
  for (int i = 0; i < rows.size(); ++i) {
    ASSERT_NE(rows[i], nullptr);
    EXPECT_EQ(rows[i]->text(), texts[i]);
    EXPECT_EQ(rows[i]->isChecked(), i == 3) << i;
  }
  writeScreenshot(menu->grab().toImage(), "picture_quality_menu");

  QSignalSpy quality(m_control.get(), &ScreenSharingControl::screenSharingPictureQualityChanged);
  QTest::mouseClick(rows[1], Qt::LeftButton, {}, QPoint(20, rows[1]->height() / 2));
  EXPECT_EQ(m_control->screenSharingPictureQuality(), ScreenSharingPictureQuality::High);
  ASSERT_EQ(quality.count(), 1);
  flushDeletes();
  EXPECT_TRUE(menu.isNull());

  // The current quality again: the menu closes, nothing changes.
  menu = openMenu<PictureQualityContextMenu>();
  QTest::mouseClick(qualityRows(menu)[1], Qt::LeftButton, {}, QPoint(20, 10));
  flushDeletes();
  EXPECT_TRUE(menu.isNull());
  EXPECT_EQ(quality.count(), 1);
}

TEST_F(ScreenSharingMenusTest, SpaceOnAFocusedQualityRowAppliesItAsAClickDoes) {
  m_control->setScreenSharingPictureQuality(ScreenSharingPictureQuality::Low);
  QPointer<PictureQualityContextMenu> menu = openMenu<PictureQualityContextMenu>();
  ASSERT_TRUE(menu);
  PictureQualityItemWidget* medium = qualityRows(menu)[2];
  ASSERT_NE(medium, nullptr);
  medium->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), medium);
  QSignalSpy quality(m_control.get(), &ScreenSharingControl::screenSharingPictureQualityChanged);
  QTest::keyClick(medium, Qt::Key_Space);
  EXPECT_EQ(m_control->screenSharingPictureQuality(), ScreenSharingPictureQuality::Medium);
  EXPECT_EQ(quality.count(), 1);
  flushDeletes();
  EXPECT_TRUE(menu.isNull()) << "the choice closes the menu";
}

TEST_F(ScreenSharingMenusTest, PictureQualityActionOpensTheMenu) {
  m_control->actions()->m_pictureQualityAction->trigger();
  auto* menu = m_control->findChild<PictureQualityContextMenu*>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(menu->isWindow());
  menu->close();
  flushDeletes();

  // While a whole screen is shared the frame is hidden; the detached tool bar still opens the menu.
  settle();
  m_control->startCapturingTarget(ScreenCaptureTarget(QGuiApplication::primaryScreen()));
  ASSERT_FALSE(m_control->isVisible());
  ASSERT_NE(m_control->detachedToolBar(), nullptr);
  m_control->detachedToolBar()->pictureQualityButton()->click();
  menu = m_control->findChild<PictureQualityContextMenu*>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  menu->close();
}

TEST_F(ScreenSharingMenusTest, ViewersAreSortedWithoutRegardToCaseAndFiltered) {
  setViewers();
  QPointer<RemoteControlContextMenu> menu = openMenu<RemoteControlContextMenu>();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->searchField()->placeholderText(), "Search");
  EXPECT_EQ(shownNames(menu), QStringList({"anna", "Annette", "Bob", "Carl"}));
  writeScreenshot(menu->grab().toImage(), "remote_control_menu");

  struct Case {
    const char* text;
    QStringList names;
  };
  const Case cases[] = {
      {"ANN", {"anna", "Annette"}},
      {"b", {"Bob"}},
      {"ETTE", {"Annette"}},
      {"zz", {}},
      {"", {"anna", "Annette", "Bob", "Carl"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    menu->searchField()->setText(c.text);
    EXPECT_EQ(shownNames(menu), c.names);
  }
  // Hidden rows take no room.
  menu->searchField()->setText("bob");
  settle();
  EXPECT_EQ(menu->items()[0]->itemGeometry().height(), 0);
  EXPECT_GT(menu->viewerItem(1)->itemGeometry().height(), 0);
  menu->close();
}

TEST_F(ScreenSharingMenusTest, TheOpenMenuFollowsTheHostsViewers) {
  setViewers();
  QPointer<RemoteControlContextMenu> menu = openMenu<RemoteControlContextMenu>();
  ASSERT_TRUE(menu);

  // A new viewer goes to the end, not to its sorted place.
  m_needs.setViewer(5, "Aaron");
  EXPECT_EQ(shownNames(menu), QStringList({"anna", "Annette", "Bob", "Carl", "Aaron"}));
  // A renamed viewer shows the new name.
  m_needs.setViewer(1, "Bobby");
  EXPECT_EQ(shownNames(menu), QStringList({"anna", "Annette", "Bobby", "Carl", "Aaron"}));
  // While a text is typed, a renamed viewer is filtered again.
  menu->searchField()->setText("ann");
  m_needs.setViewer(4, "Marie");
  EXPECT_EQ(shownNames(menu), QStringList({"anna"}));
  m_needs.setViewer(6, "Hannah");
  EXPECT_EQ(shownNames(menu), QStringList({"anna", "Hannah"}));
  // A deleted user disappears.
  m_needs.removeViewer(2);
  EXPECT_EQ(menu->viewerItem(2), nullptr);
  EXPECT_EQ(shownNames(menu), QStringList({"Hannah"}));
  menu->searchField()->clear();
  EXPECT_EQ(shownNames(menu), QStringList({"Marie", "Bobby", "Carl", "Aaron", "Hannah"}));
  menu->close();
}

TEST_F(ScreenSharingMenusTest, ClickingAViewerMovesRemoteControlToThem) {
  setViewers();
  m_control->setRemoteControlEnabledForViewer(1);
  ASSERT_EQ(m_control->remoteControlViewerUserId(), 1);
  m_needs.calls.clear();

  QPointer<RemoteControlContextMenu> menu = openMenu<RemoteControlContextMenu>();
  auto* row = static_cast<RemoteControlViewerItemWidget*>(menu->viewerItem(3)->widget());
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, row->height() / 2));
  EXPECT_EQ(m_control->remoteControlViewerUserId(), 3);
  EXPECT_EQ(m_needs.calls, QStringList({"1 off", "3 on"}));
  EXPECT_TRUE(m_control->enableRemoteControlAction()->isChecked());
  flushDeletes();
  EXPECT_TRUE(menu.isNull());

  // A row whose viewer the host has forgotten does not take control back from the holder.
  menu = openMenu<RemoteControlContextMenu>();
  m_needs.viewers.remove(4);
  menu->viewerItem(4)->setVisible(false);
  menu->viewerItem(4)->setVisible(true);
  settle();
  row = static_cast<RemoteControlViewerItemWidget*>(menu->viewerItem(4)->widget());
  ASSERT_NE(row, nullptr);
  m_needs.calls.clear();
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, row->height() / 2));
  EXPECT_EQ(m_needs.calls, QStringList({"3 off", "4 on"}));
  EXPECT_EQ(m_control->remoteControlViewerUserId(), -1);
}

TEST_F(ScreenSharingMenusTest, AMenuOpenedNearTheScreenEdgeStaysInside) {
  for (int id = 1; id <= 40; ++id) {
    m_needs.setViewer(id, QStringLiteral("Viewer %1").arg(id, 2, 10, QChar('0')));
  }
  const QRect area = m_control->screen()->availableGeometry();
  settle();
  QCursor::setPos(area.bottomRight() - QPoint(5, 5));
  QPointer<RemoteControlContextMenu> menu = new RemoteControlContextMenu(m_control.get());
  menu->popup();
  settle();
  EXPECT_TRUE(area.contains(menu->geometry()));
  EXPECT_EQ(menu->geometry().bottomRight(), area.bottomRight());
  EXPECT_LE(menu->height(), area.height() / 2);
  EXPECT_GT(menu->maxVerticalOffset(), 0);  // the long list scrolls
  // Closing the control's owner side: the menu goes with the control.
  m_control.reset();
  flushDeletes();
  EXPECT_TRUE(menu.isNull());
}

TEST_F(ScreenSharingMenusTest, AViewerPictureIsCentredWithoutDistortion) {
  ViewerPictureView view;
  view.resize(view.sizeHint());
  const int side = view.width();
  ASSERT_EQ(view.height(), side);
  view.setImage(picture(QSize(64, 32), Qt::red));
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  // 2:1 into a square: full width, half height, centred vertically.
  EXPECT_EQ(image.pixelColor(side / 2, side / 2), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(side / 2, side / 4 + 1).alpha(), 255);
  EXPECT_EQ(image.pixelColor(side / 2, side / 4 - 2).alpha(), 0);
  EXPECT_EQ(image.pixelColor(side / 2, side * 3 / 4 + 1).alpha(), 0);
  EXPECT_EQ(image.pixelColor(0, side / 2), QColor(Qt::red));
}

// X11 without a compositing manager shows what a window leaves transparent black: there the menu
// and the detached tool bar are opaque, their corners in their own colours.
TEST_F(ScreenSharingMenusTest, WithoutTranslucentWindowsTheMenusAndTheDetachedToolBarAreOpaque) {
  RecordingWindowFrameBackend frames;
  PlatformWindowFrame::setBackend(&frames);
  const auto restore = qScopeGuard([] { PlatformWindowFrame::setBackend(nullptr); });
  for (const bool translucent : {true, false}) {
    SCOPED_TRACE(translucent ? "translucent windows" : "no translucent windows");
    frames.setShowsTranslucentWindows(translucent);
    QPointer<PictureQualityContextMenu> menu = openMenu<PictureQualityContextMenu>();
    ASSERT_FALSE(menu.isNull());
    EXPECT_EQ(menu->testAttribute(Qt::WA_TranslucentBackground), translucent);
    auto* effect = qobject_cast<screen_sharing_gui_impl::ContextMenuRoundedCornersEffect*>(menu->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->roundsCorners(), translucent);
    const QImage shown = menu->grab().toImage();
    const QColor corner = shown.pixelColor(0, 0);
    if (translucent) {
      EXPECT_EQ(corner.alpha(), 0);
    } else {
      EXPECT_EQ(corner.alpha(), 255);
      EXPECT_NE(corner, QColor(Qt::black)) << "the corner is the border's";
      writeScreenshot(menu.data(), "picture_quality_menu_opaque");
    }
    menu->close();
    flushDeletes();

    settle();
    m_control->setScreenCaptureFrameMaximized(true);
    screen_sharing_gui_impl::ToolBar* toolBar = m_control->detachedToolBar();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->roundsCorners(), translucent);
    EXPECT_EQ(toolBar->testAttribute(Qt::WA_TranslucentBackground), translucent);
    EXPECT_EQ(toolBar->testAttribute(Qt::WA_NoSystemBackground), translucent);
    const QImage bar = toolBar->grab().toImage();
    EXPECT_EQ(bar.pixelColor(0, 0).alpha(), translucent ? 1 : 255);
    if (!translucent) writeScreenshot(toolBar, "detached_tool_bar_opaque");
    m_control->setScreenCaptureFrameMaximized(false);
    flushDeletes();
  }
}

}  // namespace screen_sharing_menus_test
