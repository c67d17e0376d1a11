#pragma once
#include <QPointer>

#include "app/main_widget/MainWidget.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"

class ConfigUpdatedEvent;
class DataLayerException;
class Engine;
class GreenTimer;
class ProfileUpdatedEvent;
class RequestWatcher;
class StorageCache;
class UiSchemeType;
class UiSchemeWidget;

namespace main_widget_impl {

class DamagedCacheNotice;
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
  // Until the first picture of the rooms' layout is on the screen (and a turn after it).
  bool isBeingBuilt() const { return m_isBeingBuilt; }
  // Damage met while this widget is still being built, on the file it opened as it was: asks for
  // the tab to be built again, once. False for any other failure, which is the caller's to report.
  bool takeDamage(const DataLayerException& exception);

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
  void build(Profile* profile, Network* network, AppContext* appContext);
  void createViewContext(Profile* profile, Network* network, AppContext* appContext);
  void discardHalfBuilt();
  void ensureSuitableUiSchemeWidget();
  void endBuildingAfterTheFirstPicture();
  void endBuilding();
  Engine* createEngine(Profile* profile, qint64 myUserId);
  UiSchemeType suitableUiSchemeType() const;
  void relayout();

  QString m_databaseFilePathName;
  DatabaseFileLocker* m_databaseFileLocker = nullptr;
  StorageCache* m_storage = nullptr;
  ViewContext* m_viewContext = nullptr;
  FullDiskRecovery* m_fullDiskRecovery = nullptr;
  QPointer<DamagedCacheNotice> m_damagedCacheNotice;
  QPointer<QWidget> m_bannerWidget;
  QPointer<UiSchemeWidget> m_uiSchemeWidget;
  GreenTimer* m_uiSchemeTimer = nullptr;
  bool m_isDeleteDataBaseDirOnDestroy = false;
  // False when no folder could be locked: the storage is in memory, and the path only names where
  // the file would lie.
  bool m_hasDatabaseFolder = false;
  // From the start of the building until the first picture of the rooms' layout is on the screen.
  bool m_isBeingBuilt = true;
  bool m_isOnTheFileUsedBefore = false;
  bool m_isRebuildRequested = false;
};

}  // namespace main_widget_impl
