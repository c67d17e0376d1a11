#pragma once
// The title of a row of the permission tables: the right's name in the display language and, for
// rights that need one, an information button with its description. The button keeps its place
// when hidden, so every title of a table starts at the same x position.
#include <QString>
#include <QWidget>

class GlobalPermissionKey;
class InfoButton;
class QLabel;
class RoomPermissionKey;

namespace permissions_dialog_impl {

class PermissionTitleWidget : public QWidget {
 public:
  PermissionTitleWidget(const QString& title, const QString& description, QWidget* parent);
  PermissionTitleWidget(const GlobalPermissionKey& key, QWidget* parent);
  PermissionTitleWidget(const RoomPermissionKey& key, QWidget* parent);

  static QString toTitleText(const GlobalPermissionKey& key);
  static QString toTitleText(const RoomPermissionKey& key);
  // Null for keys without a description.
  static QString toDescription(const RoomPermissionKey& key);

  InfoButton* infoButton() const { return m_infoButton; }
  QLabel* titleLabel() const { return m_titleLabel; }

 private:
  InfoButton* m_infoButton;
  QLabel* m_titleLabel;
};

}  // namespace permissions_dialog_impl
