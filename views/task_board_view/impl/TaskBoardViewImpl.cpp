/*
 * Builds the task board window: a tool bar of fixed height on top and, under it, a rack of status
 * columns that takes the remaining height. Each half sits in a scroll area of its own. Neither
 * half holds a pointer to the other; both are handed the same view context. The base class creates
 * the window through createImpl(), so its users need not include the implementation header.
 */
#include "views/task_board_view/impl/TaskBoardViewImpl.h"

#include <QBoxLayout>

#include "config/ApplicationConfig.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "views/task_board_view/impl/CsvExport.h"
#include "views/task_board_view/impl/Filters.h"
#include "views/task_board_view/impl/SortControls.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "views/task_board_view/impl/TaskBoardTexts.h"
#include "views/task_board_view/impl/column_rack/ColumnRack.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/misc/ToolBarSeparatorWidget.h"
#include "widgets/mscroll_area/MScrollArea.h"

TaskBoardView::TaskBoardView(QWidget* parent) : QWidget(parent) {}

// The returned view belongs to parent in the usual Qt way; with a null parent the caller has to
// delete it.
TaskBoardView* TaskBoardView::createImpl(ViewContext* viewContext, QWidget* parent) {
  return new task_board_view_impl::TaskBoardViewImpl(viewContext, parent);
}

QString TaskBoardView::captionText() { return task_board_view_impl::TaskBoardViewImpl::captionText(); }

QSize TaskBoardView::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(800, 600)); }

namespace task_board_view_impl {

namespace {
// The search starts at the parent, so the widget itself is not considered, and the nearest
// carousel wins. The result is null when no ancestor is one.
CarouselWidget* enclosingCarousel(const QWidget* widget) {
  for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (auto* carousel = qobject_cast<CarouselWidget*>(ancestor)) return carousel;
  }
  return nullptr;
}
}  // namespace

TaskBoardViewImpl::TaskBoardViewImpl(ViewContext* viewContext, QWidget* parent)
    : TaskBoardView(parent), m_viewContext(viewContext) {
  // The first registration makes every profile read its stored section before anything below
  // reads it; later ones change nothing. The section goes to the configuration that the view
  // context's profile belongs to, which is the application's one.
  ApplicationConfig::global()->registerProfileConfigSection(TaskBoardConfig());
  setWindowTitle(captionText());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* toolBar = new ToolBar(viewContext, this);
  auto* toolBarArea = new MScrollArea(toolBar, this);
  // The hint is read after the ToolBar constructor has filled its layout; read earlier, it would
  // not count the buttons. It is taken once, so a later change of the hint does not change the
  // height.
  toolBarArea->setFixedHeight(toolBar->minimumSizeHint().height());
  layout->addWidget(toolBarArea, 0, Qt::AlignTop);

  auto* rack = new ColumnRack(viewContext, this);
  auto* rackArea = new MScrollArea(rack, this);
  rackArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(rackArea, 1);
}

QString TaskBoardViewImpl::captionText() { return Msg::taskBoard(); }

ToolBar::ToolBar(ViewContext* viewContext, QWidget* parent) : QWidget(parent), m_viewContext(viewContext) {
  const DpiInfo dpi(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(4), dpi.dipToLogicalY(8), dpi.dipToLogicalX(4), dpi.dipToLogicalY(8));
  layout->setSpacing(dpi.dipToLogicalX(4));
  // Decided once, from the ancestors present during construction: a board moved into a carousel
  // later gets no back button.
  if (enclosingCarousel(this)) {
    layout->addSpacing(dpi.dipToLogicalX(4));
    auto* backButton = new MButton(Glyphs::arrowLeft(), this);
    connect(backButton, &QAbstractButton::clicked, this, [this] { onBackButtonClicked(); });
    layout->addWidget(backButton);
  }
  // A widget can stand in just one place of a layout, so each call makes a new separator.
  auto separator = [this] { return new ToolBarSeparatorWidget(Qt::Vertical, this); };
  layout->addWidget(new SortByWidget(viewContext, this), 0);
  // This spacer expands although its factor is 0, like that of the widgets around it. It takes the
  // spare width and pushes the filters away from the sort control.
  layout->addStretch(0);
  layout->addWidget(new ShowByRoomFilterButton(viewContext, this), 0);
  layout->addWidget(separator(), 0);
  layout->addWidget(new ShowByIssueStatusFilterButton(viewContext, this), 0);
  layout->addWidget(separator(), 0);
  layout->addWidget(new ShowByIssueTypeFilterButton(viewContext, this), 0);
  layout->addWidget(separator(), 0);
  layout->addWidget(new ShowByPriorityFilterButton(viewContext, this), 0);
  layout->addWidget(separator(), 0);
  layout->addWidget(new ShowByIssueReporterFilterButton(viewContext, this), 0);
  layout->addWidget(separator(), 0);
  layout->addWidget(new ShowByIssueAssigneeFilterButton(viewContext, this), 0);
  layout->addWidget(separator(), 0);
  layout->addWidget(new ExportToCsvButton(viewContext, this), 0);
}

void ToolBar::onBackButtonClicked() {
  // The carousel is looked up again on each click, since the ancestors may have changed since
  // construction; without one the click does nothing.
  if (CarouselWidget* carousel = enclosingCarousel(this)) carousel->slideBackward();
}

}  // namespace task_board_view_impl

#include "views/task_board_view/moc_TaskBoardView.cpp"
