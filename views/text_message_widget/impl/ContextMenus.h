#pragma once
// The pop-up menus of a message bubble: the message's menu (reactions row, link, selection and
// image entries, the message's commands) and an attachment's menu. While a menu exists its
// message or attachment is accented.
#include <QImage>
#include <QString>
#include <QUrl>

#include "widgets/mmenu/MMenu.h"

class Emoticon;
class TextMessageWidgetNeeds;
class ViewContext;

namespace text_message_widget_impl {

class ReactToTextMessageActionWidget;

class TextMessageContextMenu : public MMenu {
  Q_OBJECT

 public:
  TextMessageContextMenu(TextMessageWidgetNeeds* needs, QWidget* parent);

  void setLink(const QString& link) { m_link = link; }
  void setImage(const QImage& image) { m_image = image; }
  void setImageUrl(const QUrl& imageUrl) { m_imageUrl = imageUrl; }
  void init();
  bool isReactionAlreadySet(const Emoticon* emoticon) const;
  // What choosing the emoticon sends: the text of a reaction group it draws, else its own text.
  QString reactionTextFor(const Emoticon* emoticon) const;
  ReactToTextMessageActionWidget* reactionsRow() const { return m_reactToTextMessageActionWidget; }

  // Builds, fills and pops up the menu in the view context's pop-up host.
  static TextMessageContextMenu* popup(TextMessageWidgetNeeds* needs, QWidget* parent, const QString& link,
                                       const QUrl& imageUrl, const QImage& image);

 public slots:
  void onReactionSelected(const Emoticon* emoticon);
  void onReactionsListExpanded();

 private:
  TextMessageWidgetNeeds* m_needs;
  ViewContext* m_viewContext;
  qint64 m_textMessageId;
  QString m_link;
  QImage m_image;
  QUrl m_imageUrl;
  ReactToTextMessageActionWidget* m_reactToTextMessageActionWidget = nullptr;
};

class AttachmentContextMenu : public MMenu {
  Q_OBJECT

 public:
  AttachmentContextMenu(qint64 attachmentId, TextMessageWidgetNeeds* needs);

  static AttachmentContextMenu* popup(qint64 attachmentId, TextMessageWidgetNeeds* needs);

 public slots:
  void onTextMessageActionTriggered();

 private:
  qint64 m_attachmentId;
  TextMessageWidgetNeeds* m_needs;
};

}  // namespace text_message_widget_impl
