#include "views/screen_sharing_gui/impl/StartupWidget.h"

#include <QBoxLayout>

#include "look/DpiInfo.h"
#include "views/screen_sharing_gui/impl/DpiChangeNotifier.h"
#include "views/screen_sharing_gui/impl/ScreenSharingActions.h"
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"
#include "widgets/mbutton/MButton.h"

namespace screen_sharing_gui_impl {

StartupWidgetButtonStyle::StartupWidgetButtonStyle(ScreenSharingControlImpl* control, QObject* parent)
    : MButtonStyleBase(parent), m_control(control) {
  connect(control, &ScreenSharingControl::screenSharingEnabledChanged, this, &MButtonStyleBase::changed);
}

QColor StartupWidgetButtonStyle::textColor(const MButton*) const {
  return QColor(Qt::white);
}

QColor StartupWidgetButtonStyle::borderColor(const MButton* button) const {
  return textColor(button);
}

QColor StartupWidgetButtonStyle::bgColor(const MButton* button) const {
  QColor color = m_control->frameColor();
  if (button->testAttribute(Qt::WA_UnderMouse)) color = color.lighter(110);
  if (button->isDown()) color = color.lighter(110);
  return color;
}

StartupWidget::StartupWidget(ScreenSharingControlImpl* control) : QWidget(control) {
  setMouseTracking(true);
  m_style = new StartupWidgetButtonStyle(control, this);
  auto* box = new QVBoxLayout(this);
  box->setAlignment(Qt::AlignCenter);
  box->setSizeConstraint(QLayout::SetFixedSize);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(DpiInfo(this).dipToLogicalY(8));
  const ScreenCaptureFrameActions* actions = control->actions();
  for (QAction* action : {static_cast<QAction*>(actions->m_enableScreenSharingAction),
                          static_cast<QAction*>(actions->m_selectWindowToShareAction),
                          static_cast<QAction*>(actions->m_enableRemoteControlAction),
                          static_cast<QAction*>(actions->m_pictureQualityAction)}) {
    auto* button = new MButton(this);
    button->setAction(action, true);
    button->setStyle(m_style);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    box->addWidget(button);
    m_buttons.append(button);
  }
  connect(DpiChangeNotifier::instance(control), &DpiChangeNotifier::changed, this, [this, box] {
    emit m_style->changed();
    box->setSpacing(DpiInfo(this).dipToLogicalY(8));
  });
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_StartupWidget.cpp"
