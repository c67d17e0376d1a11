/*
 * Holds the process-wide table of view factories and the creation functions that read it. The
 * table is consulted anew on each call, so a factory set later serves later calls but does not
 * replace widgets already made. Rooms and navigation panes fall back to an empty widget, while the
 * in-room tile and the unread indicator come out as null and leave the check to the caller.
 */
#include "view_util/shell_plugins/ShellPlugins.h"

#include "core/prime/EmptySlots.h"

#include "view_util/shell_plugins/InRoomUserWidgetFactory.h"
#include "view_util/shell_plugins/NavigationPane.h"
#include "view_util/shell_plugins/RoomWidget.h"
#include "view_util/shell_plugins/UnreadTextMessagesCountIndicator.h"

namespace shell_plugins_impl {
namespace {

class EmptyRoomWidget final : public RoomWidget {
 public:
  EmptyRoomWidget(qint64 roomId, QWidget* parent) : RoomWidget(parent), m_roomId(roomId) {}
  qint64 roomId() const override { return m_roomId; }
  void onAfterShow(const ShowRoomWidgetSpec&) override {}
  void scrollToFirstUnreadTextMessage() override {}

 private:
  qint64 m_roomId;
};

class EmptyNavigationPane final : public NavigationPane {
 public:
  using NavigationPane::NavigationPane;
};

}  // namespace
}  // namespace shell_plugins_impl

// Built on first use and returned as a mutable reference, which is how the entries get filled.
ShellPlugins& ShellPlugins::instance() {
  static ShellPlugins plugins;
  return plugins;
}

RoomWidget* RoomWidget::createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent) {
  const auto& factory = ShellPlugins::instance().roomWidget;
  if (factory) {
    // A factory may itself return null; this falls through to the empty page, so callers get a
    // widget in either case.
    if (RoomWidget* widget = factory(roomId, viewContext, parent)) return widget;
  }
  return new shell_plugins_impl::EmptyRoomWidget(roomId, parent);
}

NavigationPane* NavigationPane::createImpl(ViewContext* viewContext, QWidget* parent) {
  const auto& factory = ShellPlugins::instance().navigationPane;
  if (factory) {
    if (NavigationPane* pane = factory(viewContext, parent)) return pane;
  }
  return new shell_plugins_impl::EmptyNavigationPane(parent);
}

QWidget* InRoomUserWidgetFactory::create(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent) {
  const auto& factory = ShellPlugins::instance().inRoomUserWidget;
  // Calling an empty std::function throws std::bad_function_call, hence the test. A null from the
  // factory is passed on.
  return factory ? factory(userId, roomId, viewContext, parent) : nullptr;
}

UnreadTextMessagesCountIndicator* UnreadTextMessagesCountIndicator::createImpl(Model* model, QObject* parent) {
  const auto& factory = ShellPlugins::instance().unreadTextMessagesCountIndicator;
  return factory ? factory(model, parent) : nullptr;
}

// 11 is the number of std::function entries in ShellPlugins. A new entry needs this count and the
// chain below changed together.
static_assert(EmptySlots::holdsOnlyFactories<ShellPlugins>(11), "emptySlots() names every entry");

// The names are plain strings, so renaming an entry means changing its string too.
QStringList ShellPlugins::emptySlots() const {
  return EmptySlots(QStringLiteral("ShellPlugins"))("navigationPane", navigationPane)("roomWidget", roomWidget)(
             "inRoomUserWidget", inRoomUserWidget)("setEmoticonsSource", setEmoticonsSource)(
             "unreadTextMessagesCountIndicator", unreadTextMessagesCountIndicator)("optionsDialog", optionsDialog)(
             "meetingsView", meetingsView)("taskBoardView", taskBoardView)("userSessionInfosView",
                                                                          userSessionInfosView)(
             "aboutDialog", aboutDialog)("testSuitePanel", testSuitePanel)
      .names();
}

#include "view_util/shell_plugins/moc_UnreadTextMessagesCountIndicator.cpp"
