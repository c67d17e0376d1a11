#pragma once
// A clickable label showing a log severity, three font steps larger than its surroundings; a
// click offers the other severities in a pop-up menu.
#include "logger/LogSeverity.h"
#include "widgets/mlabel/MLabel.h"

class LogSeverityLabel : public MLabel {
  Q_OBJECT

 public:
  // Shows Debug.
  explicit LogSeverityLabel(QWidget* parent = nullptr);
  ~LogSeverityLabel() override;

  LogSeverity logSeverity() const { return m_logSeverity; }
  // Emits changed() when the severity differs.
  void setLogSeverity(const LogSeverity& severity);

 signals:
  void changed();

 private:
  void showMenu();

  LogSeverity m_logSeverity = LogSeverity::Debug;
};
