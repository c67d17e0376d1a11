#include "views/task_board_view/impl/SortControls.h"

#include <QActionGroup>
#include <QBoxLayout>

#include "look/Glyphs.h"
#include "view_util/ViewContext.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "views/task_board_view/impl/TaskBoardTexts.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mmenu/MMenu.h"

namespace task_board_view_impl {

SelectSortCriterionButton::SelectSortCriterionButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent), m_viewContext(viewContext) {
  setStyle(MButtonStyleLight::global());
  const TaskBoardConfig& config = TaskBoardConfig::getFrom(viewContext->profile());
  setText(IssueSortCriterion::fromInt(config.m_sortCriterion).displayString().toLower());
  connect(this, &QAbstractButton::clicked, this, [this] { onClicked(); });
}

void SelectSortCriterionButton::onClicked() {
  auto* menu = new MMenu(this);
  auto* group = new QActionGroup(menu);
  group->setExclusive(false);
  for (const IssueSortCriterion& criterion : IssueSortCriterion::allCriteria()) {
    auto* action = new MAction(criterion.displayString(), menu);
    action->setData(QVariant(int(criterion.value())));
    menu->addAction(action);
    group->addAction(action);
  }
  connect(group, &QActionGroup::triggered, this, [this](QAction* action) { onActionTriggered(action); });
  menu->popup();
}

void SelectSortCriterionButton::onActionTriggered(QAction* action) {
  const IssueSortCriterion criterion = IssueSortCriterion::fromInt(action->data().toInt());
  TaskBoardConfig config = TaskBoardConfig::getFrom(m_viewContext->profile());
  if (config.m_sortCriterion == int(criterion.value())) return;
  config.m_sortCriterion = int(criterion.value());
  setText(criterion.displayString().toLower());
  config.saveTo(m_viewContext->profile());
}

ToggleSortOrderButton::ToggleSortOrderButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent), m_viewContext(viewContext) {
  setStyle(MButtonStyleLight::global());
  const TaskBoardConfig& config = TaskBoardConfig::getFrom(viewContext->profile());
  setIcon(config.m_sortOrder != Qt::AscendingOrder ? Glyphs::arrowDown() : Glyphs::arrowUp());
  connect(this, &QAbstractButton::clicked, this, [this] { onClicked(); });
}

void ToggleSortOrderButton::onClicked() {
  TaskBoardConfig config = TaskBoardConfig::getFrom(m_viewContext->profile());
  if (config.m_sortOrder != Qt::AscendingOrder) {
    config.m_sortOrder = Qt::AscendingOrder;
    setIcon(Glyphs::arrowUp());
  } else {
    config.m_sortOrder = Qt::DescendingOrder;
    setIcon(Glyphs::arrowDown());
  }
  config.saveTo(m_viewContext->profile());
}

SortByWidget::SortByWidget(ViewContext* viewContext, QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new MLabel(Msg::sort() + QStringLiteral(": "), this), 0, Qt::AlignVCenter);
  layout->addWidget(new SelectSortCriterionButton(viewContext, this), 0, Qt::AlignVCenter);
  layout->addWidget(new ToggleSortOrderButton(viewContext, this), 0, Qt::AlignVCenter);
}

}  // namespace task_board_view_impl
