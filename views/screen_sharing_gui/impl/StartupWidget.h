#pragma once
// The panel in the middle of the frame while nothing is shared: four large buttons for the first
// actions of the control, in the frame's colour.
#include <QWidget>

#include "widgets/mbutton/MButtonStyleBase.h"

class MButton;

namespace screen_sharing_gui_impl {

class ScreenSharingControlImpl;

class StartupWidgetButtonStyle : public MButtonStyleBase {
  Q_OBJECT

 public:
  StartupWidgetButtonStyle(ScreenSharingControlImpl* control, QObject* parent);

  QColor textColor(const MButton* button) const override;
  QColor borderColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;

 private:
  ScreenSharingControlImpl* m_control;
};

class StartupWidget : public QWidget {
  Q_OBJECT

 public:
  explicit StartupWidget(ScreenSharingControlImpl* control);

  const QList<MButton*>& buttons() const { return m_buttons; }

 private:
  StartupWidgetButtonStyle* m_style;
  QList<MButton*> m_buttons;
};

}  // namespace screen_sharing_gui_impl
