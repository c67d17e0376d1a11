/*
 * Stacks the message and the caller's widgets between two stretches, with the button row below,
 * and paints the window behind them. The constructor creates the text browser and the layouts
 * first, because setWidgets() and setButtons(), which it then calls for the initial state, work on
 * them. Both setters delete what they held before they take the new list, so a widget that is
 * already in the box must not be passed in again.
 */
#include "widgets/mmessage_box/MMessageBox.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <utility>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mmessage_box/impl/MessageTextBrowser.h"

MMessageBox::MMessageBox(QWidget* parent)
    : QWidget(parent),
      m_textBrowser(new mmessage_box_impl::MessageTextBrowser(this)),
      m_mainLayout(new QVBoxLayout(this)),
      m_widgetsLayout(new QVBoxLayout) {
  setAttribute(Qt::WA_DeleteOnClose);
  const int margin = DpiInfo(this).dipToLogicalX(10);
  m_mainLayout->setContentsMargins(margin, margin, margin, margin);
  m_mainLayout->addStretch();
  m_mainLayout->addWidget(m_textBrowser);
  m_mainLayout->addLayout(m_widgetsLayout);
  m_mainLayout->addStretch();
  // Brings the still empty widget layout to zero margins; later calls keep the top margin they
  // find, so it stays zero.
  setWidgets({});

  // The same word in every language.
  auto* okButton = new MButton(QStringLiteral("Ok"), this);
  okButton->setStyle(MButtonStyleBase::global());
  // Closing also deletes the box, through WA_DeleteOnClose above.
  connect(okButton, &QAbstractButton::clicked, this, &QWidget::close);
  setButtons({okButton});
}

MMessageBox::~MMessageBox() = default;

// The link colour is written into the style sheet here, so it is the palette's colour at the time
// of the call.
void MMessageBox::setHtml(const QString& html) {
  const QString linkColor = MPalette::instance(this)->link().name(QColor::HexArgb);
  m_textBrowser->setHtml(QStringLiteral("<html><head><style>* {font-size: 1.2em;}a {color: ") + linkColor +
                         QStringLiteral(";}</style></head><body>") + html + QStringLiteral("</body></html>"));
}

void MMessageBox::setWidgets(const QList<QWidget*>& widgets) {
  // A widget deleted elsewhere reads as null through its guard, and deleting null does nothing.
  for (const QPointer<QWidget>& widget : std::as_const(m_widgets)) delete widget.data();
  m_widgets.clear();
  if (widgets.isEmpty()) {
    m_widgetsLayout->setContentsMargins(0, 0, 0, 0);
    return;
  }
  const DpiInfo dpiInfo(this);
  const int horizontal = dpiInfo.dipToLogicalX(10);
  m_widgetsLayout->setContentsMargins(horizontal, m_widgetsLayout->contentsMargins().top(), horizontal,
                                      dpiInfo.dipToLogicalY(10));
  for (QWidget* widget : widgets) {
    widget->setParent(this);
    m_widgets.append(widget);
    m_widgetsLayout->addWidget(widget);
  }
}

void MMessageBox::setButtons(const QList<QPushButton*>& buttons) {
  for (const QPointer<QPushButton>& button : std::as_const(m_buttons)) delete button.data();
  m_buttons.clear();
  // A layout does not own its widgets, so the buttons are deleted separately above. On the first
  // call the pointer is null.
  delete m_buttonsLayout;
  m_buttonsLayout = new QHBoxLayout;
  m_buttonsLayout->setContentsMargins(0, 0, 0, 0);
  m_buttonsLayout->setSpacing(DpiInfo(this).dipToLogicalY(12));
  m_buttonsLayout->addStretch();
  for (QPushButton* button : buttons) {
    button->setParent(this);
    m_buttons.append(button);
    m_buttonsLayout->addWidget(button);
  }
  // Together with the stretch before the first button this centres the row.
  m_buttonsLayout->addStretch();
  m_mainLayout->addLayout(m_buttonsLayout);
}

void MMessageBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().brush(QPalette::Base));
}
