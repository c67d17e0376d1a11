#include "views/admin_actions/impl/OptionsButtonBar.h"

#include <QHBoxLayout>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "widgets/mbutton/MButton.h"

namespace admin_actions_impl {

namespace {

QString applyText() {
  static const Tr tr({{Tr::German, "Übernehmen"}, {Tr::English, "Apply"}});
  return tr.text();
}

QString revertText() {
  static const Tr tr({{Tr::German, "Zurücksetzen"}, {Tr::English, "Revert"}});
  return tr.text();
}

}  // namespace

OptionsButtonBar::OptionsButtonBar(QWidget* parent)
    : QWidget(parent), m_applyButton(new MButton(applyText(), this)), m_revertButton(new MButton(revertText(), this)) {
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
