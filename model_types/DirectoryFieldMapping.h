#pragma once
// Which attribute of the directory server fills which field of a user's profile when users are
// synchronised from the directory. An empty attribute name maps the field to nothing.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "model_types/UserPropertyKey.h"

class DirectoryFieldMapping {
 public:
  // Every key of userPropertyKeys(), each with an empty attribute name.
  DirectoryFieldMapping();

  // The fields a directory can fill, in the order an editor lays them out.
  static const QList<UserPropertyKey>& userPropertyKeys();

  // Sets the attribute name of the key, replacing an earlier one.
  void insert(const UserPropertyKey& key, const QString& attributeName);
  // The attribute name of the key; empty when the key is absent.
  QString value(const UserPropertyKey& key) const;
  // Sorted by the key's number.
  const QMap<UserPropertyKey, QString>& attributeNames() const { return m_attributeNames; }

  // The usual attributes of an LDAP or Active Directory schema. Built anew at each call.
  static DirectoryFieldMapping defaultValue();

  // Pairs of Int16 key number and String attribute name, in ascending key order.
  QByteArray toByteArray() const;
  // Keys the bytes do not mention keep an empty name. Unreadable bytes are logged and give the
  // default-constructed mapping.
  static DirectoryFieldMapping fromByteArray(const QByteArray& bytes);

  // "key=attribute" items in ascending key order.
  QString toString() const;

  bool operator==(const DirectoryFieldMapping& other) const { return m_attributeNames == other.m_attributeNames; }
  bool operator!=(const DirectoryFieldMapping& other) const { return !(*this == other); }

 private:
  QMap<UserPropertyKey, QString> m_attributeNames;
};
