#pragma once
#include <QString>

namespace error_report_impl {

// In English, German, French, Russian and Chinese; English elsewhere.
struct Msg {
  static QString fatalError();
  static QString saveAs();
  static QString copyToClipboard();
  static QString saveErrorReport();
  static QString textFiles();
  static QString headerHeading();
  static QString headerNote();
  // What the "Logs" section says when the logger stayed busy (held by the failed thread).
  static QString logTailNotAvailable();
};

}  // namespace error_report_impl
