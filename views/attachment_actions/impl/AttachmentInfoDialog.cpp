/*
 * Opens a window with an attachment's name, size and checksum, and lets the user copy them. The
 * action calls popup(), which builds the dialog; its constructor sets the fixed titles, lays out
 * the rows, then fills in the values through refresh(). The values live in the labels alone, and
 * the copy buttons read them back from there, so what is copied is the formatted text and not the
 * raw attachment data.
 */
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "core/misc/DataSizeFormatter.h"
#include "core/prime/StringUtil.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/attachment_actions/impl/AttachmentActionClasses.h"
#include "views/attachment_actions/impl/AttachmentActionTexts.h"
#include "views/attachment_actions/impl/AttachmentActionWidgets.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace attachment_actions_impl {

ShowAttachmentInfoAction::ShowAttachmentInfoAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::information(), texts::attachmentInfo(), ctx, parent) {}

void ShowAttachmentInfoAction::onTriggered() {
  AttachmentInfoDialog::popup(attachmentId(), viewContext());
}

void AttachmentInfoDialog::popup(qint64 attachmentId, ViewContext* ctx) {
  auto* dialog = new AttachmentInfoDialog(attachmentId, ctx);
  // The key text differs from the rename form's, so the two windows do not share a key although
  // both use the attachment id as subkey.
  ToolWidgetPopup(ctx, QStringLiteral("static void attachment_actions_impl::AttachmentInfoDialog"))
      .withSubKey(attachmentId)
      .popUp(dialog);
}

// Each copy button takes its value label as an argument, so the header must declare the label
// before its button; members are initialised in declaration order.
AttachmentInfoDialog::AttachmentInfoDialog(qint64 attachmentId, ViewContext* ctx)
    : QWidget(nullptr),
      m_attachmentId(attachmentId),
      m_ctx(ctx),
      m_fileNameTitle(new DialogTitleLabel(this)),
      m_fileNameValue(new DialogLabel(this)),
      m_fileNameCopyButton(new DialogCopyButton(m_fileNameValue, this)),
      m_fileSizeTitle(new DialogTitleLabel(this)),
      m_fileSizeValue(new DialogLabel(this)),
      m_fileSizeCopyButton(new DialogCopyButton(m_fileSizeValue, this)),
      m_checksumTitle(new DialogTitleLabel(this)),
      m_checksumValue(new DialogLabel(this)),
      m_checksumCopyButton(new DialogCopyButton(m_checksumValue, this)) {
  setWindowTitle(texts::attachmentInfo());
  m_fileNameTitle->setText(texts::fileNameTitle());
  m_fileSizeTitle->setText(texts::fileSizeTitle());
  m_checksumTitle->setText(texts::checksumTitle());
  relayout();
  refresh();
}

void AttachmentInfoDialog::relayout() {
  // A widget holds one layout at a time, and a new one is not installed while the old one exists.
  // Deleting the layout leaves the labels and buttons alive, since they are children of the
  // dialog.
  delete layout();
  auto* grid = new QGridLayout(this);
  grid->setAlignment(Qt::AlignTop);
  const int gapHeight = DpiInfo(this).dipToLogicalY(16);
  const struct {
    DialogTitleLabel* title;
    DialogLabel* value;
    DialogCopyButton* copyButton;
  } rows[] = {{m_fileNameTitle, m_fileNameValue, m_fileNameCopyButton},
              {m_fileSizeTitle, m_fileSizeValue, m_fileSizeCopyButton},
              {m_checksumTitle, m_checksumValue, m_checksumCopyButton}};
  int row = 0;
  // An entry takes two grid rows, with a spacer row before all but the first. Titles therefore
  // land in rows 0, 3 and 6, values in rows 1, 4 and 7, and the gaps in rows 2 and 5.
  for (const auto& entry : rows) {
    if (row > 0)
      grid->setRowMinimumHeight(row++, gapHeight);
    grid->addWidget(entry.title, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(entry.copyButton, row, 1, Qt::AlignRight | Qt::AlignVCenter);
    // The value spans both columns, so a long name can also use the width under the copy button.
    grid->addWidget(entry.value, row + 1, 0, 1, 2);
    row += 2;
  }
}

void AttachmentInfoDialog::refresh() {
  const Attachment attachment = m_ctx->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(m_attachmentId);
  m_fileNameValue->setText(StringUtil::displaySafe(attachment.fileName()));
  m_fileSizeValue->setText(DataSizeFormatter::format(attachment.fileSize()));
  // The checksum is stored as raw bytes; hex doubles the length, so a 20-byte SHA-1 shows as 40
  // digits.
  m_checksumValue->setText(QString::fromLatin1(attachment.fileChecksum().toHex()));
}

DialogLabel::DialogLabel(QWidget* parent) : MLabel(parent) {
  setTextElidingEnabled(true);
}

DialogTitleLabel::DialogTitleLabel(QWidget* parent) : DialogLabel(parent) {
  FontUtil::stepFontSize(2, this);
  // The signal reports later palette changes only, so the constructor also sets the colour once
  // itself.
  connect(MPalette::instance(this), &MPalette::changed, this, [this] { updateTextColor(); });
  updateTextColor();
}

void DialogTitleLabel::updateTextColor() {
  setTextColor(MPalette::instance(this)->title());
}

DialogCopyButton::DialogCopyButton(MLabel* srcLabel, QWidget* parent)
    : MButton(Glyphs::copyText(), parent), m_srcLabel(srcLabel) {
  setToolTip(TrCommon::copy());
  setStyle(MButtonStyleLight::global());
  connect(this, &QAbstractButton::clicked, this, [this] { copySrcTextToClipboard(); });
}

void DialogCopyButton::copySrcTextToClipboard() {
  // The QPointer turns null when the label is destroyed, and a click then leaves the clipboard as
  // it was.
  if (m_srcLabel)
    QGuiApplication::clipboard()->setText(m_srcLabel->text());
}

}  // namespace attachment_actions_impl
