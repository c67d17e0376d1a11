#pragma once
// The administrator badge beside a user's picture, shown while the user is an administrator.
#include "view_util/AbstractIndicatorWidget.h"

class Engine;
class EngineEvent;
class ViewContext;

class AdminRoleIndicatorWidget : public AbstractIndicatorWidget {
  Q_OBJECT

 public:
  AdminRoleIndicatorWidget(qint64 userId, ViewContext* viewContext, QWidget* parent = nullptr);

  qint64 userId() const { return m_userId; }
  void onEngineEvent(const EngineEvent& event);

 protected:
  QImage drawImage() override;

 private:
  qint64 m_userId;
  Engine* m_engine;
};
