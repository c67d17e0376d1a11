/*
 * Answers the editor's questions about keys, fonts and permissions from the global configuration
 * and the room's permission watcher. It holds no copies of the settings, only the ids and the view
 * context needed to look them up. When the configuration changes, it compares the old and new
 * sections and emits updated() if one that matters here differs.
 */
#include "views/message_editor_view/impl/TextMessageEditorViewConfigImpl.h"

#include <QDebug>

#include "config/ConfigSectionBase.h"
#include "engine/permission_watchers/CreateAttachmentWithNewTextMessagePermissionWatcher.h"
#include "look/FontUtil.h"
#include "look/Typography.h"
#include "model/Model.h"
#include "view_util/Config.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "view_util/TextMessageEditorConfig.h"
#include "view_util/ViewContext.h"

namespace text_message_editor_view_impl {

namespace {

// The client's one configuration: the one already made (Config::global() registers itself as the
// application's), else Config::global() makes it now.
ApplicationConfig* editorGlobalConfig() {
  if (ApplicationConfig* existing = ApplicationConfig::global()) return existing;
  return Config::global();
}

QFont editorConfigFont(const QPaintDevice* device, const QString& family, int zoomPercent) {
  // Starts from the body font for the device, so whatever family and zoom do not touch comes from
  // Typography.
  QFont font = Typography::global()->bodyFont(device);
  font.setFamily(family);
  // Divides by 100.0 because an integer division would lose the fraction: 150 gives 1.5, not 1.
  FontUtil::scaleFontSize(zoomPercent / 100.0, &font);
  return font;
}

}  // namespace

TextMessageEditorViewConfigImpl::TextMessageEditorViewConfigImpl(qint64 roomId, qint64 parentTextMessageId,
                                                                 ViewContext* viewContext, QObject* parent)
    : TextMessageEditorViewConfig(parent),
      m_roomId(roomId),
      m_parentTextMessageId(parentTextMessageId),
      m_viewContext(viewContext) {
  // The subscription is to the same object that the getters read, so updated() speaks of the
  // values they return.
  connect(editorGlobalConfig(), &ApplicationConfig::configUpdated, this,
          &TextMessageEditorViewConfigImpl::onConfigUpdated);
}

EnterKeyBehavior TextMessageEditorViewConfigImpl::enterKeyBehavior() const {
  return EnterKeyBehavior::fromInt(TextMessageEditorConfig::getFrom(editorGlobalConfig()).enterKeyBehavior());
}

QFont TextMessageEditorViewConfigImpl::font(const QPaintDevice* device) const {
  const FontsAndUiScaleConfig& fonts = FontsAndUiScaleConfig::getFrom(editorGlobalConfig());
  return editorConfigFont(device, fonts.textMessageFontFamily(), fonts.textMessageFontZoomPercent());
}

QFont TextMessageEditorViewConfigImpl::monospacedFont(const QPaintDevice* device) const {
  const FontsAndUiScaleConfig& fonts = FontsAndUiScaleConfig::getFrom(editorGlobalConfig());
  return editorConfigFont(device, fonts.monospacedFontFamily(), fonts.monospacedFontZoomPercent());
}

Qt::LayoutDirection TextMessageEditorViewConfigImpl::layoutDirection() const { return Qt::LeftToRight; }

void TextMessageEditorViewConfigImpl::setLayoutDirection(Qt::LayoutDirection) { qCritical() << "Implement me!"; }

bool TextMessageEditorViewConfigImpl::isSymbolicEmoticonsReplaceEnabled() const { return false; }

bool TextMessageEditorViewConfigImpl::isSendFilesAllowed() const {
  // Without a view context or model there is nobody to ask for, and the answer is no.
  if (!m_viewContext || !m_viewContext->model()) return false;
  Model* model = m_viewContext->model();
  // The watcher lives on the stack for this one reading. A parent id of 0 or -1 counts as no
  // discussion.
  const CreateAttachmentWithNewTextMessagePermissionWatcher watcher(m_roomId, m_parentTextMessageId > 0,
                                                                   model->myUserId(), model->engine(), nullptr);
  return watcher.permission().isGranted();
}

bool TextMessageEditorViewConfigImpl::isMMenuContextMenuEnabled() const { return true; }

void TextMessageEditorViewConfigImpl::onConfigUpdated(const ConfigUpdatedEvent& event) {
  // Both checks lead to the same signal; the return keeps one change of both sections from
  // emitting it twice.
  if (TextMessageEditorConfig::getFrom(event.oldConfigSections()) !=
      TextMessageEditorConfig::getFrom(event.newConfigSections())) {
    emit updated();
    return;
  }
  if (FontsAndUiScaleConfig::getFrom(event.oldConfigSections()) !=
      FontsAndUiScaleConfig::getFrom(event.newConfigSections())) {
    emit updated();
  }
}

}  // namespace text_message_editor_view_impl

#include "views/message_editor_view/impl/moc_TextMessageEditorViewConfigImpl.cpp"
