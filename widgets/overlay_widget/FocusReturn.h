#pragma once
// Where the keyboard goes back to when a surface that took it ends: a tool widget, an overlay, a
// window-wide layer over a request. The focus goes back to what had it before, unless the user can
// no longer see that (gone, disabled, in another page of a stack or tab widget); then to the host
// the surface was shown over, and failing that to the page shown in place of the hidden one. A
// modal overlay shown since over the target keeps the keyboard instead of what it dims. When the
// focus has already gone on to something visible outside the ending surface (a window that opened
// meanwhile), it stays there.
class QWidget;

namespace FocusReturn {

// On a later turn of the event loop, once the deletion under way is over: a host or a tab deleted
// together with the surface is still visible while it goes, and a widget given the focus in the
// middle of its own destruction would leave the application holding a dangling focus widget.
// Any of the three may be null; the surface is what ends (a focus inside it counts as lost).
void giveBackLater(QWidget* target, QWidget* host, QWidget* surface);

// A surface that opens gives itself the keyboard through this: under the dimmed layer of an
// overlay shown before it over a larger part of the window (a call window that opens in a room
// beneath a card over the whole window), the keyboard belongs to that overlay's content, which
// keeps it or takes it.
void giveTo(QWidget* widget, Qt::FocusReason reason);

}  // namespace FocusReturn
