/*
 * Declares one function per text, each returning a reference to a string the function's own static
 * data keeps alive, so callers neither free nor change it.
 */
#pragma once
// The notifications' own texts in the display language.
#include <QString>

namespace notification_player_impl::texts {

const QString& newTextMessageSuffix();
// Has two place markers to fill: %1 for the person, %2 for the place.
const QString& nudgeFromIn();
const QString& playSound();
const QString& showNotification();
const QString& shakeWindow();
const QString& soundVolume();
const QString& customSound();
const QString& customSoundFilePath();
const QString& chooseSoundFileHint();
const QString& fileNotFound();
const QString& chooseSoundFileCaption();
const QString& soundFiles();
const QString& anyFiles();
const QString& notifications();
const QString& newTextMessageNotificationOptions();
const QString& nudgeNotificationOptions();
const QString& cornerAndDuration();
const QString& topLeft();
const QString& topRight();
const QString& bottomLeft();
const QString& bottomRight();
const QString& locationOnTheScreen();
const QString& notificationShowDuration();
const QString& showNotificationsEndlessly();
// Continues with a number and then seconds(); neither half makes sense alone.
const QString& showNotificationsFor();
const QString& seconds();

}  // namespace notification_player_impl::texts
