#pragma once
// The translated texts of the attachment actions and their dialogs.
#include <QString>

namespace attachment_actions_impl::texts {

QString pauseUpload();
QString resumeUpload();
QString pauseDownload();
QString resumeDownload();
QString cancelDownload();
QString saveFileAs();         // "Save File As" (the action adds "...")
QString saveFileAsTitle();    // "Save File as" (the dialog adds "…")
QString showInFolder();
QString copyImage();
QString copyLink();
QString attachmentInfo();
QString renameAttachment();
QString moveAttachment();
QString deleteAttachment();
QString fileName();
QString rename();
QString deleteConfirmationTitle();
QString deleteConfirmationText();
QString fileNameTitle();
QString fileSizeTitle();
QString checksumTitle();

}  // namespace attachment_actions_impl::texts
