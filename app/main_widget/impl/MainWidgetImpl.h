#pragma once
#include <QPointer>

#include "app/main_widget/MainWidget.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"

class ConfigUpdatedEvent;
class Engine;
class GreenTimer;
class ProfileUpdatedEvent;
class RequestWatcher;
class StorageCache;
class UiSchemeType;
class UiSchemeWidget;

namespace main_widget_impl {

class DatabaseFileLocker;
class FullDiskRecovery;

class MainWidgetImpl : public MainWidget {
  Q_OBJECT

 public:
  MainWidgetImpl(Profile* profile, Network* network, AppContext* appContext, QWidget* parent);
  ~MainWidgetImpl() override;

  ViewContext* viewContext() const override { return m_viewContext; }
  QWidget* createMenuBar(QWidget* parent) override;
  void setDeleteDataBaseDirOnDestroy(bool isDelete) override { m_isDeleteDataBaseDirOnDestroy = isDelete; }
  void clearStorageCache() override;

  const QString& databaseFilePathName() const { return m_databaseFilePathName; }
  QWidget* bannerWidget() const { return m_bannerWidget; }
  GreenTimer* uiSchemeTimer() const { return m_uiSchemeTimer; }
  UiSchemeWidget* uiSchemeWidget() const { return m_uiSchemeWidget; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void onConfigUpdated(const ConfigUpdatedEvent& event);
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onProfileActiveChanged();
  void ensureUiSchemeWidget();
  void onRequestWatcherCreated(RequestWatcher* watcher);
  void onShowLoginDialogRequested();
  void onApplicationStateChanged(Qt::ApplicationState state);
  void setBannerWidget(QWidget* bannerWidget);
  void onProfileDeleted();

 private:
  Engine* createEngine(Profile* profile, qint64 myUserId);
  UiSchemeType suitableUiSchemeType() const;
  void relayout();

  QString m_databaseFilePathName;
  DatabaseFileLocker* m_databaseFileLocker = nullptr;
  StorageCache* m_storage = nullptr;
  ViewContext* m_viewContext = nullptr;
  FullDiskRecovery* m_fullDiskRecovery = nullptr;
  QPointer<QWidget> m_bannerWidget;
  QPointer<UiSchemeWidget> m_uiSchemeWidget;
  GreenTimer* m_uiSchemeTimer = nullptr;
  bool m_isDeleteDataBaseDirOnDestroy = false;
};

}  // namespace main_widget_impl
