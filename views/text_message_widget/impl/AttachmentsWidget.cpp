#include "views/text_message_widget/impl/AttachmentsWidget.h"

#include <QVBoxLayout>

#include <algorithm>

#include "core/prime/StringUtil.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "model_types/AttachmentSet.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"

namespace text_message_widget_impl {

namespace attachments_widget {

// The attachment widgets come from another component; the list tags each one with its id.
const char* const kAttachmentIdProperty = "quelda_attachmentId";

}  // namespace attachments_widget

AttachmentsWidget::AttachmentsWidget(TextMessageWidgetNeeds* needs, QWidget* parent)
    : QWidget(parent), m_needs(needs), m_layout(new QVBoxLayout(this)) {
  setObjectName(StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->setSpacing(DpiInfo(this).dipToLogicalY(3));
  connect(Util::engine(needs), &Engine::engineEvent, this, &AttachmentsWidget::onEngineEvent);
  updateFromEngine();
}

qint64 AttachmentsWidget::attachmentIdOf(const QWidget* widget) {
  if (!widget) return -1;
  const QVariant id = widget->property(attachments_widget::kAttachmentIdProperty);
  return id.isValid() ? id.toLongLong() : -1;
}

QList<QWidget*> AttachmentsWidget::attachmentWidgets() const {
  QList<QWidget*> result;
  for (int i = 0; i < m_layout->count(); ++i) {
    QWidget* widget = m_layout->itemAt(i)->widget();
    if (widget && attachmentIdOf(widget) != -1) result.append(widget);
  }
  return result;
}

QWidget* AttachmentsWidget::findAttachmentWidgetByAttachmentId(qint64 attachmentId) const {
  for (QWidget* widget : attachmentWidgets()) {
    if (attachmentIdOf(widget) == attachmentId) return widget;
  }
  return nullptr;
}

QWidget* AttachmentsWidget::attachmentWidgetAt(const QPoint& pos) const {
  for (QWidget* widget : attachmentWidgets()) {
    if (widget->geometry().contains(pos)) return widget;
  }
  return nullptr;
}

void AttachmentsWidget::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::AttachmentCreated:
    case EngineEventType::AttachmentUpdated:
    case EngineEventType::AttachmentDeleted:
      updateFromEngine();
      break;
    default:
      break;
  }
}

void AttachmentsWidget::updateFromEngine() {
  const AttachmentSet attachments =
      Util::engine(m_needs)->attachmentEngine()->attachmentsByTextMessageId(m_needs->textMessageId());
  for (QWidget* widget : attachmentWidgets()) {
    if (!attachments.findByAttachmentId(attachmentIdOf(widget)).isNull()) continue;
    m_layout->removeWidget(widget);
    widget->hide();
    widget->deleteLater();
  }
  setVisible(!attachments.isEmpty());
  if (attachments.isEmpty()) return;

  // Code-unit order, as file names are compared elsewhere; the id settles equal names so that
  // the order does not change between updates.
  QList<Attachment> sorted = attachments.attachments();
  std::stable_sort(sorted.begin(), sorted.end(), [](const Attachment& a, const Attachment& b) {
    return a.fileName() < b.fileName();
  });
  const auto& create = TextMessageWidgetSlots::instance().createAttachmentWidget;
  int position = 0;
  for (const Attachment& attachment : sorted) {
    QWidget* widget = findAttachmentWidgetByAttachmentId(attachment.attachmentId());
    if (!widget) {
      if (!create) continue;
      widget = create(attachment.attachmentId(), m_needs->viewContext(), this);
      if (!widget) continue;
      widget->setProperty(attachments_widget::kAttachmentIdProperty, attachment.attachmentId());
      m_layout->insertWidget(position, widget);
    } else if (m_layout->indexOf(widget) != position) {
      m_layout->removeWidget(widget);
      m_layout->insertWidget(position, widget);
    }
    ++position;
  }
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_AttachmentsWidget.cpp"
