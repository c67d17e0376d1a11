#include "TestSections.h"

const QString LoginTestConfig::ClassName = QStringLiteral("LoginTestConfig");
const QString GeneralTestConfig::ClassName = QStringLiteral("GeneralTestConfig");
const QString EmptyTestConfig::ClassName = QStringLiteral("EmptyTestConfig");
const QString ProxyTestConfig::ClassName = QStringLiteral("ProxyTestConfig");
