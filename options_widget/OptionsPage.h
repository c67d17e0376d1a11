#pragma once
// The base of every page of the options window: a widget full of controls, with a title and an
// icon for the page list, a unique name (its class name), and four hooks the window calls to fill
// the controls from the settings (load), write them back (save), put them to their defaults
// (reset) and enable dependent controls (adjustControls). The page tracks edits of the controls
// handed to watchForChange: the first edit after a load or save raises its unsaved-changes flag.
// It never saves by itself; its auto-save policy tells the window when to.
//
// The window's calling order: for each page in order onBeforeLoad(), load(), onAfterLoad(); then
// adjustControls() of each page; saving: save(), onAfterSave() of each page with unsaved changes.
// reset() is called only by the page's own "Default" link.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "look/SvgIcon.h"

class MLabel;
class OptionsWidget;
class Profile;
class UiControlChangeWatcher;

class OptionsPage : public QWidget {
  Q_OBJECT

 public:
  enum AutoSavePolicy : qint32 {
    // The window's default, which saves at once.
    DefaultPolicy = 0,
    AutoSave = 1,
    // Changes wait for Apply or Ok.
    SaveOnApply = 2,
  };

  // Pages pass the window that will show them and a null parent; the window takes them over.
  OptionsPage(OptionsWidget* optionsWidget, QWidget* parent);
  ~OptionsPage() override;

 public slots:
  virtual void adjustControls();

 public:
  virtual void load();
  virtual void save();
  // The defaults into the controls, without saving: the edits go through the change tracking.
  virtual void reset();

  // The window's profile; null once that profile has been deleted.
  Profile* profile() const;
  OptionsWidget* optionsWidget() const;

  void watchForChange(QWidget* control);
  void watchForChange(const QList<QWidget*>& controls);

  AutoSavePolicy autoSavePolicy() const { return m_autoSavePolicy; }
  void setAutoSavePolicy(AutoSavePolicy policy);

  bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
  // Announces only a change of the flag.
  void setHasUnsavedChanges(bool hasUnsavedChanges);
  bool isLoadingInProgress() const { return m_isLoadingInProgress; }
  void onBeforeLoad();
  void onAfterLoad();
  void onAfterSave();

  const SvgIcon& icon() const { return m_icon; }
  void setIcon(const SvgIcon& icon);
  // Must be set before the page is added to the window.
  const QString& title() const { return m_title; }
  void setTitle(const QString& title);
  // The class name of the page's meta-object, namespace included.
  const QString& name() const;

  // Shows or removes the "Default" link at the page's top right.
  void setResetEnabled(bool enabled);
  MLabel* resetLink() const;

 signals:
  // On both edges: the page became dirty, or clean again.
  void hasUnsavedChangesToggled();

 protected slots:
  // What an edit of a watched control does; pages connect controls the watcher does not know.
  void onOptionChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void updateContentsMargins();
  void placeResetLink();

  AutoSavePolicy m_autoSavePolicy = DefaultPolicy;
  bool m_hasUnsavedChanges = false;
  bool m_isLoadingInProgress = false;
  SvgIcon m_icon;
  QString m_title;
  mutable QString m_name;
  UiControlChangeWatcher* m_changeWatcher;
  QPointer<MLabel> m_resetLink;
  QPointer<OptionsWidget> m_optionsWidget;
};
