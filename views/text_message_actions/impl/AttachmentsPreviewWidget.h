#pragma once
// The window "Files to attach" in front of attaching a clipboard image, clipboard text, clipboard
// files or a snip to an existing message: the user removes entries or drops more files, then sends
// or cancels. One per profile; images and texts become files of their own in the temporary
// attachments folder, which go again unless the user sends them. A picture is read and written
// aside, its tile coming when that is done; one that cannot be attached is told in words. A send
// made meanwhile waits for the tiles.
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <variant>

#include "core/misc/MimeUtil.h"
#include "look/ImageUtil.h"
#include "views/text_message_actions/impl/TextMessageActionContext.h"

class AttachmentPreviewListWidget;
class ErrorBanner;
class MButton;

namespace text_message_actions_impl {

// Exactly one of an image (a snip, or one this program put on the clipboard), a picture as another
// program offers it, a text or a list of local file paths.
class AttachmentSource {
 public:
  explicit AttachmentSource(const QImage& image) : m_source(image) {}
  explicit AttachmentSource(const MimeUtil::OfferedPicture& picture) : m_source(picture) {}
  explicit AttachmentSource(const QString& text) : m_source(text) {}
  explicit AttachmentSource(const QList<QString>& paths) : m_source(paths) {}

  const QImage* image() const { return std::get_if<QImage>(&m_source); }
  const MimeUtil::OfferedPicture* offeredPicture() const { return std::get_if<MimeUtil::OfferedPicture>(&m_source); }
  const QString* text() const { return std::get_if<QString>(&m_source); }
  const QList<QString>* paths() const { return std::get_if<QList<QString>>(&m_source); }

 private:
  std::variant<QImage, MimeUtil::OfferedPicture, QString, QList<QString>> m_source;
};

class AttachmentsPreviewWidget : public QWidget {
 public:
  // While a preview of the profile is open, that one comes to the front and the source is dropped.
  static void popup(const TextMessageActionContext& context, const AttachmentSource& source);

  AttachmentsPreviewWidget(const TextMessageActionContext& context, QWidget* parent);
  // Files this preview made and nobody sent are removed.
  ~AttachmentsPreviewWidget() override;

  void addImage(const QImage& image);
  // Read through SafePicture, as any picture from outside.
  void addOfferedPicture(const MimeUtil::OfferedPicture& picture);
  void addText(const QString& text);
  void addFiles(const QList<QString>& paths);

  AttachmentPreviewListWidget* listWidget() const { return m_listWidget; }
  // Says why a picture is not attached; hidden until one is refused.
  ErrorBanner* pictureProblemBanner() const { return m_pictureProblemBanner; }
  MButton* sendButton() const { return m_sendButton; }
  MButton* cancelButton() const { return m_cancelButton; }

  QSize minimumSizeHint() const override;

 private:
  void onChanged();
  void onSendButtonClicked();
  void send();
  void showPictureProblem(ImageUtil::PictureProblem problem, const QSize& declaredSize);

  TextMessageActionContext m_context;
  AttachmentPreviewListWidget* m_listWidget;
  ErrorBanner* m_pictureProblemBanner;
  MButton* m_sendButton;
  MButton* m_cancelButton;
  bool m_isSent = false;
  bool m_isSendWaitingForPictures = false;
  // Told while the send waited: the window stays to say it.
  bool m_isPictureRefusedWhileSendWaited = false;
};

}  // namespace text_message_actions_impl
