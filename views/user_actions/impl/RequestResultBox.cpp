#include "views/user_actions/impl/RequestResultBox.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "widgets/mbutton/MButton.h"

namespace user_actions_impl {

RequestResultBox::RequestResultBox(const QString& title, const QString& text, QWidget* parent) : QWidget(parent) {
  setWindowTitle(title);
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(dpi.dipToLogicalY(8));
  const int margin = dpi.dipToLogicalY(18);
  layout->setContentsMargins(margin, margin, margin, margin);
  m_textLabel = new QLabel(text, this);
  m_textLabel->setWordWrap(true);
  layout->addWidget(m_textLabel);
  layout->addSpacing(dpi.dipToLogicalY(10));
  m_okButton = new MButton(TrCommon::ok(), this);
  layout->addWidget(m_okButton, 0, Qt::AlignHCenter | Qt::AlignVCenter);
  layout->addStretch();
  connect(m_okButton, &MButton::clicked, this, &RequestResultBox::done);
}

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_RequestResultBox.cpp"
