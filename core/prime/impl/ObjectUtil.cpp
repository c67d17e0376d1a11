/*
 * Reads and writes the properties of a QObject by name through its meta-object, reporting a failed
 * lookup as an invalid QVariant or false.
 */
#include "core/prime/ObjectUtil.h"

#include <QMetaProperty>
#include <QObject>

namespace {

// Only properties declared in the class are found. QObject::setProperty would create a dynamic
// property for an unknown name; here the caller gets an invalid QMetaProperty and stops.
QMetaProperty declaredProperty(const QObject* object, const char* name) {
  if (!object || !name)
    return QMetaProperty();
  const QMetaObject* metaObject = object->metaObject();
  const int index = metaObject->indexOfProperty(name);
  if (index < 0)
    return QMetaProperty();
  return metaObject->property(index);
}

}  // namespace

QVariant ObjectUtil::getStaticProperty(QObject* object, const char* name) {
  const QMetaProperty property = declaredProperty(object, name);
  if (!property.isValid() || !property.isReadable())
    return QVariant();
  return property.read(object);
}

bool ObjectUtil::setStaticProperty(QObject* object, const char* name, const QVariant& value) {
  const QMetaProperty property = declaredProperty(object, name);
  if (!property.isValid() || !property.isWritable())
    return false;
  return property.write(object, value);
}
