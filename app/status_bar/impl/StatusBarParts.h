#pragma once
// The row of the status bar and its two children.
#include <QWidget>

#include "widgets/mlabel/MLabel.h"

class Network;
class ViewContext;

namespace status_bar_impl {

class NetworkStateLabel;
class NetworkTrafficButton;
class NetworkTrafficWidget;

class StatusBarWidget : public QWidget {
 public:
  StatusBarWidget(ViewContext* viewContext, QWidget* parent);

  NetworkStateLabel* stateLabel() const { return m_stateLabel; }
  NetworkTrafficButton* trafficButton() const { return m_trafficButton; }

 private:
  ViewContext* m_viewContext;
  NetworkStateLabel* m_stateLabel;
  NetworkTrafficButton* m_trafficButton;
};

// The connection's state in words, following every change of the network.
class NetworkStateLabel : public MLabel {
 public:
  NetworkStateLabel(Network* network, QWidget* parent);

 private:
  void refresh();

  Network* m_network;
};

class NetworkTrafficButton : public QWidget {
 public:
  NetworkTrafficButton(ViewContext* viewContext, QWidget* parent);

  NetworkTrafficWidget* trafficWidget() const { return m_trafficWidget; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  ViewContext* m_viewContext;
  NetworkTrafficWidget* m_trafficWidget;
};

}  // namespace status_bar_impl
