#include "views/admin_actions/impl/OptionsButtonBar.h"

#include <QHBoxLayout>

#include "look/DpiInfo.h"
#include "views/admin_actions/impl/AdminTexts.h"
#include "widgets/mbutton/MButton.h"

namespace admin_actions_impl {

OptionsButtonBar::OptionsButtonBar(QWidget* parent)
    : QWidget(parent),
      m_applyButton(new MButton(Msg::apply(), this)),
      m_revertButton(new MButton(Msg::revert(), this)) {
  connect(m_applyButton, &MButton::clicked, this, &OptionsButtonBar::applyRequired);
  connect(m_revertButton, &MButton::clicked, this, &OptionsButtonBar::revertRequired);
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(DpiInfo(this).dipToLogicalX(16));
  layout->addStretch();
  layout->addWidget(m_applyButton);
  layout->addWidget(m_revertButton);
  layout->addStretch();
  setEnabled(false);
}

}  // namespace admin_actions_impl

#include "views/admin_actions/impl/moc_OptionsButtonBar.cpp"
