#pragma once
// The menu of the "Give Remote Control" action when several users watch: the viewers with picture
// and name under a search field. A click hands remote control to that viewer and closes the menu.
// While open, the menu follows the host's changes to the viewers.
#include <QImage>

#include "views/screen_sharing_gui/impl/ContextMenuBase.h"
#include "widgets/pile_widget/PileWidgetItem.h"

class MLabel;
class MLineEdit;
struct ScreenViewerUser;

namespace screen_sharing_gui_impl {

class RemoteControlViewerItem;

class RemoteControlContextMenu : public ContextMenuBase {
  Q_OBJECT

 public:
  explicit RemoteControlContextMenu(ScreenSharingControlImpl* control);

  MLineEdit* searchField() const { return m_searchField; }
  // Null when the viewer is not listed.
  RemoteControlViewerItem* viewerItem(qint64 viewerId) const;

 public slots:
  void filterViewers(const QString& text);
  void onViewerChanged(qint64 viewerId);
  void onViewerActivated(qint64 viewerId);

 protected:
  bool event(QEvent* event) override;

 private:
  MLineEdit* m_searchField;
};

class RemoteControlViewerItem : public PileWidgetItem {
 public:
  RemoteControlViewerItem(qint64 viewerId, RemoteControlContextMenu* menu);

  qint64 viewerId() const { return m_viewerId; }
  bool isVisible() const { return m_isVisible; }
  void setVisible(bool visible);
  int heightForWidth(int width) const override;
  void onViewportEnter() override;

 private:
  qint64 m_viewerId;
  RemoteControlContextMenu* m_menu;
  bool m_isVisible = true;
};

class ViewerPictureView : public QWidget {
  Q_OBJECT

 public:
  explicit ViewerPictureView(QWidget* parent = nullptr);

  const QImage& image() const { return m_image; }
  void setImage(const QImage& image);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_image;
};

class RemoteControlViewerItemWidget : public QWidget {
  Q_OBJECT

 public:
  RemoteControlViewerItemWidget(qint64 viewerId, const ScreenViewerUser& viewer, QWidget* parent);

  MLabel* nameLabel() const { return m_nameLabel; }
  ViewerPictureView* pictureView() const { return m_pictureView; }
  void refresh(const ScreenViewerUser& viewer);

 signals:
  void activated(qint64 viewerId);

 public slots:
  void onClicked();

 private:
  qint64 m_viewerId;
  ViewerPictureView* m_pictureView;
  MLabel* m_nameLabel;
};

}  // namespace screen_sharing_gui_impl
