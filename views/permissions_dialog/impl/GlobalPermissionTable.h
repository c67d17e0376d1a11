#pragma once
// The "Global" tab: the seven global rights as rows, the level common to all users as the first
// column and, for one user, that user's personal level as the second. The switches always show the
// local data; an edit sends the whole column to the server and shows the stored state again until
// the server's change arrives. Only an active administrator may edit.
#include <QWidget>

#include "views/permissions_dialog/impl/PermissionTableColumnHeader.h"

class GlobalPermissionKey;
class QGridLayout;
class ViewContext;

namespace permissions_dialog_impl {

class GlobalPermissionLevel;

class GlobalScopeHeaderCommonToAll : public PermissionTableColumnHeader {
 public:
  explicit GlobalScopeHeaderCommonToAll(QWidget* parent);
};

class GlobalScopeHeaderIndividual : public PermissionTableColumnHeader {
 public:
  GlobalScopeHeaderIndividual(qint64 userId, ViewContext* viewContext, QWidget* parent);
  QString createHeaderName() const;

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
};

class GlobalPermissionTable : public QWidget {
 public:
  GlobalPermissionTable(ViewContext* viewContext, QWidget* parent);
  // -1: only the column common to all users.
  GlobalPermissionTable(qint64 userId, ViewContext* viewContext, QWidget* parent);

  void setReadOnly(bool readOnly);

  GlobalPermissionLevel* commonToAllLevel() const { return m_commonToAllLevel; }
  // Null without a user.
  GlobalPermissionLevel* individualLevel() const { return m_individualLevel; }
  QGridLayout* grid() const { return m_grid; }

 private:
  void loadControls();
  void addPermission(const GlobalPermissionKey& key);
  void onCommonToAllInGlobalScopeLevelEdited();
  void onIndividualInGlobalScopeLevelEdited();

  qint64 m_userId;
  ViewContext* m_viewContext;
  GlobalPermissionLevel* m_commonToAllLevel;
  GlobalPermissionLevel* m_individualLevel = nullptr;
  QGridLayout* m_grid = nullptr;
};

}  // namespace permissions_dialog_impl
