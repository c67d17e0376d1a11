/*
 * Lays out a row of buttons and, while the search button is checked, the search bar under it. The
 * plugin table's counter factory and the view context's core actions may be absent; what they
 * would give then stays null and is left out of the row. The search button's checked state and the
 * life of the search widget follow each other: toggling makes or deletes the widget, and a widget
 * destroyed from elsewhere unchecks the button.
 */
#include "views/navigation_pane/impl/NavigationPaneToolBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "view_util/AppContext.h"
#include "view_util/CoreActions.h"
#include "view_util/GlobalActions.h"
#include "view_util/UiSchemeType.h"
#include "view_util/ViewContext.h"
#include "views/navigation_pane/NavigationPanePlugins.h"
#include "views/navigation_pane/impl/room_history/HistoryTexts.h"
#include "views/navigation_pane/impl/room_history/NavigationHistoryWidget.h"
#include "views/navigation_pane/impl/room_history/RoomHistory.h"
#include "views/search_view_kit/SearchWidget.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace navigation_pane_impl {

namespace navigation_pane_tool_bar {

// Starts at the parent, so a carousel passed in itself does not count; a widget without a parent
// gives false.
bool hasCarouselAncestor(const QWidget* widget) {
  for (const QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (qobject_cast<const CarouselWidget*>(ancestor)) return true;
  }
  return false;
}

}  // namespace navigation_pane_tool_bar

NavigationPaneToolBar::NavigationPaneToolBar(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  const DpiInfo dpi(this);
  // The counter of all rooms is the room counter's factory asked for no room (-1).
  if (const auto& createCounter = NavigationPanePlugins::instance().unreadCounter)
    m_unreadCounter = createCounter(-1, viewContext, dpi.dipToLogicalY(24), this);
  CoreActions* coreActions = viewContext->coreActions();
  if (coreActions) m_darkModeButton = createActionButton(coreActions->toggleDarkModeAction());
  m_logButton = new MButton(Glyphs::log(), this);
  if (coreActions) {
    m_meetingsButton = createActionButton(coreActions->showMeetingsAction());
    m_taskBoardButton = createActionButton(coreActions->showTaskBoardAction());
  }
  m_roomHistoryButton = new ShowRoomHistoryButton(viewContext, this);
  m_navigationHistoryWidget = new NavigationHistoryWidget(viewContext, this);
  m_searchButton = new MButton(Glyphs::search(), this);

  // The search goes through nested children too, so an MButton inside the widgets made above gets
  // the round style as well. A button made after this loop would miss it.
  for (MButton* button : findChildren<MButton*>()) button->setStyle(MButtonStyleRound::global());

  m_logButton->setToolTip(history_texts::showLog());
  m_logButton->hide();
  connect(m_logButton, &QAbstractButton::clicked, this, [this] {
    // Looked up at the click, not at construction; without an app context or global actions the
    // click does nothing.
    AppContext* appContext = m_viewContext->appContext();
    if (appContext && appContext->globalActions()) appContext->globalActions()->showLogAction()->trigger();
  });

  // Asked once, here: the parent must already stand inside the carousel for the history widget to
  // show.
  if (viewContext->uiSchemeType() == UiSchemeType::Carousel)
    m_navigationHistoryWidget->setVisible(navigation_pane_tool_bar::hasCarouselAncestor(this));

  m_searchButton->setCheckable(true);
  m_searchButton->setToolTip(TrCommon::search());
  m_searchButton->setShortcut(QKeySequence(QKeySequence::Find));
  connect(m_searchButton, &QAbstractButton::toggled, this, [this] { onSearchButtonToggled(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(1), dpi.dipToLogicalY(1), dpi.dipToLogicalX(1), dpi.dipToLogicalY(1));
  layout->setSpacing(0);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  if (m_unreadCounter) row->addWidget(m_unreadCounter);
  row->addStretch();
  for (QWidget* widget : std::initializer_list<QWidget*>{m_darkModeButton, m_logButton, m_meetingsButton,
                                                         m_taskBoardButton, m_navigationHistoryWidget,
                                                         m_roomHistoryButton, m_searchButton}) {
    if (widget) row->addWidget(widget);
  }
  layout->addLayout(row);
}

// Goes before Qt deletes the children, while the button that the destroyed handler unchecks still
// exists.
NavigationPaneToolBar::~NavigationPaneToolBar() { delete m_searchWidget.data(); }

SearchWidget* NavigationPaneToolBar::searchWidget() const { return m_searchWidget.data(); }

MButton* NavigationPaneToolBar::createActionButton(QAction* action) {
  return action ? new MButton(action, this) : nullptr;
}

void NavigationPaneToolBar::onSearchButtonToggled() {
  if (m_searchButton->isChecked() && !m_searchWidget) {
    m_searchWidget = SearchWidget::createImpl(m_viewContext, this);
    connect(m_searchWidget, &QObject::destroyed, m_searchButton, [button = m_searchButton] {
      // Blocked so that the unchecking does not call onSearchButtonToggled() again from within the
      // widget's destruction.
      const bool wasBlocked = button->blockSignals(true);
      button->setChecked(false);
      button->blockSignals(wasBlocked);
    });
    // The button row is the layout's first entry, so the bar lands below it. The cast holds
    // because the constructor sets a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_searchWidget);
    m_searchWidget->show();
  } else if (!m_searchButton->isChecked() && m_searchWidget) {
    // The QPointer turns null by itself, so the next check builds a new widget.
    delete m_searchWidget.data();
  }
}

void NavigationPaneToolBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  painter.fillRect(QRect(0, 0, width(), height()), palette->bg(2));
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::BottomEdge, &painter);
}

}  // namespace navigation_pane_impl
