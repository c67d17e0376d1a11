#include "widgets/mconfirmation_box/MConfirmationBox.h"

#include <QTimer>

#include "core/internationalization/TrCommon.h"
#include "widgets/maction/MAction.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"

MConfirmationBox::MConfirmationBox(const QString& title, const QString& text, QWidget* parent)
    : MMenu(parent),
      m_body(new MConfirmationBoxBodyWidget(text, this)),
      m_yesAction(new MAction(TrCommon::yes(), this)),
      m_cancelAction(new MAction(TrCommon::cancel(), this)) {
  setCenterAligned(true);
  addTitle(title);
  addWidget(m_body);
  addActions({m_yesAction, m_cancelAction}, Qt::Horizontal);
  connect(m_body, &MConfirmationBoxBodyWidget::refreshRequested, this, &MConfirmationBox::refresh);
  connect(m_yesAction, &QAction::triggered, this, &MConfirmationBox::confirmed, Qt::UniqueConnection);
  m_yesAction->setDestructive(false);
  // From the event loop, so that a subclass's override and the caller's settings count.
  QTimer::singleShot(0, this, &MConfirmationBox::refresh);
}

MConfirmationBox::~MConfirmationBox() {
  // The body outlives this part of the box while the children are deleted; a hide of its check
  // box then must not reach refresh().
  disconnect(m_body, nullptr, this, nullptr);
}

void MConfirmationBox::setDestructive(bool destructive) { m_yesAction->setDestructive(destructive); }

void MConfirmationBox::setPreConfirmationEnabled(bool enabled) { m_body->setPreConfirmationEnabled(enabled); }

bool MConfirmationBox::isPreconfirmed() const { return m_body->isPreconfirmed(); }

void MConfirmationBox::refresh() { m_yesAction->setEnabled(isPreconfirmed()); }

#include "widgets/mconfirmation_box/moc_MConfirmationBox.cpp"
