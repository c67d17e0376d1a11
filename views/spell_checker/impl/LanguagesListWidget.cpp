#include "views/spell_checker/impl/LanguagesListWidget.h"

#include <QGridLayout>

#include "look/DpiInfo.h"
#include "views/spell_checker/impl/Msg.h"
#include "widgets/layout_fitter/LayoutFitter.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace spell_checker_impl {

namespace {

constexpr int kLanguageCheckBoxMinimumWidthInDip = 150;
constexpr int kLanguagesGridSpacingInDip = 6;

}  // namespace

LanguagesListWidget::LanguagesListWidget(const QMap<QString, bool>& languages, QWidget* parent) : QWidget(parent) {
  setWindowTitle(Msg::choose_languages());
  const int minimumWidth = DpiInfo(this).dipToLogicalX(kLanguageCheckBoxMinimumWidthInDip);
  for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
    auto* checkBox = new MCheckBox(it.key(), this);
    checkBox->setMinimumWidth(minimumWidth);
    checkBox->setChecked(it.value());
    connect(checkBox, &MCheckBox::toggled, this, &LanguagesListWidget::changed);
  }
  m_layoutFitter = new LayoutFitter({[this] { relayout(3); }, [this] { relayout(2); }, [this] { relayout(1); }}, this);
}

LanguagesListWidget::~LanguagesListWidget() = default;

QMap<QString, bool> LanguagesListWidget::languages() const {
  QMap<QString, bool> result;
  for (const MCheckBox* checkBox : checkBoxes()) result.insert(checkBox->text(), checkBox->isChecked());
  return result;
}

QList<MCheckBox*> LanguagesListWidget::checkBoxes() const {
  return findChildren<MCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
}

void LanguagesListWidget::relayout(int columns) {
  delete layout();
  auto* grid = new QGridLayout(this);
  const int spacing = DpiInfo(this).dipToLogicalY(kLanguagesGridSpacingInDip);
  grid->setContentsMargins(spacing, spacing, spacing, spacing);
  grid->setSpacing(spacing);
  const QList<MCheckBox*> boxes = checkBoxes();
  const int count = int(boxes.size());
  const int rows = (count + columns - 1) / columns;
  for (int index = 0; index < count; ++index) grid->addWidget(boxes.at(index), index % rows, index / rows);
  m_columnCount = columns;
}

QSize LanguagesListWidget::sizeHint() const { return m_layoutFitter ? m_layoutFitter->sizeHint() : QWidget::sizeHint(); }

}  // namespace spell_checker_impl

#include "views/spell_checker/impl/moc_LanguagesListWidget.cpp"
