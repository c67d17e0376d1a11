#include "app/status_bar/impl/StatusBarParts.h"

#include <QHBoxLayout>

#include "app/status_bar/impl/NetworkTrafficWidget.h"
#include "look/DpiInfo.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "view_util/ViewContext.h"
#include "widgets/event_watchers/MouseClickWatcher.h"

namespace status_bar_impl {

StatusBarWidget::StatusBarWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_viewContext(viewContext),
      m_stateLabel(new NetworkStateLabel(viewContext->network(), this)),
      m_trafficButton(new NetworkTrafficButton(viewContext, this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(DpiInfo(this).dipToLogicalMargins(3));
  layout->addWidget(m_stateLabel);
  layout->addStretch();
  layout->addWidget(m_trafficButton);
}

NetworkStateLabel::NetworkStateLabel(Network* network, QWidget* parent) : MLabel(parent), m_network(network) {
  setTextElidingEnabled(true);
  refresh();
  connect(network, &Network::networkStateChanged, this, [this] { refresh(); });
  connect(network, &Network::networkTrafficStatsChanged, this, [this] { refresh(); });
}

void NetworkStateLabel::refresh() { setText(m_network->networkState().displayName()); }

NetworkTrafficButton::NetworkTrafficButton(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_trafficWidget(nullptr) {
  auto* watcher = new MouseClickWatcher(this);
  watcher->setAnimationEnabled(true);
  setCursor(Qt::PointingHandCursor);
  connect(watcher, &MouseClickWatcher::leftButtonClicked, this,
          [this] { NetworkTrafficWidget::popup(m_viewContext); });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_trafficWidget = new NetworkTrafficWidget(viewContext, this);
  layout->addWidget(m_trafficWidget);
}

QSize NetworkTrafficButton::sizeHint() const {
  const int height = DpiInfo(this).dipToLogicalY(12);
  return QSize(10 * height, height);
}

QSize NetworkTrafficButton::minimumSizeHint() const { return sizeHint(); }

}  // namespace status_bar_impl
