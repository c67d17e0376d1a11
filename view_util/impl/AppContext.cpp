/*
 * Passes requests on as signals with the profile name unchecked, so a call does nothing while no
 * receiver is connected. The main window is the parent and deletes the context.
 */
#include "view_util/AppContext.h"

#include <QMainWindow>

AppContext::AppContext(QMainWindow* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {}

AppContext::~AppContext() = default;

void AppContext::init(GlobalActions* globalActions) { m_globalActions = globalActions; }

void AppContext::setCurrentProfile(const QString& profileName) { emit setCurrentProfileRequested(profileName); }

void AppContext::login(const QString& profileName) { emit loginRequested(profileName); }

void AppContext::selfRegistration(const QString& profileName) { emit selfRegistrationRequested(profileName); }

#include "view_util/moc_AppContext.cpp"
