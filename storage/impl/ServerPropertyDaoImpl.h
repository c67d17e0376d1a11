#pragma once
// The table SERVER_PROPERTY: one stored value per kind of server setting.
#include "storage/ServerPropertyDao.h"

class SQLiteStatementWrapper;

namespace storage_impl {

class DaoImplNeeds;

class ServerPropertyDaoImpl : public ServerPropertyDao {
 public:
  // Creates the table when missing; throws.
  explicit ServerPropertyDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~ServerPropertyDaoImpl() override;

  // Secrets are not written to the local file: directory-server and SMTP passwords, certificate
  // private keys and their passwords, and web API token hashes are stored blank. The
  // administration windows ask the server for them afresh.
  void insertOrReplaceServerProperty(const ServerProperty& property) override;
  ServerProperty findServerPropertyByServerPropertyType(const ServerPropertyType& type) override;

  // The property as it is stored: its secret fields blanked, everything else unchanged.
  static ServerProperty withoutSecrets(const ServerProperty& property);

 private:
  static ServerProperty fromRow(SQLiteStatementWrapper* row);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
