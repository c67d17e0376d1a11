#pragma once

class ServerProperty;
class ServerPropertyType;

// One stored value per kind of server setting.
class ServerPropertyDao {
 public:
  virtual ~ServerPropertyDao() {}

  virtual void insertOrReplaceServerProperty(const ServerProperty& property) = 0;
  virtual ServerProperty findServerPropertyByServerPropertyType(const ServerPropertyType& type) = 0;
};
