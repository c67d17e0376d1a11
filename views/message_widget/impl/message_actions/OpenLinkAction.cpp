#include <QMenu>

#include "look/Glyphs.h"
#include "views/message_kit/ExternalLinkOpener.h"
#include "views/message_widget/impl/Texts.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace text_message_widget_impl {

OpenLinkAction::OpenLinkAction(const QString& link, QObject* parent)
    : MAction(Glyphs::openHyperlink(), message_widget_texts::openLink(), parent), m_link(link) {
  setVisible(!m_link.isEmpty());
  connect(this, &QAction::triggered, this, &OpenLinkAction::onTriggered);
}

void OpenLinkAction::onTriggered() {
  // Links in messages are other people's input: the shared gate opens web and mail links, asks
  // before any other scheme and never opens local files.
  text_message_view_kit::ExternalLinkOpener::open(QUrl(m_link, QUrl::TolerantMode), WidgetUtil::findWindow(parent()));
}

}  // namespace text_message_widget_impl
