#pragma once
// A profile's tab once the profile can work: it builds and owns the profile's whole object graph
// (database lock, storage, engine, model, controller, the view context every view receives) on
// the network it is given, and lays out the profile's rooms. Also where the local databases of
// profiles lie and whether a profile has one that it can open at once.
#include <QString>
#include <QWidget>

class AppContext;
class DataLayerException;
class Network;
class Profile;
class ViewContext;

class MainWidget : public QWidget {
  Q_OBJECT

 public:
  // The network goes over to the main widget's view context.
  static MainWidget* createImpl(Profile* profile, Network* network, AppContext* appContext, QWidget* parent);
  static bool isMainWidget(QWidget* widget);

  // The folder holding the database folders of every profile.
  static QString cacheFolderPath();
  // True when a database folder of the profile's identity exists and no live client holds its
  // lock: the profile can get its main widget without logging in first.
  static bool isDatabaseDirExistsAndUnlocked(Profile* profile);

  // Damage of the local database met by an event of a main widget or of one of its parts while its
  // window is still being built (its rooms' layout, the first picture of it, the history a room
  // shows first): the widget stops telling of it and asks its owner to build the profile's tab
  // again, whose opening sets the file aside as a start does. True when the failure was taken so;
  // the caller reports every other one.
  static bool takeDamageWhileBuilding(QObject* receiver, const DataLayerException& exception);

  virtual ViewContext* viewContext() const = 0;
  // The menu bar of this profile's tab; null while the client has no menus.
  virtual QWidget* createMenuBar(QWidget* parent) = 0;
  // Set before deleting the widget: its database folder goes with it.
  virtual void setDeleteDataBaseDirOnDestroy(bool isDelete) = 0;
  // Drops the entities the storage cache holds in memory.
  virtual void clearStorageCache() = 0;

 signals:
  // The owner deletes this widget and builds the profile's tab again.
  void recreateRequested(MainWidget* mainWidget);
  void setAsCurrentWidgetInCentralTabWidgetRequested(MainWidget* mainWidget);
  // The building met damage of the local database: the owner deletes this widget on a later turn
  // and builds the profile's tab again over a new file.
  void damagedWhileBuilding(MainWidget* mainWidget);

 protected:
  using QWidget::QWidget;
};
