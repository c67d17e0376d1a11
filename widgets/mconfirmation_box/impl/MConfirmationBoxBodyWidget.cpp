/*
 * Puts the question above a check box that starts hidden, and sends every change of the
 * pre-confirmation through one signal. Ticks arrive from toggled(), showing and hiding through the
 * event filter. The receiver then asks isPreconfirmed() for the new answer, as the signal carries
 * none.
 */
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mconfirmation_box/impl/MConfirmationBoxTexts.h"

MConfirmationBoxBodyWidget::MConfirmationBoxBodyWidget(const QString& text, QWidget* parent) : QWidget(parent) {
  m_label = new QLabel(text, this);
  m_label->setWordWrap(true);
  m_checkBox = new MCheckBox(mconfirmation_box_impl::iKnowWhatIAmDoing(), this);
  m_checkBox->hide();
  // toggled() says nothing about visibility, hence the filter.
  m_checkBox->installEventFilter(this);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(DpiInfo(this).dipToLogicalMargins(8));
  box->addWidget(m_label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
  box->addWidget(m_checkBox);
  connect(MPalette::instance(this), &MPalette::changed, this, &MConfirmationBoxBodyWidget::applyPalette);
  connect(m_checkBox, &MCheckBox::toggled, this, &MConfirmationBoxBodyWidget::refreshRequested);
  // The connection covers later palette changes only; the first colour is set here.
  applyPalette();
}

MConfirmationBoxBodyWidget::~MConfirmationBoxBodyWidget() = default;

void MConfirmationBoxBodyWidget::setPreConfirmationEnabled(bool enabled) { m_checkBox->setVisible(enabled); }

// isVisible() also needs the parents to be shown. Before the box is on screen the answer is
// therefore true even with the check box enabled, and the Show event then brings the refresh that
// makes it false.
bool MConfirmationBoxBodyWidget::isPreconfirmed() const { return m_checkBox->isChecked() || !m_checkBox->isVisible(); }

bool MConfirmationBoxBodyWidget::eventFilter(QObject* watched, QEvent* event) {
  // Shown or hidden, the check box changes the answer as a tick does.
  if (watched == m_checkBox && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
    emit refreshRequested();
  }
  return QWidget::eventFilter(watched, event);
}

QSize MConfirmationBoxBodyWidget::sizeHint() const { return minimumSizeHint(); }

void MConfirmationBoxBodyWidget::applyPalette() {
  // Starts from the label's own palette so that the other colour roles stay as they are.
  QPalette palette = m_label->palette();
  palette.setColor(QPalette::All, QPalette::WindowText, MPalette::instance(this)->text(0));
  m_label->setPalette(palette);
}

#include "widgets/mconfirmation_box/moc_MConfirmationBoxBodyWidget.cpp"
