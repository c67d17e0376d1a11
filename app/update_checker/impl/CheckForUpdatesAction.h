#pragma once
#include "widgets/maction/MAction.h"

class AppContext;

namespace update_checker_impl {

// "Check for Updates" of the Help menu; hidden outside the web build.
class CheckForUpdatesAction : public MAction {
  Q_OBJECT

 public:
  CheckForUpdatesAction(AppContext* ctx, bool isWebBuild, QObject* parent);
  ~CheckForUpdatesAction() override;

  AppContext* appContext() const { return m_ctx; }

 private:
  AppContext* m_ctx;
};

}  // namespace update_checker_impl
