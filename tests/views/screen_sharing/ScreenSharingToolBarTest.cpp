// The sharing control's start panel, its tool bars (inside the frame and detached) and the six
// actions that steer it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "QtPrinters.h"
#include "Screenshot.h"
#include "ScreenSharingControlFixture.h"
#include "ShownText.h"
#include "look/DpiInfo.h"
#include "platform/permissions/LinuxPermissionsBackend.h"
#include "views/screen_capture/impl/picker_dialog/FrameView.h"
#include "views/screen_capture/impl/picker_dialog/PreviewWidget.h"
#include "views/screen_capture/impl/picker_dialog/PreviewsWidget.h"
#include "views/screen_capture/impl/picker_dialog/ScreenCaptureTargetPickerDialogImpl.h"
#include "views/screen_sharing_gui/impl/DpiChangeNotifier.h"
#include "views/screen_sharing_gui/impl/RemoteControlContextMenu.h"
#include "views/screen_sharing_gui/impl/ScreenSharingActions.h"
#include "views/screen_sharing_gui/impl/StartupWidget.h"
#include "views/screen_sharing_gui/impl/ToolBar.h"
#include "views/screen_sharing_gui/impl/config/ScreenSharingConfig.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace screen_sharing_tool_bar_test {

using screen_capture_impl::PreviewWidget;
using screen_capture_impl::PreviewWidgetBase;
using screen_capture_impl::ScreenCaptureTargetPickerDialogImpl;
using screen_sharing_control_fixture::ScreenSharingControlFixture;
using screen_sharing_gui_impl::DpiChangeNotifier;
using screen_sharing_gui_impl::RemoteControlContextMenu;
using screen_sharing_gui_impl::ScreenCaptureFrameActions;
using screen_sharing_gui_impl::ScreenSharingConfig;
using screen_sharing_gui_impl::ToolBar;
using screen_sharing_gui_impl::ToolBarButton;

// Shorthands over the m_control and m_capture of the base fixture. Expected titles are computed
// from the live frame through framedSize() and sizeText(), so the tests hold for different tool
// bar heights and screen resolutions.
class ScreenSharingToolBarTest : public ScreenSharingControlFixture {
 protected:
  ScreenCaptureFrameActions* actions() const { return m_control->actions(); }
  QString title(const ToolBar* toolBar) const { return toolBar->titleLabel()->text(); }
  // The size of the captured rectangle, not of the control's window: the paddings and the inner
  // tool bar lie outside it. After resize(700, 500) the title therefore shows a height below 500.
  QSize framedSize() const { return m_control->frameCaptureRect().size(); }
  QString sizeText(const QSize& size) const { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }
  // The 5 is the window id that the tests later wrap as ScreenCaptureTarget(quint64(5)). The tests
  // call this before they open the picker or start capturing that target.
  void openWindow() {
    m_capture->openWindow(
        platform_screen_capture::WindowDescription{5, "Notes", "Editor", "org.example.editor", QRect(20, 20, 300, 200)}, Qt::red);
  }
};

TEST_F(ScreenSharingToolBarTest, TheStartPanelShowsTheFirstFourActionsWhileFraming) {
  const QList<MButton*>& buttons = m_control->startupWidget()->buttons();
  ASSERT_EQ(buttons.size(), 4);
  // Actions are compared by pointer: the panel must carry the control's own QAction objects, so
  // that a change of text or checked state made through the tool bar or the code also shows on the
  // panel.
  EXPECT_EQ(buttons[0]->action(), actions()->m_enableScreenSharingAction);
  EXPECT_EQ(buttons[1]->action(), actions()->m_selectWindowToShareAction);
  EXPECT_EQ(buttons[2]->action(), actions()->m_enableRemoteControlAction);
  EXPECT_EQ(buttons[3]->action(), actions()->m_pictureQualityAction);
  EXPECT_EQ(buttons[0]->text(), "Start Screen Sharing");
  EXPECT_EQ(buttons[3]->text(), "Picture Quality");
  EXPECT_TRUE(m_control->startupWidget()->isVisible());
  EXPECT_TRUE(m_control->toolBar()->isVisible());
  EXPECT_EQ(m_control->detachedToolBar(), nullptr);
  // The framed rectangle starts below the tool bar.
  EXPECT_EQ(m_control->screenCaptureFramePaddings().top(),
            DpiInfo(m_control.get()).dipToLogicalY(7) + m_control->toolBar()->height());
  // Guards the sum above, which would also hold for a tool bar of height 0 and would then prove
  // nothing about the room left for it.
  EXPECT_GT(m_control->toolBar()->height(), 0);
  EXPECT_EQ(m_control->captureTarget().screenSubRect(), m_control->frameCaptureRect());
  writeScreenshot(m_control.get(), "control_with_start_panel");

  // The click switches sharing on through the shared action. The panel hides, but its buttons live
  // on, so the reference taken at the start stays usable and the new text can still be read.
  buttons[0]->click();
  EXPECT_TRUE(m_control->isScreenSharingEnabled());
  EXPECT_FALSE(m_control->startupWidget()->isVisible());
  EXPECT_EQ(buttons[0]->text(), "Stop Screen Sharing");
  writeScreenshot(m_control.get(), "control_sharing_a_rectangle");
  m_control->setScreenSharingEnabled(false);
  EXPECT_TRUE(m_control->startupWidget()->isVisible());
}

TEST_F(ScreenSharingToolBarTest, TheCheckableActionsNameWhatAClickWillDo) {
  struct Case {
    QAction* action;
    const char* unchecked;
    const char* checked;
  };
  const Case cases[] = {
      {actions()->m_enableScreenSharingAction, "Start Screen Sharing", "Stop Screen Sharing"},
      {actions()->m_enableRemoteControlAction, "Give Remote Control", "Disable Remote Control"},
      {actions()->m_maximizeRestoreAction, "Maximize", "Restore"},
  };
  // Exactly one viewer has to be there before the loop. With none the remote control action falls
  // back to unchecked, and with several it opens a menu instead of giving control.
  m_needs.setViewer(7, "Vera");
  // State builds up over the rounds: sharing, then remote control, then maximising. All three are
  // on together when the loop ends, which the two checks after it rely on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unchecked);
    EXPECT_EQ(c.action->text(), c.unchecked);
    c.action->trigger();
    EXPECT_TRUE(c.action->isChecked());
    EXPECT_EQ(c.action->text(), c.checked);
  }
  EXPECT_EQ(m_control->remoteControlViewerUserId(), 7);
  EXPECT_TRUE(m_control->isScreenCaptureFrameMaximized());
  // Backwards: stopping sharing would take remote control back by itself.
  for (int i = 2; i >= 0; --i) {
    // Runs Restore, Disable Remote Control and Stop Screen Sharing, for i = 2, 1, 0. In forward
    // order the remote control action would already be unchecked when its turn came, and
    // triggering it would give control to Vera again.
    cases[i].action->trigger();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unchecked);
    EXPECT_FALSE(c.action->isChecked());
    EXPECT_EQ(c.action->text(), c.unchecked);
  }
  EXPECT_EQ(m_control->remoteControlViewerUserId(), -1);
  EXPECT_FALSE(m_control->isScreenSharingEnabled());
  EXPECT_FALSE(m_control->isScreenCaptureFrameMaximized());
  EXPECT_EQ(actions()->m_closeAction->text(), "Close");
  EXPECT_EQ(actions()->m_selectWindowToShareAction->text(), "Select Window");
}

TEST_F(ScreenSharingToolBarTest, ThePickerHidesTheFrameAndAPickStartsCapturingIt) {
  // The host starts capturing what the user picks.
  QObject::connect(m_control.get(), &ScreenSharingControl::captureTargetSelected, m_control.get(),
                   &ScreenSharingControl::startCapturingTarget);
  QSignalSpy picked(m_control.get(), &ScreenSharingControl::captureTargetSelected);
  openWindow();
  // Target and geometry are kept from before the picker opens, to show that cancelling puts the
  // frame back exactly as it was.
  const ScreenCaptureTarget framing = m_control->captureTarget();
  const QRect geometry = m_control->geometry();
  // Presses the panel's second button and looks for the dialog among the top-level widgets, as the
  // control hands out no pointer to it here. The visibility check passes over a picker that has
  // been closed but still exists. Returns null when none is open, so callers assert on the result.
  const auto openPicker = [this]() -> ScreenCaptureTargetPickerDialogImpl* {
    m_control->startupWidget()->buttons()[1]->click();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<ScreenCaptureTargetPickerDialogImpl*>(window); dialog && dialog->isVisible()) {
        return dialog;
      }
    }
    return nullptr;
  };

  // QPointer turns null by itself when the dialog is destroyed. That lets the test check that a
  // closed picker is really deleted and not just hidden.
  QPointer<ScreenCaptureTargetPickerDialogImpl> dialog = openPicker();
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(m_control->isVisible());
  QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton, {}, dialog->cancelButton()->rect().center());
  flushDeletes();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_TRUE(m_control->isVisible());
  EXPECT_EQ(m_control->captureTarget(), framing);
  EXPECT_EQ(m_control->geometry(), geometry);
  EXPECT_EQ(picked.count(), 0);

  dialog = openPicker();
  ASSERT_TRUE(dialog);
  QCoreApplication::processEvents();
  PreviewWidget* window = nullptr;
  // The preview is found by its target and not by its position, so the order in which the picker
  // lists windows and screens does not matter.
  for (PreviewWidgetBase* preview : dialog->previewsWidget()->previews()) {
    if (preview->captureTarget() == ScreenCaptureTarget(quint64(5))) {
      // The list holds base class pointers and static_cast checks nothing at run time: a preview
      // whose target is a window must really be a PreviewWidget, or the frameView() call below is
      // undefined.
      window = static_cast<PreviewWidget*>(preview);
    }
  }
  ASSERT_NE(window, nullptr);
  // Picking takes two steps: the click on the picture selects the preview, and the OK button then
  // confirms it.
  QTest::mouseClick(window->frameView(), Qt::LeftButton, {}, window->frameView()->rect().center());
  QTest::mouseClick(dialog->okButton(), Qt::LeftButton, {}, dialog->okButton()->rect().center());
  flushDeletes();
  EXPECT_TRUE(dialog.isNull());
  // An assertion and not an expectation, because first() on the next line must not be called on an
  // empty list.
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.first().at(0).value<ScreenCaptureTarget>(), ScreenCaptureTarget(quint64(5)));
  EXPECT_EQ(m_control->captureTarget(), ScreenCaptureTarget(quint64(5)));
  // The test never switches sharing on itself; startCapturingTarget(), called through the
  // connection above, does that as part of taking the target.
  EXPECT_TRUE(m_control->isScreenSharingEnabled());
  // Sharing a window: only the detached tool bar is on screen.
  EXPECT_FALSE(m_control->isVisible());
  ASSERT_NE(m_control->detachedToolBar(), nullptr);
  EXPECT_TRUE(m_control->detachedToolBar()->isVisible());
}

TEST_F(ScreenSharingToolBarTest, GivingRemoteControlDependsOnHowManyWatch) {
  QAction* give = actions()->m_enableRemoteControlAction;
  give->trigger();  // nobody watches
  // A checkable action toggles itself when triggered, so finding it unchecked means the control
  // put it back after refusing. The same holds for the case with several viewers below.
  EXPECT_FALSE(give->isChecked());
  EXPECT_FALSE(m_control->isScreenSharingEnabled());
  EXPECT_TRUE(m_needs.calls.isEmpty());

  m_needs.setViewer(7, "Vera");
  give->trigger();  // one viewer gets it at once
  EXPECT_TRUE(give->isChecked());
  EXPECT_EQ(m_control->remoteControlViewerUserId(), 7);
  EXPECT_EQ(m_control->findChild<RemoteControlContextMenu*>(), nullptr);
  EXPECT_EQ(title(m_control->toolBar()), "Vera - " + sizeText(framedSize()));

  give->trigger();  // taken back
  EXPECT_FALSE(give->isChecked());
  EXPECT_EQ(give->text(), "Give Remote Control");
  // The log holds one entry for each change passed on to the host, as id and on or off. The first
  // trigger, with nobody watching, left no entry.
  EXPECT_EQ(m_needs.calls, QStringList({"7 on", "7 off"}));

  // Adds to the viewers and does not replace Vera, so two people watch from here on.
  m_needs.setViewer(8, "Bob");
  give->trigger();  // several: the user picks in the menu
  EXPECT_FALSE(give->isChecked());
  auto* menu = m_control->findChild<RemoteControlContextMenu*>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  // Closed without a choice, so that no popup stays open when the fixture is torn down.
  menu->close();
}

// The screen is shared whatever the switch in the options; the switch decides whether a viewer
// may be given control, and takes it from one who holds it when it goes off.
TEST_F(ScreenSharingToolBarTest, RemoteControlIsOfferedOnlyWhileTheUserLetsViewersControlThisDesktop) {
  ScreenSharingConfig::registerInApplicationConfig();
  PlatformPermissions::setBackend(nullptr);
  const std::shared_ptr<LinuxPermissionsBackend> system = PlatformPermissions::systemBackend();
  system->setInputBackendAvailable(true);
  // The backend is shared and outlives this test, so its state must be put back for the tests that
  // follow. A scope guard does it even when an ASSERT leaves the function early. It also clears
  // the user's flag, which the test body never sets directly.
  const auto restore = qScopeGuard([&] {
    system->setInputBackendAvailable(false);
    system->setRemoteInputEnabledByUser(false);
  });
  // Reads the whole config, changes one field and writes it back, so the other settings keep their
  // values. Expectations may be read only after settle(), since the control learns of the change
  // through the saved config and not through a call.
  const auto allowViewersToControl = [](bool allowed) {
    ScreenSharingConfig config = ScreenSharingConfig::getFrom(ApplicationConfig::global());
    config.m_isRemoteControlAllowed = allowed;
    config.saveTo(ApplicationConfig::global());
    settle();
  };
  QAction* give = actions()->m_enableRemoteControlAction;
  MButton* startButton = m_control->startupWidget()->buttons().at(2);
  // Searches by action on each call. A null result means that the tool bar has no button for this
  // action at all, which is different from a hidden one.
  const auto toolBarButton = [&] {
    for (ToolBarButton* button : m_control->toolBar()->findChildren<ToolBarButton*>())
      if (button->action() == give) return button;
    // The cast is needed because a lambda without a declared return type must return the same type
    // everywhere; a bare nullptr would clash with the ToolBarButton* returned in the loop.
    return static_cast<ToolBarButton*>(nullptr);
  };
  m_control->show();
  m_needs.setViewer(7, "Vera");
  allowViewersToControl(true);
  ASSERT_NE(toolBarButton(), nullptr);
  // isHidden() asks for the button's own state and not whether it is on screen. isVisible() would
  // also be false whenever the start panel around the button is hidden, and would say nothing
  // about the switch.
  EXPECT_FALSE(startButton->isHidden());
  EXPECT_FALSE(toolBarButton()->isHidden());
  give->trigger();
  ASSERT_EQ(m_control->remoteControlViewerUserId(), 7);

  allowViewersToControl(false);
  EXPECT_EQ(m_control->remoteControlViewerUserId(), -1);
  EXPECT_FALSE(give->isChecked());
  EXPECT_TRUE(startButton->isHidden());
  EXPECT_TRUE(toolBarButton()->isHidden());
  writeScreenshot(m_control->toolBar(), "remote_control_switched_off");
  // Calling the action directly bypasses the hidden buttons. The viewer id stays -1 and the log
  // keeps its two entries, so the refusal lies in the control and not merely in the missing
  // button.
  give->trigger();
  EXPECT_EQ(m_control->remoteControlViewerUserId(), -1);
  EXPECT_EQ(m_needs.calls, QStringList({"7 on", "7 off"}));

  allowViewersToControl(true);
  EXPECT_FALSE(startButton->isHidden());
  EXPECT_FALSE(toolBarButton()->isHidden());

  // A shared window is never offered for remote control, whichever way the switch goes.
  m_control->setScreenSharingEnabled(false);
  openWindow();
  m_control->startCapturingTarget(ScreenCaptureTarget(quint64(5)));
  ASSERT_NE(m_control->detachedToolBar(), nullptr);
  // Going off and on again matters: a handler that simply showed the button whenever the switch
  // goes on would bring it up here, although the target is a window.
  allowViewersToControl(false);
  allowViewersToControl(true);
  // Passes when the bar has no such button as well as when it has a hidden one; only a button on
  // offer fails.
  for (ToolBarButton* button : m_control->detachedToolBar()->findChildren<ToolBarButton*>())
    EXPECT_FALSE(button->action() == give && !button->isHidden());
}

TEST_F(ScreenSharingToolBarTest, TheTitleShowsHolderRoomAndSharedSize) {
  ToolBar* toolBar = m_control->toolBar();
  // Parts that are empty are left out together with their dash: with no holder and no room name
  // only the size remains, for example 600x280.
  EXPECT_EQ(title(toolBar), sizeText(framedSize()));
  EXPECT_EQ(toolBar->toolTip(), title(toolBar));

  m_control->setScreenCaptureFrameTitle(" Design ");
  // The name was set with blanks around it, and they are trimmed before the parts are joined.
  EXPECT_EQ(title(toolBar), "Design - " + sizeText(framedSize()));
  m_needs.setViewer(7, "Vera");
  m_control->setRemoteControlEnabledForViewer(7);
  EXPECT_EQ(title(toolBar), "Vera - Design - " + sizeText(framedSize()));
  // The host no longer lists the holder: the id stands in for the name.
  m_needs.viewers.remove(7);
  // The viewer was taken out of the map behind the control's back, so setting the title again is
  // what gets the text rebuilt with a fresh look-up of the name.
  m_control->setScreenCaptureFrameTitle("Design");
  EXPECT_EQ(title(toolBar), "7 - Design - " + sizeText(framedSize()));

  m_control->resize(700, 500);
  EXPECT_EQ(title(toolBar), "7 - Design - " + sizeText(framedSize()));

  // Maximised: the whole window, shown on the detached tool bar.
  m_control->maximizeRestoreAction()->setChecked(true);
  ASSERT_NE(m_control->detachedToolBar(), nullptr);
  // The size is now that of the whole screen: on one of 1920x1080 the text reads 7 - Design -
  // 1920x1080. Holder and room are carried over to the newly made bar.
  EXPECT_EQ(title(m_control->detachedToolBar()), "7 - Design - " + sizeText(m_control->screen()->geometry().size()));
}

// The viewer's name is another user's text: the tool tip shows it as written.
TEST_F(ScreenSharingToolBarTest, TheToolTipShowsTheViewersNameAsWritten) {
  ToolBar* toolBar = m_control->toolBar();
  // Qt tool tips guess whether a text is rich text. Handed over raw, this name would appear in
  // bold and its image tag would be acted on.
  const QString name = QStringLiteral("<b>Vera</b><img src=\"/tmp/secret.png\">");
  m_needs.setViewer(7, name);
  m_control->setRemoteControlEnabledForViewer(7);
  EXPECT_EQ(title(toolBar), name + " - " + sizeText(framedSize()));
  // The raw tool tip may differ from the title because of escaping, so what is compared is the
  // text a reader would see. For a plain title the two strings are equal, as the test before this
  // one checks.
  EXPECT_EQ(shownAutoText(toolBar->toolTip()), title(toolBar));
}

TEST_F(ScreenSharingToolBarTest, TheTitleFollowsTheSizeWhileTheFrameIsResized) {
  m_control->setGeometry(100, 100, 600, 320);
  ToolBar* toolBar = m_control->toolBar();
  // One pixel inside the left edge and halfway down the 320 pixel height, away from the corners,
  // so that only the width changes.
  const QPoint handle(1, 160);
  QTest::mousePress(m_control.get(), Qt::LeftButton, {}, handle);
  ASSERT_TRUE(m_control->isInDraggingOrResizingState());
  // Built by hand so that it reports the left button as held, while the button that caused the
  // event is none, as Qt does for moves during a drag. The 40 pixels are in the global position;
  // the local one stays at the handle.
  QMouseEvent move(QEvent::MouseMove, QPointF(handle), QPointF(m_control->mapToGlobal(handle) + QPoint(40, 0)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(m_control.get(), &move);
  // The left edge went 40 pixels to the right while the right edge stayed: 600 - 40 = 560. The
  // title is then checked with the button still down, so it must follow each step and not wait for
  // the release.
  ASSERT_EQ(m_control->width(), 560);
  EXPECT_EQ(title(toolBar), sizeText(framedSize()));
  QTest::mouseRelease(m_control.get(), Qt::LeftButton, {}, handle);
  EXPECT_EQ(title(toolBar), sizeText(framedSize()));
}

TEST_F(ScreenSharingToolBarTest, WhatTheToolBarsOfferPerTarget) {
  ToolBar* inner = m_control->toolBar();
  EXPECT_TRUE(inner->remoteControlButton()->isVisible());
  EXPECT_TRUE(inner->maximizeRestoreButton()->isVisible());
  for (ToolBarButton* button : {inner->screenSharingButton(), inner->pictureQualityButton(), inner->closeButton()}) {
    EXPECT_TRUE(button->isVisible());
  }

  QScreen* screen = QGuiApplication::primaryScreen();
  // Taken before the capture starts, while the frame is still showing: the window's position plus
  // the bar's position inside it gives the place on the screen where the detached bar has to
  // appear.
  const QPoint innerPos = m_control->pos() + inner->pos();
  m_control->startCapturingTarget(ScreenCaptureTarget(screen));
  EXPECT_FALSE(m_control->isVisible());
  QPointer<ToolBar> detached = m_control->detachedToolBar();
  ASSERT_NE(detached, nullptr);
  EXPECT_TRUE(detached->isVisible());
  EXPECT_TRUE(detached->isWindow());
  // The detached bar is a top-level window of its own and must carry this mark, which the inner
  // bar has no need of as a mere child widget.
  EXPECT_TRUE(detached->property("excludedFromCapturableWindowsList").toBool());
  EXPECT_EQ(detached->pos(), innerPos);
  EXPECT_TRUE(detached->remoteControlButton()->isVisible());
  EXPECT_FALSE(detached->maximizeRestoreButton()->isVisible());
  EXPECT_EQ(title(detached), "Capturing: " + ScreenCaptureTarget(screen).description());
  // The description of a screen can be of any length, so the bar's width is capped at 600 device
  // independent pixels, converted here for the bar's own resolution.
  EXPECT_LE(detached->width(), DpiInfo(detached.data()).dipToLogicalX(600));
  writeScreenshot(detached.data(), "detached_tool_bar_screen");

  m_control->setScreenSharingEnabled(false);
  flushDeletes();
  EXPECT_TRUE(detached.isNull());
  EXPECT_TRUE(m_control->isVisible());

  openWindow();
  m_control->startCapturingTarget(ScreenCaptureTarget(quint64(5)));
  // A new bar is made for each capture; the one from the screen capture is gone, as checked above.
  detached = m_control->detachedToolBar();
  ASSERT_NE(detached, nullptr);
  EXPECT_FALSE(detached->remoteControlButton()->isVisible());
  EXPECT_FALSE(detached->maximizeRestoreButton()->isVisible());
  EXPECT_TRUE(detached->screenSharingButton()->isChecked());
  // The detached bar's sharing button stops sharing and brings the frame back.
  detached->screenSharingButton()->click();
  EXPECT_FALSE(m_control->isScreenSharingEnabled());
  EXPECT_TRUE(m_control->isVisible());
  // The accessor must be null at once, without flushDeletes(). The check further up looks at the
  // widget itself and therefore flushes first.
  EXPECT_EQ(m_control->detachedToolBar(), nullptr);
}

TEST_F(ScreenSharingToolBarTest, TheDetachedToolBarStaysOnItsScreenWhenDragged) {
  m_control->startCapturingTarget(ScreenCaptureTarget(QGuiApplication::primaryScreen()));
  ToolBar* toolBar = m_control->detachedToolBar();
  ASSERT_NE(toolBar, nullptr);
  const QRect area = toolBar->screen()->geometry();
  const QPoint grip(5, 5);
  // Sends a full press, move and release. The local point stays at the grip, as it does when a
  // window follows the pointer, and the way travelled lies in the global positions. The start is
  // worked out anew for each drag because the bar has moved since the last one.
  const auto drag = [&](const QPoint& by) {
    const QPoint start = toolBar->mapToGlobal(grip);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(grip), QPointF(start), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(toolBar, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip), QPointF(start + by), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(toolBar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(grip), QPointF(start + by), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(toolBar, &release);
  };
  const QPoint before = toolBar->pos();
  drag(QPoint(12, 7));
  EXPECT_EQ(toolBar->pos(), before + QPoint(12, 7));
  // Far beyond the screen on purpose: the bar has to stop with its corner on the corner of the
  // screen, and the drag back has to stop at the opposite one. The limit is the full geometry, not
  // the area left free by panels.
  drag(QPoint(5000, 5000));
  EXPECT_EQ(toolBar->geometry().bottomRight(), area.bottomRight());
  drag(QPoint(-5000, -5000));
  EXPECT_EQ(toolBar->pos(), area.topLeft());
  // A double click changes nothing for a whole screen.
  QTest::mouseDClick(toolBar, Qt::LeftButton, {}, grip);
  EXPECT_FALSE(m_control->isScreenCaptureFrameMaximized());
}

TEST_F(ScreenSharingToolBarTest, MaximisingMovesTheToolBarToTheScreensTopRight) {
  const QRect framed = m_control->frameCaptureRect();
  QTest::mouseDClick(m_control->toolBar(), Qt::LeftButton, {}, QPoint(30, 5));
  ASSERT_TRUE(m_control->isScreenCaptureFrameMaximized());
  EXPECT_FALSE(m_control->toolBar()->isVisible());
  EXPECT_FALSE(m_control->startupWidget()->isVisible());
  ToolBar* toolBar = m_control->detachedToolBar();
  ASSERT_NE(toolBar, nullptr);
  const QRect area = m_control->screen()->geometry();
  // Both sides use QRect::right(), which is the last pixel inside, so the gap is a true 10: on a
  // screen whose last column is 1919 the bar ends at 1909.
  EXPECT_EQ(toolBar->geometry().right(), area.right() - 10);
  EXPECT_EQ(toolBar->geometry().top(), area.top() + 10);
  EXPECT_TRUE(toolBar->maximizeRestoreButton()->isVisible());
  EXPECT_TRUE(toolBar->maximizeRestoreButton()->isChecked());
  writeScreenshot(toolBar, "detached_tool_bar_maximised");

  // The same gesture on the detached bar undoes the maximising. The framed rectangle must come
  // back pixel for pixel, hence the copy taken at the start.
  QTest::mouseDClick(toolBar, Qt::LeftButton, {}, QPoint(30, 5));
  EXPECT_FALSE(m_control->isScreenCaptureFrameMaximized());
  EXPECT_EQ(m_control->frameCaptureRect(), framed);
  EXPECT_TRUE(m_control->toolBar()->isVisible());
  EXPECT_TRUE(m_control->startupWidget()->isVisible());
  EXPECT_EQ(m_control->detachedToolBar(), nullptr);
}

TEST_F(ScreenSharingToolBarTest, ClosingStopsSharingBeforeTheWindowCloses) {
  m_control->setScreenSharingEnabled(true);
  // Collects, for each time sharing stops, whether the window was still visible. The single true
  // expected below means that it stopped exactly once and before the window went away.
  QList<bool> visibleWhenStopped;
  QObject::connect(m_control.get(), &ScreenSharingControl::screenSharingEnabledChanged,
                   [this, &visibleWhenStopped](bool on) {
                     if (!on) visibleWhenStopped.append(m_control->isVisible());
                   });
  m_control->toolBar()->closeButton()->click();
  EXPECT_EQ(visibleWhenStopped, QList<bool>({true}));
  EXPECT_FALSE(m_control->isVisible());
}

TEST_F(ScreenSharingToolBarTest, ButtonColoursFollowTheFrameAndTheCheckedState) {
  ToolBar* toolBar = m_control->toolBar();
  // One style object serves the bar's buttons; the button is passed to each query, so this pointer
  // also answers for the maximise and remote control buttons.
  const MButtonStyleBase* style = toolBar->screenSharingButton()->style();
  ToolBarButton* sharing = toolBar->screenSharingButton();
  ToolBarButton* maximize = toolBar->maximizeRestoreButton();
  const QColor framing(32, 144, 192);
  EXPECT_EQ(style->bgColor(sharing), framing);
  EXPECT_EQ(style->textColor(sharing), QColor(Qt::white));
  // The hover state is set by hand, so the result does not depend on where the real pointer
  // stands. It is cleared again before the next colours are checked.
  sharing->setAttribute(Qt::WA_UnderMouse, true);
  EXPECT_EQ(style->bgColor(sharing), framing.lighter(110));
  sharing->setAttribute(Qt::WA_UnderMouse, false);

  m_control->setScreenSharingEnabled(true);
  const QColor sharingRed(240, 0, 0);
  // While sharing, the checked button is inverted, white with red text, and the unchecked ones
  // take the red as background. Hovering lightens the red by 140 and not by 110 as while framing.
  EXPECT_EQ(style->bgColor(sharing), QColor(Qt::white));
  EXPECT_EQ(style->textColor(sharing), sharingRed);
  EXPECT_EQ(style->bgColor(maximize), sharingRed);
  maximize->setAttribute(Qt::WA_UnderMouse, true);
  EXPECT_EQ(style->bgColor(maximize), sharingRed.lighter(140));
  maximize->setAttribute(Qt::WA_UnderMouse, false);
  // A checked button that does not show itself as active keeps the plain colours.
  maximize->setChecked(true);
  EXPECT_EQ(style->bgColor(maximize), sharingRed);
  maximize->setChecked(false);

  m_needs.setViewer(7, "Vera");
  // Created only after sharing was switched on, so that restyling is not counted and the signal
  // must come from handing over control.
  QSignalSpy restyled(style, &MButtonStyleBase::changed);
  m_control->setRemoteControlEnabledForViewer(7);
  EXPECT_EQ(style->textColor(toolBar->remoteControlButton()), QColor(240, 0, 240));
  // The buttons are told to take up the holder's colour.
  EXPECT_GE(restyled.count(), 1);
  writeScreenshot(m_control.get(), "control_with_remote_control_given");
}

TEST_F(ScreenSharingToolBarTest, StartPanelButtonsAreWhiteOnTheFrameColour) {
  MButton* start = m_control->startupWidget()->buttons()[0];
  const MButtonStyleBase* style = start->style();
  const QColor framing(32, 144, 192);
  EXPECT_EQ(style->textColor(start), QColor(Qt::white));
  EXPECT_EQ(style->borderColor(start), QColor(Qt::white));
  EXPECT_EQ(style->bgColor(start), framing);
  start->setAttribute(Qt::WA_UnderMouse, true);
  EXPECT_EQ(style->bgColor(start), framing.lighter(110));
  start->setDown(true);
  // Hover and press add up, each lightening the result of the one before: the blue part goes from
  // 192 to about 211 and then about 232. A single lighter(120) would not give the same colour.
  EXPECT_EQ(style->bgColor(start), framing.lighter(110).lighter(110));
  start->setDown(false);
  start->setAttribute(Qt::WA_UnderMouse, false);
  // The buttons are drawn anew in the new colour when sharing switches.
  QSignalSpy restyled(style, &MButtonStyleBase::changed);
  m_control->setScreenSharingEnabled(true);
  // Exactly one signal, so the panel is not restyled twice for a single switch. The colour follows
  // even though the panel is hidden while sharing.
  EXPECT_EQ(restyled.count(), 1);
  EXPECT_EQ(style->bgColor(start), QColor(240, 0, 0));
}

TEST_F(ScreenSharingToolBarTest, OneDpiNotifierPerWindow) {
  ToolBar* inner = m_control->toolBar();
  // Asked for a child widget, instance() answers with the notifier of the window around it, which
  // is created once and owned by that window.
  DpiChangeNotifier* notifier = DpiChangeNotifier::instance(inner);
  EXPECT_EQ(notifier, DpiChangeNotifier::instance(m_control.get()));
  EXPECT_EQ(notifier->parent(), m_control.get());
  EXPECT_EQ(m_control->findChildren<DpiChangeNotifier*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
  // Nothing changed: a screen change event that keeps the DPI says nothing.
  QSignalSpy changed(notifier, &DpiChangeNotifier::changed);
  QEvent screenChange(QEvent::ScreenChangeInternal);
  QCoreApplication::sendEvent(m_control.get(), &screenChange);
  EXPECT_EQ(changed.count(), 0);

  m_control->startCapturingTarget(ScreenCaptureTarget(QGuiApplication::primaryScreen()));
  ToolBar* detached = m_control->detachedToolBar();
  ASSERT_NE(detached, nullptr);
  // Detached, the bar is a window itself and can be on a screen with another DPI than the frame,
  // so it needs a notifier of its own.
  EXPECT_EQ(DpiChangeNotifier::instance(detached)->parent(), detached);
}

}  // namespace screen_sharing_tool_bar_test
