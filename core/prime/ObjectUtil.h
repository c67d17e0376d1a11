#pragma once
// Access to the properties declared in an object's meta-object (dynamic properties are ignored).
#include <QVariant>

class QObject;

class ObjectUtil {
 public:
  ObjectUtil() = delete;

  // Invalid QVariant when there is no such readable property.
  static QVariant getStaticProperty(QObject* object, const char* name);
  // False when there is no such writable property or the write is refused.
  static bool setStaticProperty(QObject* object, const char* name, const QVariant& value);
};
