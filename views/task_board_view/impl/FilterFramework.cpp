#include "views/task_board_view/impl/FilterFramework.h"

#include <QBoxLayout>
#include <QFrame>
#include <QFontMetrics>

#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "core/internationalization/TrCommon.h"
#include "core/time/RefreshTimer.h"
#include "look/DpiInfo.h"
#include "view_util/ViewContext.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "views/task_board_view/impl/TaskBoardTexts.h"
#include "views/task_board_view/impl/VBoxWrappingLayout.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace task_board_view_impl {

namespace {
const char kFilterOptionIdProperty[] = "FilterOptionId";

QVariant filterOptionId(const MCheckBox* box) { return box->property(kFilterOptionIdProperty); }
}  // namespace

// --- FilterButtonBase

FilterButtonBase::FilterButtonBase(ViewContext* viewContext, QWidget* parent)
    : MButton(parent), m_viewContext(viewContext) {
  setStyle(MButtonStyleLight::global());
  connect(viewContext->profile(), &Profile::profileUpdated, this,
          [this](const ProfileUpdatedEvent& event) { onProfileUpdated(event); });
  connect(this, &QAbstractButton::clicked, this, [this] { onClicked(); });
}

void FilterButtonBase::adjust() {}

QWidget* FilterButtonBase::createFilterWidget() { return nullptr; }

void FilterButtonBase::onClicked() {
  QWidget* content = createFilterWidget();
  if (!content) return;
  QWidget* host = content->window();
  if (host == content) host = m_viewContext->mainWidget();
  ToolWidget::popup(content, WidgetUtil::findWindow(host), ToolWidgetKey());
}

void FilterButtonBase::onProfileUpdated(const ProfileUpdatedEvent& event) {
  if (TaskBoardConfig::getFrom(event.oldConfigSections()) != TaskBoardConfig::getFrom(event.newConfigSections())) {
    adjust();
  }
}

// --- FilterOptionsWidget

FilterOptionsWidget::FilterOptionsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_refreshTimer(new RefreshTimer(this)) {
  connect(m_refreshTimer, &RefreshTimer::timeout, this, [this] { onOptionsChanged(); });
}

QString FilterOptionsWidget::title() const { return QString(); }

QList<MCheckBox*> FilterOptionsWidget::allOptions() const { return m_options; }

MCheckBox* FilterOptionsWidget::addFilterOption(const QString& text, const QVariant& id, bool checked) {
  auto* box = new MCheckBox(MCheckBox::CheckBox, text, this);
  box->setChecked(checked);
  box->setProperty(kFilterOptionIdProperty, id);
  connect(box, &MCheckBox::toggled, m_refreshTimer, &RefreshTimer::start);
  m_options.append(box);
  return box;
}

void FilterOptionsWidget::layoutOptions() {
  delete layout();
  auto* wrapping = new VBoxWrappingLayout(false, 5, 5, this);
  wrapping->setContentsMargins(0, 0, 0, 0);
  wrapping->setSingleColumn(m_isSingleColumnLayout);
  for (MCheckBox* box : allOptions()) wrapping->addWidget(box);
}

void FilterOptionsWidget::setSingleColumnLayout(bool singleColumn) {
  if (m_isSingleColumnLayout == singleColumn) return;
  m_isSingleColumnLayout = singleColumn;
  layoutOptions();
}

MCheckBox* FilterOptionsWidget::findOption(const QVariant& id) const {
  if (!id.isValid() || id.isNull()) return nullptr;
  for (MCheckBox* box : allOptions()) {
    const QVariant boxId = filterOptionId(box);
    if (boxId.isValid() && !boxId.isNull() && boxId == id) return box;
  }
  return nullptr;
}

QList<QVariant> FilterOptionsWidget::checkedOptionsIds() const {
  QList<QVariant> ids;
  for (MCheckBox* box : allOptions()) {
    if (box->isChecked()) ids.append(filterOptionId(box));
  }
  return ids;
}

bool FilterOptionsWidget::isAllOptionsChecked(bool shownOnly) const {
  int considered = 0;
  for (MCheckBox* box : allOptions()) {
    if (shownOnly && box->isHidden()) continue;
    ++considered;
    if (!box->isChecked()) return false;
  }
  return considered > 0;
}

void FilterOptionsWidget::setAllOptionsChecked(bool checked, bool shownOnly) {
  for (MCheckBox* box : allOptions()) {
    if (shownOnly && box->isHidden()) continue;
    box->setChecked(checked);
  }
}

void FilterOptionsWidget::filterOptions(const QString& text) {
  for (MCheckBox* box : allOptions()) {
    const bool matches = text.isEmpty() || box->text().indexOf(text, 0, Qt::CaseInsensitive) != -1;
    if (auto* caption = qobject_cast<MLabel*>(box->buddy())) {
      caption->setTextContrastLevel(1);
      caption->setTextHighlight(text, Qt::CaseInsensitive);
    }
    box->setVisible(matches);
  }
}

QSize FilterOptionsWidget::unfilteredSizeHint() const {
  if (auto* wrapping = dynamic_cast<VBoxWrappingLayout*>(layout())) {
    const QMargins margins = contentsMargins();
    return wrapping->unfilteredSizeHint() +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  }
  return sizeHint();
}

int FilterOptionsWidget::unfilteredHeightForWidth(int width) const {
  if (auto* wrapping = dynamic_cast<VBoxWrappingLayout*>(layout())) {
    const QMargins margins = contentsMargins();
    return margins.top() + margins.bottom() +
           wrapping->unfilteredHeightForWidth(width - margins.left() - margins.right());
  }
  return heightForWidth(width);
}

void FilterOptionsWidget::onOptionsChanged() {
  emit optionsChanged();
  save();
}

// --- FilterWidgetOptionsScrollArea

QSize FilterWidgetOptionsScrollArea::sizeHint() const {
  if (auto* options = qobject_cast<FilterOptionsWidget*>(widget())) return options->unfilteredSizeHint();
  return MScrollArea::sizeHint();
}

QSize FilterWidgetOptionsScrollArea::minimumSizeHint() const {
  if (auto* options = qobject_cast<FilterOptionsWidget*>(widget())) return options->unfilteredSizeHint();
  return MScrollArea::sizeHint();
}

int FilterWidgetOptionsScrollArea::heightForWidth(int width) const {
  if (auto* options = qobject_cast<FilterOptionsWidget*>(widget())) return options->unfilteredHeightForWidth(width);
  return MScrollArea::heightForWidth(width);
}

bool FilterWidgetOptionsScrollArea::hasHeightForWidth() const {
  if (auto* options = qobject_cast<FilterOptionsWidget*>(widget())) return options->hasHeightForWidth();
  return MScrollArea::hasHeightForWidth();
}

// --- FilterWidget

FilterWidget::FilterWidget(FilterOptionsWidget* options, QWidget* parent)
    : QWidget(parent),
      m_searchLabel(new MLabel(TrCommon::search() + QStringLiteral(":"), this)),
      m_searchField(new MLineEdit(this)),
      m_selectAllCheckBox(new MCheckBox(MCheckBox::CheckBox, Msg::selectAll(), this)),
      m_separator(new QFrame(this)),
      m_scrollArea(nullptr),
      m_options(options) {
  m_searchField->setClearButtonEnabled(true);
  m_separator->setFrameShape(QFrame::HLine);
  m_separator->setFrameShadow(QFrame::Sunken);
  m_scrollArea = new FilterWidgetOptionsScrollArea(options, this);
  m_scrollArea->setFocusPolicy(Qt::NoFocus);

  connect(options, &FilterOptionsWidget::optionsChanged, this, [this] { onOptionsChanged(); });
  connect(m_selectAllCheckBox, &MCheckBox::toggled, this, [this](bool checked) { onSelectAllToggled(checked); });
  connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) { onSearchTextChanged(text); });

  auto* layout = new QVBoxLayout(this);
  auto* searchRow = new QHBoxLayout();
  searchRow->addWidget(m_searchLabel, 0);
  searchRow->addWidget(m_searchField, 1);
  searchRow->addWidget(m_selectAllCheckBox, 0);
  layout->addLayout(searchRow, 0);
  layout->addWidget(m_separator, 0, Qt::AlignTop);
  layout->addWidget(m_scrollArea, 1, Qt::AlignTop);

  setMinimumWidth(30 * QFontMetrics(font()).horizontalAdvance(QLatin1Char('X')));
  updateWindowTitle();
  updateSelectAllCheckBox();
}

void FilterWidget::setTextSearchEnabled(bool enabled) {
  if (!enabled) m_searchField->clear();
  m_searchLabel->setVisible(enabled);
  m_searchField->setVisible(enabled);
}

void FilterWidget::updateWindowTitle() { setWindowTitle(m_options->title()); }

void FilterWidget::updateSelectAllCheckBox() {
  const bool wasBlocked = m_selectAllCheckBox->blockSignals(true);
  m_selectAllCheckBox->setChecked(m_options->isAllOptionsChecked(true));
  m_selectAllCheckBox->blockSignals(wasBlocked);
}

void FilterWidget::onOptionsChanged() {
  updateWindowTitle();
  updateSelectAllCheckBox();
}

void FilterWidget::onSelectAllToggled(bool checked) {
  m_options->setAllOptionsChecked(checked, true);
  updateWindowTitle();
}

void FilterWidget::onSearchTextChanged(const QString& text) {
  m_options->filterOptions(text);
  updateSelectAllCheckBox();
}

}  // namespace task_board_view_impl

#include "views/task_board_view/impl/moc_FilterFramework.cpp"
