#pragma once
// Paints the room's message search hits inside one document widget of a message (its title or
// its body) as extra selections, the current hit in its own colour, and recomputes them on every
// change of the room's search and of the palette, at most once per turn of the event loop.
#include <QObject>

class ModelEvent;
class TextMessageWidgetNeeds;

namespace text_message_view_kit {
class GenericTextDocumentWidget;
}

namespace text_message_widget_impl {

class TextSearchHandler : public QObject {
 public:
  TextSearchHandler(TextMessageWidgetNeeds* needs, text_message_view_kit::GenericTextDocumentWidget* documentWidget,
                    QObject* parent);
  ~TextSearchHandler() override;

  void requestHighlightSearchResults();
  void highlightSearchResults();
  bool isHighlightPending() const { return m_isHighlightPending; }

 private:
  void onModelEvent(const ModelEvent& event);
  bool hasSearchResults() const;

  TextMessageWidgetNeeds* m_needs;
  text_message_view_kit::GenericTextDocumentWidget* m_documentWidget;
  bool m_isHighlightPending = false;
};

}  // namespace text_message_widget_impl
