#pragma once
// The unread count over all profiles on the application's icon.
#include <QPointer>

#include "widgets/app_icon_badge/AppIconBadge.h"

class MainWidgetsSummaryInfo;

class ClientApplicationIconBadge : public AppIconBadge {
  Q_OBJECT

 public:
  ClientApplicationIconBadge(MainWidgetsSummaryInfo* summaryInfo, QWidget* widget, QObject* parent);

 public slots:
  void onSummaryInfoUpdated();

 private:
  QPointer<MainWidgetsSummaryInfo> m_summaryInfo;
};
