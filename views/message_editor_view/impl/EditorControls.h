#pragma once
// The controls around the editor's text field: the send button and its modes, the attach-files
// and snipping actions with their buttons, the emoticon picker button, the reply quote strip, the
// confirmation before an edit's changes are dropped, the file dialog and the view's icons.
#include <QImage>
#include <QPointer>

#include "look/SvgIcon.h"
#include "views/emoticons/EmoticonsWidget.h"
#include "view_util/InteractiveAction.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "widgets/mbutton/MButton.h"

class EngineEvent;
class EmoticonsWidget;
class TextMessageQuoteWidget;
class ViewContext;

namespace text_message_editor_view_impl {

class TextMessageEditorViewImpl;

class Resources {
 public:
  static const Resources* global();

  SvgIcon sendButtonIcon;
  SvgIcon updateButtonIcon;
  SvgIcon emoticonsButtonIcon;

 private:
  Resources();
};

class SendTextMessageButton : public MButton {
  Q_OBJECT

 public:
  enum DisplayMode { Send = 0, Update = 1, Reply = 2 };

  explicit SendTextMessageButton(QWidget* parent);
  DisplayMode displayMode() const { return m_displayMode; }
  void setDisplayMode(DisplayMode displayMode);

 private:
  DisplayMode m_displayMode = Send;
};

class AttachFilesAction : public InteractiveAction {
 public:
  AttachFilesAction(TextMessageEditorViewImpl* view, QObject* parent);
  void onTriggered() override;

 private:
  TextMessageEditorViewImpl* m_view;
};

class SnippingToolAction : public InteractiveAction {
  Q_OBJECT

 public:
  SnippingToolAction(TextMessageEditorViewImpl* view, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;

 private slots:
  void onScreenshotReady(const QImage& image);

 private:
  TextMessageEditorViewImpl* m_view;
};

class AttachFilesButton : public MButton {
 public:
  AttachFilesButton(TextMessageEditorViewImpl* view, QWidget* parent);
};

class ShowSnippingToolButton : public MButton {
 public:
  ShowSnippingToolButton(TextMessageEditorViewImpl* view, QWidget* parent);
};

// Checked while the emoticon picker is open above it.
class SelectEmoticonButton : public MButton {
  Q_OBJECT

 public:
  SelectEmoticonButton(TextMessageEditorViewImpl* view, QWidget* parent);
  // Null while closed.
  EmoticonsWidget* emoticonsWidget() const { return m_emoticonsWidget; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void checkStateSet() override;
  void nextCheckState() override;

 private:
  void adjustEmoticonsWidgetExistence();
  void adjustEmoticonsWidgetGeo();

  TextMessageEditorViewImpl* m_view;
  QPointer<EmoticonsWidget> m_emoticonsWidget;
  bool m_isPressClosedPicker = false;
};

// The strip above the editor with the message being replied to (or the edited message's quote).
class CancelableQuoteWidget : public QWidget {
  Q_OBJECT

 public:
  CancelableQuoteWidget(ViewContext* viewContext, QWidget* parent);

  bool hasQuote() const;
  qint64 quoteMessageId() const;
  MButton* cancelButton() const { return m_cancelButton; }
  TextMessageQuoteWidget* quoteWidget() const { return m_quoteWidget; }

  void setQuoteMessageId(qint64 textMessageId, bool isCancelable);

 public slots:
  void cancelQuote();
  void onEngineEvent(const EngineEvent& event);

 signals:
  void quoteChanged();

 private:
  ViewContext* m_viewContext;
  TextMessageQuoteWidget* m_quoteWidget = nullptr;
  MButton* m_cancelButton;
};

class CancelEditingConfirmationBox : public InteractiveConfirmationBox {
  Q_OBJECT

 public:
  static CancelEditingConfirmationBox* popup(TextMessageEditorViewImpl* view);

 private:
  explicit CancelEditingConfirmationBox(TextMessageEditorViewImpl* view);
  QPointer<TextMessageEditorViewImpl> m_view;
};

class SelectFileDialog : public QObject {
 public:
  explicit SelectFileDialog(QWidget* parent) : QObject(parent) {}
  // Through the injectable file chooser; empty when cancelled.
  static QList<QString> getFileNames(QWidget* parent);
  QList<QString> getFileNames();
};

}  // namespace text_message_editor_view_impl
