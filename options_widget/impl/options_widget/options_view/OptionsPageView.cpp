/*
 * Sets the stacked pages above a row of four buttons and passes calls and clicks through. The
 * current page is known to the stack and unsaved changes to the pages, so queries ask them afresh
 * on each call. Clicks leave as signals with nothing done here, and the owner switches the buttons
 * through the setters.
 */
#include "options_widget/impl/options_widget/options_view/OptionsPageView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "options_widget/OptionsPage.h"
#include "options_widget/impl/Msg.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageStackedWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"

namespace options_widget_impl {

OptionsPageView::OptionsPageView(QWidget* parent)
    : QWidget(parent),
      m_stack(new OptionsPageStackedWidget(this)),
      m_okButton(new MButton(TrCommon::ok(), this)),
      m_cancelButton(new MButton(TrCommon::cancel(), this)),
      m_revertButton(new MButton(this)),
      m_applyButton(new MButton(TrCommon::apply(), this)) {
  m_revertButton->setText(Msg::revert());
  const QList<MButton*> buttons = {m_okButton, m_cancelButton, m_revertButton, m_applyButton};
  for (MButton* button : buttons) button->setStyle(MButtonStyleBase::global());
  // Each call places its second button right after its first, so the chain is built in the order
  // of the row.
  setTabOrder(m_okButton, m_cancelButton);
  setTabOrder(m_cancelButton, m_revertButton);
  setTabOrder(m_revertButton, m_applyButton);

  connect(m_okButton, &QAbstractButton::clicked, this, &OptionsPageView::okButtonClicked);
  connect(m_cancelButton, &QAbstractButton::clicked, this, &OptionsPageView::cancelButtonClicked);
  connect(m_revertButton, &QAbstractButton::clicked, this, &OptionsPageView::revertButtonClicked);
  connect(m_applyButton, &QAbstractButton::clicked, this, &OptionsPageView::applyButtonClicked);

  const DpiInfo dpi(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_stack);
  // Made without a parent: addLayout() below hands it to the column, which then owns it.
  auto* buttonRow = new QHBoxLayout();
  buttonRow->setContentsMargins(dpi.dipToLogicalMargins(8));
  buttonRow->setSpacing(dpi.dipToLogicalX(12));
  // The stretch takes the spare width, which pushes the buttons to the right edge.
  buttonRow->addStretch(1);
  for (MButton* button : buttons) buttonRow->addWidget(button);
  column->addLayout(buttonRow);
}

OptionsPageView::~OptionsPageView() = default;

void OptionsPageView::addOptionsPage(OptionsPage* page) { m_stack->addOptionsPage(page); }

void OptionsPageView::setCurrentOptionsPage(const QString& name) { m_stack->setCurrentOptionsPage(name); }

OptionsPage* OptionsPageView::currentOptionsPage() const { return m_stack->currentOptionsPage(); }

QList<OptionsPage*> OptionsPageView::optionsPages() const { return m_stack->optionsPages(); }

// Keeps the order of the pages; empty when nothing is unsaved. The list is a snapshot and does not
// follow later changes.
QList<OptionsPage*> OptionsPageView::optionsPagesWithUnsavedChanges() const {
  QList<OptionsPage*> pages;
  for (OptionsPage* page : optionsPages()) {
    if (page->hasUnsavedChanges()) pages.append(page);
  }
  return pages;
}

// Reaches the pages not shown too, not just the current one.
void OptionsPageView::adjustOptionsPagesControls() {
  for (OptionsPage* page : optionsPages()) page->adjustControls();
}

// With all four hidden the row counts as empty in the column, and the pages get its height.
void OptionsPageView::setButtonsVisible(bool visible) {
  for (MButton* button : {m_okButton, m_cancelButton, m_revertButton, m_applyButton}) button->setVisible(visible);
}

void OptionsPageView::setApplyAndRevertButtonsEnabled(bool enabled) {
  m_revertButton->setEnabled(enabled);
  m_applyButton->setEnabled(enabled);
}

// The same whether the buttons are shown or hidden, so toggling them does not change the size
// asked for.
QSize OptionsPageView::sizeHint() const { return m_stack->sizeHint(); }

}  // namespace options_widget_impl

#include "options_widget/impl/options_widget/options_view/moc_OptionsPageView.cpp"
