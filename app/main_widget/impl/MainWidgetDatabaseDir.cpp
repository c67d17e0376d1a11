/*
 * Answers where the database folders are rooted and whether a profile already has one that is not
 * locked.
 */
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/impl/CacheFolder.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"

QString MainWidget::cacheFolderPath() { return main_widget_impl::CacheFolder::composeCacheRootDirPath(); }

bool MainWidget::isDatabaseDirExistsAndUnlocked(Profile* profile) {
  using main_widget_impl::DatabaseFileLocker;
  using main_widget_impl::DatabaseKey;
  // An empty path means that no such folder was found.
  return !DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(DatabaseKey::fromProfile(profile)).isEmpty();
}
