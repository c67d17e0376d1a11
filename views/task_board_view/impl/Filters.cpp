#include "views/task_board_view/impl/Filters.h"

#include <QBoxLayout>

#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/User.h"
#include "model_types/UserList.h"
#include "model_types/UserSet.h"
#include "view_util/ViewContext.h"
#include "views/select_rooms_widget/SelectRoomsDialog.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "views/task_board_view/impl/TaskBoardTexts.h"
#include "views/task_board_view/impl/VBoxWrappingLayout.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace task_board_view_impl {

namespace {
const TaskBoardConfig& filtersConfig(ViewContext* viewContext) { return TaskBoardConfig::getFrom(viewContext->profile()); }

// "No filter by ...", or the text for one value or for several, with the count put in.
QString filterTitle(qsizetype count, const QString& noFilter, const QString& one, const QString& several) {
  if (count == 0) return noFilter;
  return (count == 1 ? one : several).arg(count);
}

QString buttonText(const QString& prefix, qsizetype count) {
  return prefix + (count > 0 ? QString::number(count) : Msg::all());
}

template <class T>
FlatSet<T> checkedValues(const FilterOptionsWidget* options) {
  FlatSet<T> values;
  for (const QVariant& id : options->checkedOptionsIds()) {
    bool ok = false;
    const int number = id.toInt(&ok);
    if (ok) values.insert(T::fromInt(number));
  }
  return values;
}

template <class T, class Values>
void addValueOptions(FilterOptionsWidget* options, const Values& values, const FlatSet<T>& selected) {
  for (const T& value : values) {
    options->addFilterOption(value.displayName(), QVariant(int(value.value())), selected.contains(value));
  }
}

FlatSet<qint64> checkedUserIds(const FilterOptionsWidget* options, bool skipUnassigned) {
  QList<qint64> ids;
  for (const QVariant& id : options->checkedOptionsIds()) {
    bool ok = false;
    const qint64 userId = id.toLongLong(&ok);
    if (!ok) continue;
    if (skipUnassigned && userId == ByIssueAssigneeFilterOptionsWidget::UnassignedOptionId) continue;
    ids.append(userId);
  }
  return FlatSet<qint64>(ids);
}

void addUserOptions(FilterOptionsWidget* options, const FlatSet<qint64>& userIds, const FlatSet<qint64>& selected) {
  Engine* engine = options->viewContext()->model()->engine();
  UserList users(engine->userEngine()->usersByUserIds(userIds).users());
  users.sortByUserDisplayName();
  for (const User& user : users.users()) {
    options->addFilterOption(user.displayName(), QVariant(qint64(user.userId())), selected.contains(user.userId()));
  }
}

IssueChart chartOfAllIssues(ViewContext* viewContext) {
  return viewContext->model()->engine()->textMessageEngine()->issueChart(IssueFilter());
}

template <class OptionsWidget>
QWidget* wrapInFilterWidget(FilterButtonBase* button, bool searchEnabled) {
  auto* options = new OptionsWidget(button->viewContext(), button);
  auto* filterWidget = new FilterWidget(options, button);
  if (!searchEnabled) filterWidget->setTextSearchEnabled(false);
  return filterWidget;
}
}  // namespace

// --- Status, type, priority

ByIssueStatusFilterOptionsWidget::ByIssueStatusFilterOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : FilterOptionsWidget(viewContext, parent) {
  setSingleColumnLayout(true);
  createOptions();
  layoutOptions();
}

void ByIssueStatusFilterOptionsWidget::createOptions() {
  addValueOptions(this, IssueStatus::all(), filtersConfig(viewContext()).m_selectedIssueStatuses);
}

FlatSet<IssueStatus> ByIssueStatusFilterOptionsWidget::selectedIssueStatuses() const {
  return checkedValues<IssueStatus>(this);
}

QString ByIssueStatusFilterOptionsWidget::title() const {
  return filterTitle(selectedIssueStatuses().size(), Msg::noFilterByStatus(), Msg::filterByOneStatus(),
                     Msg::filterByStatuses());
}

void ByIssueStatusFilterOptionsWidget::save() {
  TaskBoardConfig config = filtersConfig(viewContext());
  config.m_selectedIssueStatuses = selectedIssueStatuses();
  config.saveTo(viewContext()->profile());
}

ByIssueTypeFilterOptionsWidget::ByIssueTypeFilterOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : FilterOptionsWidget(viewContext, parent) {
  setSingleColumnLayout(true);
  createOptions();
  layoutOptions();
}

void ByIssueTypeFilterOptionsWidget::createOptions() {
  addValueOptions(this, IssueType::all(), filtersConfig(viewContext()).m_selectedIssueTypes);
}

FlatSet<IssueType> ByIssueTypeFilterOptionsWidget::selectedIssueTypes() const { return checkedValues<IssueType>(this); }

QString ByIssueTypeFilterOptionsWidget::title() const {
  return filterTitle(selectedIssueTypes().size(), Msg::noFilterByType(), Msg::filterByOneType(), Msg::filterByTypes());
}

void ByIssueTypeFilterOptionsWidget::save() {
  TaskBoardConfig config = filtersConfig(viewContext());
  config.m_selectedIssueTypes = selectedIssueTypes();
  config.saveTo(viewContext()->profile());
}

ByPriorityFilterOptionsWidget::ByPriorityFilterOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : FilterOptionsWidget(viewContext, parent) {
  setSingleColumnLayout(true);
  createOptions();
  layoutOptions();
}

void ByPriorityFilterOptionsWidget::createOptions() {
  addValueOptions(this, TextMessagePriority::all(), filtersConfig(viewContext()).m_selectedPriorities);
}

FlatSet<TextMessagePriority> ByPriorityFilterOptionsWidget::selectedPriorities() const {
  return checkedValues<TextMessagePriority>(this);
}

QString ByPriorityFilterOptionsWidget::title() const {
  return filterTitle(selectedPriorities().size(), Msg::noFilterByPriority(), Msg::filterByOnePriority(),
                     Msg::filterByPriorities());
}

void ByPriorityFilterOptionsWidget::save() {
  TaskBoardConfig config = filtersConfig(viewContext());
  config.m_selectedPriorities = selectedPriorities();
  config.saveTo(viewContext()->profile());
}

// --- Assignee

ByIssueAssigneeFilterOptionsWidget::ByIssueAssigneeFilterOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : FilterOptionsWidget(viewContext, parent) {
  createOptions();
  layoutOptions();
}

void ByIssueAssigneeFilterOptionsWidget::createOptions() {
  const TaskBoardConfig& config = filtersConfig(viewContext());
  addFilterOption(Msg::unassigned(), QVariant(UnassignedOptionId), config.m_isUnassignedIssuesSelected);
  addUserOptions(this, chartOfAllIssues(viewContext()).assigneesUserIds(), config.m_selectedAssigneesUserIds);
}

void ByIssueAssigneeFilterOptionsWidget::layoutOptions() {
  delete layout();
  MCheckBox* unassigned = findOption(QVariant(UnassignedOptionId));
  const DpiInfo dpi(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, dpi.dipToLogicalY(5), 0, 0);
  column->setSpacing(dpi.dipToLogicalY(10));
  if (unassigned) column->addWidget(unassigned, 0, Qt::AlignLeft);
  auto* wrapping = new VBoxWrappingLayout(false, 5, 5);
  wrapping->setContentsMargins(0, 0, 0, 0);
  column->addLayout(wrapping, 0);
  for (MCheckBox* box : allOptions()) {
    if (box != unassigned) wrapping->addWidget(box);
  }
}

QSize ByIssueAssigneeFilterOptionsWidget::unfilteredSizeHint() const {
  QLayout* column = layout();
  if (!column || column->count() == 0) return QSize(0, 0);
  QSize first(0, 0);
  if (QWidget* widget = column->itemAt(0)->widget()) first = widget->sizeHint();
  QSize last(0, 0);
  if (auto* wrapping = dynamic_cast<VBoxWrappingLayout*>(column->itemAt(column->count() - 1)->layout())) {
    last = wrapping->unfilteredSizeHint();
  }
  const QMargins layoutMargins = column->contentsMargins();
  const QMargins ownMargins = contentsMargins();
  const int width = std::max(first.width(), last.width()) + layoutMargins.left() + layoutMargins.right() +
                    ownMargins.left() + ownMargins.right();
  const int height = first.height() + last.height() + layoutMargins.top() + layoutMargins.bottom() + ownMargins.top() +
                     ownMargins.bottom() + std::max(0, column->spacing() * (column->count() - 1));
  return QSize(width, height);
}

int ByIssueAssigneeFilterOptionsWidget::unfilteredHeightForWidth(int width) const {
  QLayout* column = layout();
  if (!column || column->count() == 0) return 0;
  const QMargins layoutMargins = column->contentsMargins();
  const QMargins ownMargins = contentsMargins();
  const int innerWidth = width - layoutMargins.left() - layoutMargins.right() - ownMargins.left() - ownMargins.right();
  if (innerWidth <= 0) return 0;
  int height = 0;
  if (QWidget* widget = column->itemAt(0)->widget()) {
    height = widget->hasHeightForWidth() ? widget->heightForWidth(innerWidth) : widget->sizeHint().height();
  }
  if (auto* wrapping = dynamic_cast<VBoxWrappingLayout*>(column->itemAt(column->count() - 1)->layout())) {
    height += wrapping->unfilteredHeightForWidth(innerWidth);
  }
  return height + layoutMargins.top() + layoutMargins.bottom() + ownMargins.top() + ownMargins.bottom() +
         std::max(0, column->spacing() * (column->count() - 1));
}

FlatSet<qint64> ByIssueAssigneeFilterOptionsWidget::selectedUserIds() const { return checkedUserIds(this, true); }

bool ByIssueAssigneeFilterOptionsWidget::isUnassignedIssuesSelected() const {
  MCheckBox* unassigned = findOption(QVariant(UnassignedOptionId));
  return unassigned && unassigned->isChecked();
}

QString ByIssueAssigneeFilterOptionsWidget::title() const {
  return filterTitle(selectedUserIds().size(), Msg::noFilterByAssignee(), Msg::filterByOneAssignee(),
                     Msg::filterByAssignees());
}

void ByIssueAssigneeFilterOptionsWidget::save() {
  TaskBoardConfig config = filtersConfig(viewContext());
  config.m_selectedAssigneesUserIds = selectedUserIds();
  config.m_isUnassignedIssuesSelected = isUnassignedIssuesSelected();
  config.saveTo(viewContext()->profile());
}

// --- Reporter

ByIssueReporterFilterOptionsWidget::ByIssueReporterFilterOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : FilterOptionsWidget(viewContext, parent) {
  createOptions();
  layoutOptions();
}

void ByIssueReporterFilterOptionsWidget::createOptions() {
  addUserOptions(this, chartOfAllIssues(viewContext()).userIds(), filtersConfig(viewContext()).m_selectedReportersUserIds);
}

FlatSet<qint64> ByIssueReporterFilterOptionsWidget::selectedUserIds() const { return checkedUserIds(this, false); }

QString ByIssueReporterFilterOptionsWidget::title() const {
  return filterTitle(selectedUserIds().size(), Msg::noFilterByReporter(), Msg::filterByOneReporter(),
                     Msg::filterByReporters());
}

void ByIssueReporterFilterOptionsWidget::save() {
  TaskBoardConfig config = filtersConfig(viewContext());
  config.m_selectedReportersUserIds = selectedUserIds();
  config.saveTo(viewContext()->profile());
}

// --- Buttons

ShowByIssueStatusFilterButton::ShowByIssueStatusFilterButton(ViewContext* viewContext, QWidget* parent)
    : FilterButtonBase(viewContext, parent) {
  adjust();
}

void ShowByIssueStatusFilterButton::adjust() {
  setText(buttonText(Msg::statusPrefix(), filtersConfig(viewContext()).m_selectedIssueStatuses.size()));
}

QWidget* ShowByIssueStatusFilterButton::createFilterWidget() {
  return wrapInFilterWidget<ByIssueStatusFilterOptionsWidget>(this, false);
}

ShowByRoomFilterButton::ShowByRoomFilterButton(ViewContext* viewContext, QWidget* parent)
    : FilterButtonBase(viewContext, parent) {
  adjust();
}

void ShowByRoomFilterButton::adjust() {
  setText(buttonText(Msg::roomsPrefix(), filtersConfig(viewContext()).m_selectedRoomIds.size()));
}

void ShowByRoomFilterButton::onClicked() {
  SelectRoomsDialog* dialog = SelectRoomsDialog::popup(viewContext());
  dialog->setControlsVisible(false);
  SelectRoomsWidget* rooms = dialog->selectRoomsWidget();
  rooms->setRoomsSortOrder(SelectRoomsWidget::ByName);
  rooms->setRoomsSelected(filtersConfig(viewContext()).m_selectedRoomIds);
  // Connected only now, so that preparing the start selection stores nothing.
  connect(rooms, &SelectRoomsWidget::selectedRoomIdsChanged, this, &ShowByRoomFilterButton::onSelectedRoomIdsChanged);
}

void ShowByRoomFilterButton::onSelectedRoomIdsChanged() {
  auto* rooms = qobject_cast<SelectRoomsWidget*>(sender());
  if (!rooms) return;
  TaskBoardConfig config = filtersConfig(viewContext());
  config.m_selectedRoomIds = rooms->selectedRoomIds();
  config.saveTo(viewContext()->profile());
}

ShowByIssueTypeFilterButton::ShowByIssueTypeFilterButton(ViewContext* viewContext, QWidget* parent)
    : FilterButtonBase(viewContext, parent) {
  adjust();
}

void ShowByIssueTypeFilterButton::adjust() {
  setText(buttonText(Msg::typePrefix(), filtersConfig(viewContext()).m_selectedIssueTypes.size()));
}

QWidget* ShowByIssueTypeFilterButton::createFilterWidget() {
  return wrapInFilterWidget<ByIssueTypeFilterOptionsWidget>(this, false);
}

ShowByPriorityFilterButton::ShowByPriorityFilterButton(ViewContext* viewContext, QWidget* parent)
    : FilterButtonBase(viewContext, parent) {
  adjust();
}

void ShowByPriorityFilterButton::adjust() {
  setText(buttonText(Msg::priorityPrefix(), filtersConfig(viewContext()).m_selectedPriorities.size()));
}

QWidget* ShowByPriorityFilterButton::createFilterWidget() {
  return wrapInFilterWidget<ByPriorityFilterOptionsWidget>(this, false);
}

ShowByIssueAssigneeFilterButton::ShowByIssueAssigneeFilterButton(ViewContext* viewContext, QWidget* parent)
    : FilterButtonBase(viewContext, parent) {
  setFocusPolicy(Qt::NoFocus);
  adjust();
}

void ShowByIssueAssigneeFilterButton::adjust() {
  const TaskBoardConfig& config = filtersConfig(viewContext());
  const qsizetype count = config.m_selectedAssigneesUserIds.size() + (config.m_isUnassignedIssuesSelected ? 1 : 0);
  setText(buttonText(Msg::assigneePrefix(), count));
}

QWidget* ShowByIssueAssigneeFilterButton::createFilterWidget() {
  return wrapInFilterWidget<ByIssueAssigneeFilterOptionsWidget>(this, true);
}

ShowByIssueReporterFilterButton::ShowByIssueReporterFilterButton(ViewContext* viewContext, QWidget* parent)
    : FilterButtonBase(viewContext, parent) {
  adjust();
}

void ShowByIssueReporterFilterButton::adjust() {
  setText(buttonText(Msg::reporterPrefix(), filtersConfig(viewContext()).m_selectedReportersUserIds.size()));
}

QWidget* ShowByIssueReporterFilterButton::createFilterWidget() {
  return wrapInFilterWidget<ByIssueReporterFilterOptionsWidget>(this, true);
}

}  // namespace task_board_view_impl

#include "views/task_board_view/impl/moc_Filters.cpp"
