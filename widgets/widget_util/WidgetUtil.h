#pragma once
// Window, geometry and focus operations shared by the whole client: showing and activating
// windows, fitting and centring them on screens, keeping focus navigation inside a container,
// finding an object's window, rendering a widget, and the dark or light look of a native frame.
// Sizes are logical pixels.
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <Qt>

class QFont;
class QListWidget;
class QObject;
class QWidget;
class QWindow;

class WidgetUtil {
 public:
  WidgetUtil() = delete;

  static bool isForegroundWindow(QWidget* widget);
  // Closes every descendant, at any depth, that is modal.
  static void purgeModalWidgetStack(QWidget* root);
  // Window systems here have no attention request to ask for.
  static void flashWindow(QWidget* widget);

  // The rectangle at least minimumSize large, at most as large as the bounds, moved inside them.
  static QRect adjustedGeometry(const QRect& rect, const QSize& minimumSize, const QRect& bounds);
  // The rectangle fitted to a screen's available area (the primary screen for an invalid index);
  // an empty one becomes the middle three quarters of that area.
  static QRect adjustedWindowGeometryToDesktopGeometry(int screenIndex, const QRect& rect);
  // Moves and shrinks a window into the primary screen.
  static void fitToDesktop(QWidget* window);
  static void alignToCenter(QWidget* window);
  static void alignToCenter(QWidget* window, const QRect& area);
  static void alignToCenter(QWidget* window, const QWidget* other);
  // For a window the frame, title bar included, ends up at frameRect.
  static void setFrameGeometry(QWidget* widget, const QRect& frameRect);
  static void translateGeometry(QWidget* widget, int dx, int dy);
  // Between frame and client area on each side; 0 for widgets that are not windows.
  static QMargins frameMargins(QWidget* widget);
  // A title and a close button; no minimise, maximise or help buttons.
  static Qt::WindowFlags defaultDialogWindowFlags();

  // Large enough to show every row without scrolling.
  static QSize fitToContentSizeHint(const QListWidget* list);
  static void setFontForAllItems(QListWidget* list, const QFont& font);

  // setHidden(!shown) that leaves a widget that is not hidden alone when it is to be shown. Qt
  // polishes, sends events and tells accessibility on each call that shows a widget not shown
  // explicitly before, although a child not hidden in a parent not shown appears with the parent
  // anyway: widgets made by the thousand (the parts of each message) skip that.
  static void setShown(QWidget* widget, bool shown);
  static void showRaiseActivate(QWidget* window);
  // Hidden or minimised: shown and activated; otherwise hidden.
  static void toggleShowHide(QWidget* window);
  // The widget with its background and children, at its device pixel ratio; null for null.
  static QPixmap render(QWidget* widget);

  // The next (or previous) widget inside the container that can take focus, starting from
  // `from` (null: the container's focus widget, or the container). With wrap the walk goes round.
  static QWidget* nextFocusWidget(QWidget* container, QWidget* from, bool next, bool wrap);
  // The window of the nearest widget among the object and its ancestors; null when there is none.
  static QWidget* findWindow(QObject* object);

  // Gives the native frame of the window the dark or light look of the platform.
  static void setWindowFrameDarkMode(QWindow* window, bool dark);
};
