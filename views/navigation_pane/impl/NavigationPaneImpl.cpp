/*
 * Builds the pane's column from its three parts, paints the ground and the separator behind them,
 * and enters the pane in the shell's plugin table. Control starts at registerNavigationPane(),
 * which just stores a factory; a pane comes into being when that factory is called. The
 * process-wide NavigationPanePlugins table lives here too. The tool bar reads its unread counter
 * factory while being built, so that entry must be set before a pane is made, whereas the pile
 * looks up the room actions at each context menu.
 */
#include "views/navigation_pane/impl/NavigationPaneImpl.h"

#include "core/prime/EmptySlots.h"

#include <QPainter>
#include <QVBoxLayout>

#include "view_util/shell_plugins/ShellPlugins.h"
#include "config/ApplicationConfig.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "views/navigation_pane/NavigationPanePlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/navigation_pane/impl/MyUserPane.h"
#include "views/navigation_pane/impl/NavigationPaneConfig.h"
#include "views/navigation_pane/impl/NavigationPaneOptionsPage.h"
#include "views/navigation_pane/impl/NavigationPaneToolBar.h"
#include "views/navigation_pane/impl/room_history/RoomHistory.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidget.h"

namespace navigation_pane_impl {

NavigationPaneImpl::NavigationPaneImpl(ViewContext* viewContext, QWidget* parent) : NavigationPane(parent) {
  // A known section type changes nothing; a new one makes every profile read it.
  ApplicationConfig::global()->registerProfileConfigSection(NavigationPaneConfig());

  m_roomHistoryWatcher = new RoomHistoryWatcher(viewContext, this);
  // The layout below makes the own user's pane a child of the pane.
  m_myUserPane = new MyUserPane(viewContext, nullptr);
  m_toolBar = new NavigationPaneToolBar(viewContext, this);
  // The pile's constructor already reads NavigationPaneConfig from the profile, so the
  // registration above has to come first.
  m_roomsPileWidget = new RoomsPileWidget(viewContext, this);

  auto* layout = new QVBoxLayout(this);
  // Pixels, not dip: the rightmost pixel column is the separator line's.
  layout->setContentsMargins(0, 0, 1, 0);
  layout->setSpacing(0);
  layout->addWidget(m_myUserPane, 0);
  layout->addWidget(m_toolBar, 0);
  // The pile alone has a stretch factor, so it takes the height the two parts above leave.
  layout->addWidget(m_roomsPileWidget, 1);
}

// The three parts go in this order, before the Qt children (the room history watcher among them).
NavigationPaneImpl::~NavigationPaneImpl() {
  // Its destructor may still save the scroll offset to the profile. An explicit delete also takes
  // the widget out of the pane's children, so Qt does not delete it again.
  delete m_roomsPileWidget;
  delete m_toolBar;
  delete m_myUserPane;
}

void NavigationPaneImpl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  painter.fillRect(QRect(0, 0, width(), height()), palette->bg(2));
  // Drawn in the column the layout's right margin keeps free of children.
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::RightEdge, &painter);
}

}  // namespace navigation_pane_impl

namespace navigation_pane {

void registerNavigationPane() {
  ShellPlugins::instance().navigationPane = [](ViewContext* viewContext, QWidget* parent) -> NavigationPane* {
    return new navigation_pane_impl::NavigationPaneImpl(viewContext, parent);
  };
}

OptionsPage* createOptionsPage(OptionsWidget* optionsWidget) {
  return new navigation_pane_impl::NavigationPaneOptionsPage(optionsWidget);
}

}  // namespace navigation_pane

NavigationPanePlugins& NavigationPanePlugins::instance() {
  static NavigationPanePlugins plugins;
  return plugins;
}

#include "views/navigation_pane/impl/moc_NavigationPaneImpl.cpp"

// The 5 goes with the five pairs in emptySlots(); a new entry needs its pair there and a higher
// count here.
static_assert(EmptySlots::holdsOnlyFactories<NavigationPanePlugins>(5), "emptySlots() names every entry");

QStringList NavigationPanePlugins::emptySlots() const {
  return EmptySlots(QStringLiteral("NavigationPanePlugins"))("unreadCounter", unreadCounter)(
             "setUnreadCounterAutoHideOnZeroCount", setUnreadCounterAutoHideOnZeroCount)(
             "setUnreadCounterMaximumWidth", setUnreadCounterMaximumWidth)("intercomSummary", intercomSummary)(
             "createRoomActions", createRoomActions)
      .names();
}
