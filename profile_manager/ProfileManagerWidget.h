#pragma once
// The profile manager window. The host creates it with createImpl, shows it (as a tool widget)
// and may delete it at any time; everything the user does in it goes straight to the
// application configuration, its profiles or the needs object.
#include <QWidget>

class ProfileManagerNeeds;

class ProfileManagerWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ProfileManagerWidget(QWidget* parent = nullptr) : QWidget(parent) {}

  // The manager takes the needs object over.
  static ProfileManagerWidget* createImpl(ProfileManagerNeeds* needs, QWidget* parent);
};
