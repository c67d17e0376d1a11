#pragma once
// The dialogs, forms and banner that some attachment actions open.
#include <QFileDialog>
#include <QPointer>
#include <QWidget>

#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

class MTextField;
class ViewContext;

namespace attachment_actions_impl {

// Picks where to save the attachment; on acceptance the download is redone into that file by the
// downloader, and its folder becomes the profile's downloads folder. Deletes itself when closed.
class SaveAttachmentFileAsDialog : public QFileDialog {
 public:
  SaveAttachmentFileAsDialog(qint64 attachmentId, ViewContext* ctx);

  void onAccepted();
  // The configured downloads folder while it is usable, else the system's.
  static QString startFolder(ViewContext* ctx);
  // Downloads the attachment anew into the chosen file, whose folder becomes the downloads folder.
  static void saveInto(qint64 attachmentId, ViewContext* ctx, const QString& chosenFilePathName);

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
};

// The form that renames an attachment on the server; one per attachment and profile.
class RenameAttachmentWidget : public QWidget {
 public:
  static void popup(qint64 attachmentId, ViewContext* ctx);
  static QString titleText();

  RenameAttachmentWidget(qint64 attachmentId, ViewContext* ctx);

  MTextField* fileNameField() const { return m_fileNameField; }
  MButton* renameButton() const { return m_renameButton; }
  void adjust();
  void onOkButtonClicked();

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
  MTextField* m_fileNameField;
  MButton* m_renameButton;
};

// Shown while the user picks the message to move the attachment into: the first text message
// clicked is the target.
class MoveAttachmentBannerWidget : public QWidget {
 public:
  MoveAttachmentBannerWidget(qint64 attachmentId, ViewContext* ctx);

  void onTextMessageClicked(qint64 textMessageId);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
};

class DialogLabel : public MLabel {
 public:
  explicit DialogLabel(QWidget* parent);
};

class DialogTitleLabel : public DialogLabel {
 public:
  explicit DialogTitleLabel(QWidget* parent);
  void updateTextColor();
};

// Copies the whole text of its label, not the elided text on screen.
class DialogCopyButton : public MButton {
 public:
  DialogCopyButton(MLabel* srcLabel, QWidget* parent);
  void copySrcTextToClipboard();

 private:
  QPointer<MLabel> m_srcLabel;
};

// File name, size and SHA-1 of an attachment as they were when it was opened, each with a copy
// button; one per attachment and profile.
class AttachmentInfoDialog : public QWidget {
 public:
  static void popup(qint64 attachmentId, ViewContext* ctx);

  AttachmentInfoDialog(qint64 attachmentId, ViewContext* ctx);

  void relayout();
  void refresh();

  DialogLabel* fileNameValue() const { return m_fileNameValue; }
  DialogLabel* fileSizeValue() const { return m_fileSizeValue; }
  DialogLabel* checksumValue() const { return m_checksumValue; }
  DialogCopyButton* fileNameCopyButton() const { return m_fileNameCopyButton; }
  DialogCopyButton* checksumCopyButton() const { return m_checksumCopyButton; }
  DialogTitleLabel* fileNameTitle() const { return m_fileNameTitle; }

 private:
  qint64 m_attachmentId;
  ViewContext* m_ctx;
  DialogTitleLabel* m_fileNameTitle;
  DialogLabel* m_fileNameValue;
  DialogCopyButton* m_fileNameCopyButton;
  DialogTitleLabel* m_fileSizeTitle;
  DialogLabel* m_fileSizeValue;
  DialogCopyButton* m_fileSizeCopyButton;
  DialogTitleLabel* m_checksumTitle;
  DialogLabel* m_checksumValue;
  DialogCopyButton* m_checksumCopyButton;
};

}  // namespace attachment_actions_impl
