#include "logger/widgets/LogSeverityLabel.h"

#include <QAction>
#include <QActionGroup>

#include "logger/widgets/impl/Msg.h"
#include "look/FontUtil.h"
#include "widgets/mmenu/MMenu.h"

namespace Msg = logger_widgets_impl::Msg;

LogSeverityLabel::LogSeverityLabel(QWidget* parent) : MLabel(parent) {
  setText(Msg::log_severity_helper(m_logSeverity));
  setClickable(true);
  FontUtil::stepFontSize(3, this);
  connect(this, &MLabel::clicked, this, &LogSeverityLabel::showMenu);
}

LogSeverityLabel::~LogSeverityLabel() = default;

void LogSeverityLabel::setLogSeverity(const LogSeverity& severity) {
  if (severity == m_logSeverity) return;
  m_logSeverity = severity;
  setText(Msg::log_severity_helper(m_logSeverity));
  emit changed();
}

void LogSeverityLabel::showMenu() {
  // One menu per click: it deletes itself once an entry is chosen or its overlay is dismissed.
  auto* menu = new MMenu(this);
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  for (const LogSeverity& severity : LogSeverity::all()) {
    auto* action = new QAction(Msg::log_severity_helper(severity), group);
    action->setCheckable(true);
    action->setData(severity.toInt());
    action->setChecked(severity == m_logSeverity);
    menu->addAction(action);
  }
  connect(group, &QActionGroup::triggered, this,
          [this](QAction* action) { setLogSeverity(LogSeverity::fromInt(action->data().toInt())); });
  menu->popup();
}

#include "logger/widgets/moc_LogSeverityLabel.cpp"
