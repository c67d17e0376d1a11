#pragma once
// A bench program keeps its settings, databases and logs in a temporary home: nothing of the
// user's is read or written, and every run starts from nothing.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Before the application object is made, and before anything reads a standard folder.
inline void useThrowAwayHome(const QTemporaryDir& home) {
  const QByteArray homePath = home.path().toUtf8();
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) qputenv(name, homePath);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + "/settings");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + "/settings");
  QApplication::setOrganizationName(QStringLiteral("Quelda"));
  QApplication::setApplicationName(QStringLiteral("Quelda Client Bench"));
}
