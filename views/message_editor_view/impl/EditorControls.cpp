#include "views/message_editor_view/impl/EditorControls.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>

#include "core/internationalization/TrCommon.h"
#include "core/prime/Resources.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/permission_watchers/CreateAttachmentWithNewTextMessagePermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "view_util/FileChooser.h"
#include "view_util/ViewContext.h"
#include "views/emoticons/EmoticonsWidget.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/impl/EditorViewTexts.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "views/message_kit/TextMessageQuoteWidget.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/screen_snipping/ScreenSnippingHelper.h"
#include "widgets/screen_snipping/ScreenSnippingTool.h"

QUELDA_RESOURCES(message_editor_view);

namespace text_message_editor_view_impl {

// --- Icons ---

const Resources* Resources::global() {
  static const Resources instance;
  return &instance;
}

Resources::Resources() {
  ensure_message_editor_view_resources();
  sendButtonIcon.load(QStringLiteral(":/text_message_editor_view_impl/send-button.svg"));
  updateButtonIcon.load(QStringLiteral(":/text_message_editor_view_impl/update-button.svg"));
  emoticonsButtonIcon.load(QStringLiteral(":/text_message_editor_view_impl/emoticons-button.svg"));
}

// --- Send button ---

SendTextMessageButton::SendTextMessageButton(QWidget* parent) : MButton(parent) {
  setObjectName(QStringLiteral("SendButton"));
  setStyle(MButtonStyleLight::global());
  setFocusPolicy(Qt::NoFocus);
  setDisplayMode(Send);
}

void SendTextMessageButton::setDisplayMode(DisplayMode displayMode) {
  m_displayMode = displayMode;
  switch (displayMode) {
    case Update:
      setIcon(Resources::global()->updateButtonIcon);
      setToolTip(updateText());
      return;
    case Reply:
      setIcon(Resources::global()->sendButtonIcon);
      setToolTip(replyText());
      return;
    case Send:
      break;
  }
  setIcon(Resources::global()->sendButtonIcon);
  setToolTip(sendText());
}

// --- Attach and snip ---

namespace {

PermissionWatcher* makeSendFilesPermissionWatcher(TextMessageEditorViewImpl* view, QObject* parent) {
  Model* model = view->viewContext()->model();
  return new CreateAttachmentWithNewTextMessagePermissionWatcher(view->roomId(), view->isInDiscussion(),
                                                                 model->myUserId(), model->engine(), parent);
}

}  // namespace

AttachFilesAction::AttachFilesAction(TextMessageEditorViewImpl* view, QObject* parent)
    : InteractiveAction(Glyphs::paperClip(), attachFilesText(), view->viewContext(), parent), m_view(view) {
  setPermissionWatcher(makeSendFilesPermissionWatcher(view, this));
}

void AttachFilesAction::onTriggered() {
  const QList<QString> files = SelectFileDialog::getFileNames(m_view);
  m_view->takeKeyboardBack();
  if (!files.isEmpty()) m_view->addFilesToAttach(files);
}

SnippingToolAction::SnippingToolAction(TextMessageEditorViewImpl* view, QObject* parent)
    : InteractiveAction(Glyphs::snippingTool(), snippingToolText(), view->viewContext(), parent), m_view(view) {
  setPermissionWatcher(makeSendFilesPermissionWatcher(view, this));
}

bool SnippingToolAction::isPermissionGranted() const {
  return InteractiveAction::isPermissionGranted() && ScreenSnippingTool::isFeatureAvailable();
}

void SnippingToolAction::onTriggered() {
  if (!ScreenSnippingTool::isFeatureAvailable()) return;
  auto* helper = new ScreenSnippingHelper(viewContext()->mainWidget(), this);
  connect(helper, &ScreenSnippingHelper::screenshotReady, this, &SnippingToolAction::onScreenshotReady);
}

void SnippingToolAction::onScreenshotReady(const QImage& image) { m_view->addImageToAttach(image); }

AttachFilesButton::AttachFilesButton(TextMessageEditorViewImpl* view, QWidget* parent) : MButton(parent) {
  setStyle(MButtonStyleLight::global());
  setFocusPolicy(Qt::NoFocus);
  setAction(new AttachFilesAction(view, this));
}

ShowSnippingToolButton::ShowSnippingToolButton(TextMessageEditorViewImpl* view, QWidget* parent) : MButton(parent) {
  setStyle(MButtonStyleLight::global());
  setFocusPolicy(Qt::NoFocus);
  setAction(new SnippingToolAction(view, this));
}

// --- Emoticon picker ---

SelectEmoticonButton::SelectEmoticonButton(TextMessageEditorViewImpl* view, QWidget* parent)
    : MButton(Resources::global()->emoticonsButtonIcon, parent), m_view(view) {
  setToolTip(emoticonsText());
  setStyle(MButtonStyleLight::global());
  setFocusPolicy(Qt::NoFocus);
  setCheckable(true);
  if (window() && window() != this) window()->installEventFilter(this);
}

void SelectEmoticonButton::adjustEmoticonsWidgetExistence() {
  if (isChecked() && isVisible()) {
    if (!m_emoticonsWidget) {
      m_emoticonsWidget = EmoticonsWidget::createInstance(this);
      m_emoticonsWidget->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
      m_emoticonsWidget->setAttribute(Qt::WA_DeleteOnClose);
      m_emoticonsWidget->setFocusPolicy(Qt::NoFocus);
      m_emoticonsWidget->installEventFilter(this);
      connect(m_emoticonsWidget, &EmoticonsWidget::emoticonSelected, m_view->editor(), &TextMessageEditor::insertEmoticon);
      adjustEmoticonsWidgetGeo();
      m_emoticonsWidget->show();
    }
  } else if (m_emoticonsWidget) {
    EmoticonsWidget* picker = m_emoticonsWidget;
    m_emoticonsWidget = nullptr;
    picker->close();
  }
}

void SelectEmoticonButton::adjustEmoticonsWidgetGeo() {
  if (!m_emoticonsWidget) return;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect screenRect = screen->geometry();
  const QSize size = m_emoticonsWidget->sizeHint();
  const QPoint buttonTopLeft = mapToGlobal(QPoint(0, 0));
  int x = buttonTopLeft.x();
  if (x + size.width() > screenRect.right() + 1) x = screenRect.right() + 1 - size.width();
  x = qMax(x, screenRect.left());
  int y = qMin(screenRect.bottom() + 1, buttonTopLeft.y()) - size.height();
  y = qMax(y, screenRect.top());
  m_emoticonsWidget->setGeometry(QRect(QPoint(x, y), size));
}

void SelectEmoticonButton::showEvent(QShowEvent* event) {
  MButton::showEvent(event);
  if (window() && window() != this) window()->installEventFilter(this);
  adjustEmoticonsWidgetExistence();
}

void SelectEmoticonButton::hideEvent(QHideEvent* event) {
  MButton::hideEvent(event);
  setChecked(false);
}

void SelectEmoticonButton::checkStateSet() {
  MButton::checkStateSet();
  adjustEmoticonsWidgetExistence();
}

void SelectEmoticonButton::nextCheckState() {
  // The click that closed the picker must not open it again.
  if (m_isPressClosedPicker) return;
  setChecked(!isChecked());
  adjustEmoticonsWidgetExistence();
}

void SelectEmoticonButton::mouseReleaseEvent(QMouseEvent* event) {
  MButton::mouseReleaseEvent(event);
  m_isPressClosedPicker = false;
}

bool SelectEmoticonButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window()) {
    const bool isDrag = event->type() == QEvent::NonClientAreaMouseMove &&
                        (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || isDrag) adjustEmoticonsWidgetGeo();
  } else if (m_emoticonsWidget && watched == m_emoticonsWidget) {
    if (event->type() == QEvent::Close) {
      setChecked(false);
    } else if (event->type() == QEvent::MouseButtonPress) {
      m_isPressClosedPicker = false;
      const auto* press = static_cast<QMouseEvent*>(event);
      if (!m_emoticonsWidget->rect().contains(press->position().toPoint()))
        m_isPressClosedPicker = hitButton(mapFromGlobal(press->globalPosition().toPoint()));
    }
  }
  return MButton::eventFilter(watched, event);
}

// --- Quote strip ---

CancelableQuoteWidget::CancelableQuoteWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  m_cancelButton = new MButton(Glyphs::windowClose(), this);
  m_cancelButton->setStyle(MButtonStyleLight::global());
  m_cancelButton->setFocusPolicy(Qt::NoFocus);
  m_cancelButton->setToolTip(cancelReplyText());
  const DpiInfo dpi(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalMargins(0, 0, 6, 0));
  layout->setSpacing(0);
  layout->addStretch(1);
  layout->addWidget(m_cancelButton, 0, Qt::AlignRight | Qt::AlignTop);
  connect(m_cancelButton, &QPushButton::clicked, this, &CancelableQuoteWidget::cancelQuote);
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &CancelableQuoteWidget::onEngineEvent);
  hide();
}

bool CancelableQuoteWidget::hasQuote() const { return m_quoteWidget && m_quoteWidget->textMessageId() != -1; }

qint64 CancelableQuoteWidget::quoteMessageId() const { return m_quoteWidget ? m_quoteWidget->textMessageId() : -1; }

void CancelableQuoteWidget::setQuoteMessageId(qint64 textMessageId, bool isCancelable) {
  m_cancelButton->setVisible(isCancelable);
  if (textMessageId == -1) {
    cancelQuote();
    return;
  }
  const TextMessage message =
      m_viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  if (message.isNull()) {
    cancelQuote();
    return;
  }
  if (m_quoteWidget && m_quoteWidget->textMessageId() == textMessageId) return;
  // The first place of the row holds the quote, or a stretch while there is none.
  auto* box = static_cast<QHBoxLayout*>(layout());
  if (m_quoteWidget) {
    box->removeWidget(m_quoteWidget);
    delete m_quoteWidget;
  } else {
    delete box->takeAt(0);
  }
  m_quoteWidget = new TextMessageQuoteWidget(textMessageId, m_viewContext, this);
  box->insertWidget(0, m_quoteWidget, 1);
  show();
  emit quoteChanged();
}

void CancelableQuoteWidget::cancelQuote() {
  const bool hadQuote = m_quoteWidget != nullptr;
  if (m_quoteWidget) {
    layout()->removeWidget(m_quoteWidget);
    static_cast<QHBoxLayout*>(layout())->insertStretch(0, 1);
    delete m_quoteWidget;
    m_quoteWidget = nullptr;
  }
  hide();
  if (hadQuote) emit quoteChanged();
}

void CancelableQuoteWidget::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::TextMessageDeleted || !m_quoteWidget) return;
  if (static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().textMessageId() ==
      m_quoteWidget->textMessageId())
    cancelQuote();
}

// --- Confirmation ---

CancelEditingConfirmationBox::CancelEditingConfirmationBox(TextMessageEditorViewImpl* view)
    : InteractiveConfirmationBox(cancelEditingTitleText(),
                                 unsavedChangesText() + QStringLiteral("\r\n\r\n") + TrCommon::areYouSure(), nullptr,
                                 view->viewContext()),
      m_view(view) {
  setDestructive(true);
  connect(this, &MConfirmationBox::confirmed, this, [this] {
    if (m_view) m_view->cancelEditing();
  });
  connect(this, &QObject::destroyed, view, [view] { view->setFocus(Qt::OtherFocusReason); });
}

CancelEditingConfirmationBox* CancelEditingConfirmationBox::popup(TextMessageEditorViewImpl* view) {
  auto* box = new CancelEditingConfirmationBox(view);
  view->viewContext()->popup(box);
  return box;
}

// --- File dialog ---

QList<QString> SelectFileDialog::getFileNames(QWidget* parent) {
  SelectFileDialog dialog(parent);
  return dialog.getFileNames();
}

QList<QString> SelectFileDialog::getFileNames() {
  return FileChooser::getOpenFileNames(qobject_cast<QWidget*>(parent()), selectFilesToSendText());
}

}  // namespace text_message_editor_view_impl

#include "views/message_editor_view/impl/moc_EditorControls.cpp"
