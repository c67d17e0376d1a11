#pragma once
// A colour filter that changes the pixels of an image in place. Filters hold only their
// parameter, so one may be made on the stack for each call and used from any thread.
//
// Pixels are read and written as 0xAARRGGBB words; the filters accept Format_RGB32,
// Format_ARGB32 and Format_ARGB32_Premultiplied. A null image logs "Empty image." and any other
// format "Unsupported format of image."; the image is then left unchanged.
class QImage;

namespace graphic_filter_kit {

class GraphicFilter {
 public:
  virtual ~GraphicFilter();
  virtual void apply(QImage* image) const = 0;

 protected:
  GraphicFilter() = default;
  GraphicFilter(const GraphicFilter&) = default;
  GraphicFilter& operator=(const GraphicFilter&) = default;
};

}  // namespace graphic_filter_kit
