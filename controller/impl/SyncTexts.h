#pragma once
// The translated names of the synchronisation steps and outcomes, read in the display language
// at the moment of the call.
#include <QString>

namespace controller_impl {

class SyncTexts {
 public:
  static QString synchronizingUsersAndRooms();
  static QString synchronizingTextMessages();
  static QString synchronizingUserPictures();
  static QString synchronizingAttachments();
  static QString synchronizationCompletedSuccessfully();
  static QString synchronizationFailed();
};

}  // namespace controller_impl
