#pragma once
// The small commands of one message's context menu: copying its text, the selection, a link or an
// image, opening a link, saving an image, selecting the whole text and marking its unread
// comments read. The menu makes them each time it opens and owns them.
#include <QImage>
#include <QString>
#include <QUrl>

#include "widgets/maction/MAction.h"

class ModelEvent;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class CopyImageAction : public MAction {
 public:
  CopyImageAction(const QImage& image, QObject* parent);

 private:
  void onTriggered();
  QImage m_image;
};

class SaveImageAction : public MAction {
 public:
  SaveImageAction(const QImage& image, QObject* parent);

  // The file a chosen name becomes and its format: a name ending in .png or .jpg/.jpe/.jpeg (any
  // case) keeps it; any other name gets the chosen filter's extension appended.
  struct Target {
    QString fileName;
    QByteArray format;
  };
  static Target targetFor(const QString& chosenFileName, const QString& selectedMimeTypeFilter);
  // Writes the image under the chosen name; false (logged) when the file cannot be written.
  static bool save(const QImage& image, const QString& chosenFileName, const QString& selectedMimeTypeFilter);

 private:
  void onTriggered();
  QImage m_image;
};

class CopyImageAddressAction : public MAction {
 public:
  CopyImageAddressAction(const QUrl& url, QObject* parent);

 private:
  void onTriggered();
  QUrl m_url;
};

class CopyLinkAction : public MAction {
 public:
  CopyLinkAction(const QString& link, QObject* parent);

 private:
  void onTriggered();
  QString m_link;
};

class OpenLinkAction : public MAction {
 public:
  OpenLinkAction(const QString& link, QObject* parent);

 private:
  void onTriggered();
  QString m_link;
};

class CopyMessageAction : public MAction {
 public:
  CopyMessageAction(TextMessageWidgetNeeds* needs, QObject* parent);

 private:
  void onTriggered();
  TextMessageWidgetNeeds* m_needs;
};

class CopySelectionAction : public MAction {
 public:
  CopySelectionAction(TextMessageWidgetNeeds* needs, QObject* parent);

 private:
  void onTriggered();
  TextMessageWidgetNeeds* m_needs;
};

class SelectMessageAction : public MAction {
 public:
  SelectMessageAction(TextMessageWidgetNeeds* needs, QObject* parent);

 private:
  void onTriggered();
  TextMessageWidgetNeeds* m_needs;
};

class MarkAllCommentsAsReadAction : public MAction {
 public:
  MarkAllCommentsAsReadAction(TextMessageWidgetNeeds* needs, QObject* parent);

  void refresh();
  void onModelEvent(const ModelEvent& event);

 private:
  void onTriggered();
  TextMessageWidgetNeeds* m_needs;
};

}  // namespace text_message_widget_impl
