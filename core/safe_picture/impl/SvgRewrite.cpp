#include "core/safe_picture/impl/SvgRewrite.h"

#include <QHash>
#include <QList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "core/safe_picture/SafePicture.h"
#include "core/safe_picture/impl/SvgPreScan.h"
#include "core/safe_picture/impl/SvgRewriting.h"
#include "core/safe_picture/impl/SvgText.h"
#include "core/safe_picture/impl/SvgWork.h"

namespace safe_picture_impl {

namespace {

bool isAnimation(QStringView element) {
  return element == u"set" || element == u"animate" || element == u"animateColor" ||
         element == u"animateTransform" || element == u"animateMotion";
}

bool isTextElement(QStringView element) { return element == u"text" || element == u"textArea"; }

bool isGradient(QStringView element) { return element == u"linearGradient" || element == u"radialGradient"; }

// An animation that would change a link or a style: it could set one that reaches outside.
bool animatesReference(const QXmlStreamReader& reader) {
  if (!isAnimation(reader.name())) return false;
  QStringView target = reader.attributes().value(QLatin1String("attributeName")).trimmed();
  if (const qsizetype colon = target.lastIndexOf(QLatin1Char(':')); colon >= 0) target = target.mid(colon + 1);
  return target == u"href" || target == u"style";
}

// The numbers of a path's data or a polygon's points ("M1.5.5-2e3 4" holds four).
qint64 numbersIn(QStringView data) {
  qint64 count = 0;
  bool inNumber = false;
  bool seenPoint = false;
  bool seenExponent = false;
  QChar previous;
  for (const QChar c : data) {
    if (c.isDigit()) {
      if (!inNumber) {
        ++count;
        inNumber = true;
        seenPoint = seenExponent = false;
      }
    } else if (c == QLatin1Char('.')) {
      if (!inNumber || seenPoint || seenExponent) {
        ++count;
        seenExponent = false;
      }
      inNumber = true;
      seenPoint = true;
    } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && inNumber && !seenExponent) {
      seenExponent = true;
    } else if (!((c == QLatin1Char('-') || c == QLatin1Char('+')) && inNumber &&
                 (previous == QLatin1Char('e') || previous == QLatin1Char('E')))) {
      inNumber = false;
    }
    previous = c;
  }
  return count;
}

// The selectors of a style sheet, or more: every rule and every comma.
qint64 selectorsIn(const QString& css) { return css.count(QLatin1Char('{')) + css.count(QLatin1Char(',')); }

// Whatever its prefix: Qt reads "xlink:href" by that name, whichever namespace the prefix stands for.
bool isLink(const QXmlStreamAttribute& attribute) { return attribute.name() == u"href"; }

// The picture of each link of an <image>, decoded once: what the link keeps of it (empty for
// anything but a "data:" picture of a format other than SVG), and its pixels.
struct ImageLink {
  QString kept;
  qint64 pixels = 0;
};

// One for each attribute, in their order; only those of links hold anything.
QList<ImageLink> linksOfImage(const QXmlStreamAttributes& attributes) {
  QList<ImageLink> links(attributes.size());
  for (qsizetype i = 0; i < attributes.size(); ++i)
    if (isLink(attributes[i])) links[i].kept = rasterDataUrl(attributes[i].value().toString(), &links[i].pixels);
  return links;
}

bool keepsAPicture(const QList<ImageLink>& links) {
  return std::any_of(links.cbegin(), links.cend(), [](const ImageLink& link) { return !link.kept.isEmpty(); });
}

// The attribute's value as it may stay on an element other than an <image>'s link; an empty one
// for a value that was not empty means the attribute goes.
QString keptAttributeValue(const QXmlStreamAttribute& attribute) {
  const QString value = attribute.value().toString();
  if (isLink(attribute)) return insideLink(value);
  if (attribute.name() == u"style" && attribute.namespaceUri().isEmpty()) return styleWithoutOutsideReferences(value);
  return urlsWithoutOutsideReferences(value);
}

// The elements written, as a tree with the links of <use>, to count what a <use> draws again.
class DrawnTree {
 public:
  // Returns the new element's index.
  int add(int parent, qint64 drawCost) {
    m_parents.push_back(parent);
    m_costs.push_back(drawCost);
    return int(m_parents.size()) - 1;
  }
  void addCost(int element, qint64 cost) { m_costs[size_t(element)] += cost; }
  void setId(int element, const QString& id) { m_ids[id].append(element); }
  void setUse(int element, const QString& id) { m_uses.emplace_back(element, id); }
  bool hasUses() const { return !m_uses.empty(); }

  // What drawing the whole tree costs beyond drawing each element once; -1 when the links of
  // <use> form a cycle.
  qint64 drawnAgain() const;

 private:
  std::vector<int> m_parents;
  std::vector<qint64> m_costs;
  QHash<QString, QList<int>> m_ids;
  std::vector<std::pair<int, QString>> m_uses;
};

qint64 saturatingSum(qint64 a, qint64 b) { return b > std::numeric_limits<qint64>::max() - a ? std::numeric_limits<qint64>::max() : a + b; }

qint64 DrawnTree::drawnAgain() const {
  const size_t count = m_parents.size();
  if (count == 0) return 0;
  // What each element leads to: its children, and the elements a <use> draws.
  std::vector<std::vector<int>> next(count);
  for (size_t i = 1; i < count; ++i) next[size_t(m_parents[i])].push_back(int(i));
  std::vector<std::vector<int>> used(count);
  for (const auto& [use, id] : m_uses) {
    const QList<int> targets = m_ids.value(id);
    used[size_t(use)].insert(used[size_t(use)].end(), targets.cbegin(), targets.cend());
  }
  // Depth first without recursion (a chain of <use> can be long): an element is drawn at its cost,
  // its children's, and the largest of the elements with the id its <use> names.
  enum : char { Unseen, Open, Done };
  std::vector<char> state(count, Unseen);
  std::vector<qint64> drawn(count, 0);
  std::vector<std::pair<int, bool>> stack{{0, false}};
  while (!stack.empty()) {
    auto& [element, expanded] = stack.back();
    const size_t at = size_t(element);
    if (!expanded) {
      if (state[at] == Done) {
        stack.pop_back();
        continue;
      }
      state[at] = Open;
      expanded = true;
      for (const std::vector<int>* targets : {&next[at], &used[at]}) {
        for (const int target : *targets) {
          if (state[size_t(target)] == Open) return -1;
          if (state[size_t(target)] == Unseen) stack.emplace_back(target, false);
        }
      }
      continue;
    }
    qint64 sum = m_costs[at];
    for (const int child : next[at]) sum = saturatingSum(sum, drawn[size_t(child)]);
    qint64 largest = 0;
    for (const int target : used[at]) largest = qMax(largest, drawn[size_t(target)]);
    drawn[at] = saturatingSum(sum, largest);
    state[at] = Done;
    stack.pop_back();
  }
  qint64 once = 0;
  for (const qint64 cost : m_costs) once = saturatingSum(once, cost);
  return drawn[0] - once;
}

class SvgRewrite {
 public:
  explicit SvgRewrite(const SvgText& svg) : m_reader(svg.text), m_writer(&m_out), m_work(SafePicture::MaxSvgWork) {
    m_reader.setEntityExpansionLimit(kSvgEntityExpansionLimit);
    m_work.add(svg_work::kPerCharacter, svg.text.size() + svg.expandedCharacters);
  }

  RewrittenSvg run() {
    while (!m_reader.atEnd() && !overBound()) {
      switch (m_reader.readNext()) {
        case QXmlStreamReader::StartElement:
          if (!startElement()) return {};
          break;
        case QXmlStreamReader::EndElement:
          endElement();
          break;
        case QXmlStreamReader::Characters:
          characters();
          break;
        default:
          // The document type (with its entity and attribute declarations: the reader has applied
          // them), comments, processing instructions (<?xml-stylesheet?> names a file that Qt's
          // reader loads) and entity references that the reader could not resolve.
          break;
      }
      countCopy();
    }
    // The reader passes a UTF-16 text's unpaired surrogates on; the writer cannot write them as
    // UTF-8, and what it wrote after them is not well-formed.
    if (m_reader.hasError() || m_writer.hasError() || !m_rootSeen || overBound()) return {};
    if (!countWhatIsDrawn()) return {};
    return {m_out, m_work.total()};
  }

 private:
  // Of the elements written.
  int depth() const { return int(m_open.size()); }

  bool overBound() const { return m_work.exceeded() || m_out.size() > SafePicture::MaxSvgBytes; }

  bool startElement() {
    const QStringView name = m_reader.name();
    if (!m_rootSeen) {
      if (name != u"svg") return false;
      m_rootSeen = true;
    }
    if (!countElement()) return false;
    if (m_styleDepth > 0 || animatesReference(m_reader)) return skipElement();
    const QXmlStreamAttributes attributes = m_reader.attributes();
    const bool isImage = name == u"image";
    const QList<ImageLink> imageLinks = isImage ? linksOfImage(attributes) : QList<ImageLink>();
    // An <image> without a picture and a <use> without a part to use draw nothing.
    if ((isImage && !keepsAPicture(imageLinks)) || (name == u"use" && !hasInsideLink())) return skipElement();
    const int element = m_tree.add(m_open.isEmpty() ? -1 : m_open.last(), svg_work::kPerDrawnAgain);
    m_writer.writeStartElement(m_reader.qualifiedName().toString());
    for (const QXmlStreamNamespaceDeclaration& declaration : m_reader.namespaceDeclarations()) {
      const QString attribute = declaration.prefix().isEmpty()
                                    ? QStringLiteral("xmlns")
                                    : QStringLiteral("xmlns:") + declaration.prefix().toString();
      m_writer.writeAttribute(attribute, declaration.namespaceUri().toString());
    }
    for (qsizetype i = 0; i < attributes.size(); ++i) {
      const QXmlStreamAttribute& attribute = attributes[i];
      const bool isPicture = isImage && isLink(attribute);
      const QString value = isPicture ? imageLinks[i].kept : keptAttributeValue(attribute);
      if (!value.isEmpty() || attribute.value().isEmpty())
        m_writer.writeAttribute(attribute.qualifiedName().toString(), value);
      if (isPicture) m_work.add(svg_work::kPerPicturePixel, imageLinks[i].pixels);
      if (attribute.name() == u"id") m_tree.setId(element, attribute.value().toString());
      if (name == u"use" && isLink(attribute) && !value.isEmpty()) m_tree.setUse(element, value.mid(1));
      if (attribute.name() == u"d" || attribute.name() == u"points") {
        const qint64 numbers = numbersIn(attribute.value());
        m_work.add(svg_work::kPerPathNumber, numbers);
        m_tree.addCost(element, numbers * svg_work::kPerPathNumber);
      }
    }
    m_open.append(element);
    if (name == u"style") m_styleDepth = 1;
    if (m_textDepth > 0) {
      m_work.add(svg_work::kPerTextSpan);
      m_tree.addCost(element, svg_work::kPerTextSpan);
    } else if (isTextElement(name)) {
      m_textDepth = depth();
      m_work.add(svg_work::kPerTextElement);
      m_tree.addCost(element, svg_work::kPerTextElement);
    }
    if (isGradient(name)) {
      m_gradientDepth = depth();
      m_gradientStops = 0;
    } else if (name == u"stop" && m_gradientDepth == depth() - 1) {
      ++m_gradientStops;
    }
    return true;
  }

  void endElement() {
    --m_readDepth;
    if (m_styleDepth > 0) {
      // Counted before the rewrite of the style sheet, which is no cheaper than Qt's reading of it.
      m_work.add(svg_work::kPerStyleDeclaration, m_style.count(QLatin1Char(':')));
      if (m_work.exceeded()) return;
      const QString css = styleWithoutOutsideReferences(m_style);
      const qint64 selectors = selectorsIn(css);
      m_work.add(svg_work::kPerStyleSelector, selectors);
      m_selectors += selectors;
      m_writer.writeCharacters(css);
      m_style.clear();
      m_styleDepth = 0;
    }
    if (depth() == m_textDepth) m_textDepth = 0;
    if (depth() == m_gradientDepth) {
      m_work.add(svg_work::kPerGradientStopSquaredTenths * m_gradientStops * m_gradientStops / 10);
      m_gradientDepth = 0;
    }
    m_open.removeLast();
    m_writer.writeEndElement();
  }

  void characters() {
    // Blanks around the root go: Qt's SVG decoder looks for "<svg" in the first bytes.
    if (depth() == 0) return;
    if (m_styleDepth > 0) {
      m_style += m_reader.text();
      return;
    }
    if (m_textDepth > 0) {
      m_work.add(svg_work::kPerTextCharacter, m_reader.text().size());
      m_tree.addCost(m_open.last(), m_reader.text().size() * svg_work::kPerTextCharacter);
    }
    m_writer.writeCharacters(m_reader.text().toString());
  }

  // Every element read, written or not: its depth, its attributes and their cost.
  bool countElement() {
    if (++m_readDepth > SafePicture::MaxSvgDepth) return false;
    const qint64 attributes = m_reader.attributes().size() + m_reader.namespaceDeclarations().size();
    // Beyond the text's own, the document type may give an element attributes.
    if (attributes > SafePicture::MaxSvgAttributesPerElement) return false;
    ++m_elements;
    m_work.add(svg_work::kPerElement);
    m_namespaceDeclarations += m_reader.namespaceDeclarations().size();
    qint64 prefixed = 0;
    for (const QXmlStreamAttribute& attribute : m_reader.attributes()) {
      prefixed += attribute.prefix().isEmpty() ? 0 : 1;
      if (attribute.name() == u"style" && attribute.namespaceUri().isEmpty())
        m_work.add(svg_work::kPerStyleDeclaration, attribute.value().count(QLatin1Char(':')));
    }
    addStartTagWork(m_work, attributes, prefixed, m_namespaceDeclarations);
    return !m_work.exceeded();
  }

  // Reads past the element that just started, counting what is in it.
  bool skipElement() {
    for (int depth = 1; depth > 0 && !m_reader.atEnd();) {
      switch (m_reader.readNext()) {
        case QXmlStreamReader::StartElement:
          if (!countElement()) return false;
          ++depth;
          break;
        case QXmlStreamReader::EndElement:
          --m_readDepth;
          --depth;
          break;
        default:
          break;
      }
    }
    return true;
  }

  void countCopy() {
    m_work.add(svg_work::kPerCharacter + svg_work::kPerCopiedByte, m_out.size() - m_copied);
    m_copied = m_out.size();
  }

  // What only the whole text shows: what a <use> draws again, and the match of every element
  // against every selector of the style sheets.
  bool countWhatIsDrawn() {
    if (m_tree.hasUses()) {
      const qint64 again = m_tree.drawnAgain();
      if (again < 0) return false;
      m_work.add(again);
    }
    m_work.add(svg_work::kPerElementAndSelector, m_elements * m_selectors);
    return !m_work.exceeded();
  }

  bool hasInsideLink() const {
    for (const QXmlStreamAttribute& attribute : m_reader.attributes())
      if (isLink(attribute) && !insideLink(attribute.value().toString()).isEmpty()) return true;
    return false;
  }

  QXmlStreamReader m_reader;
  QByteArray m_out;
  QXmlStreamWriter m_writer;
  SvgWork m_work;
  qsizetype m_copied = 0;
  bool m_rootSeen = false;
  int m_readDepth = 0;  // of the elements read
  int m_styleDepth = 0;
  int m_textDepth = 0;      // of the text element being written, 0 outside one
  int m_gradientDepth = 0;  // of the gradient being written, 0 outside one
  qint64 m_gradientStops = 0;
  qint64 m_elements = 0;
  qint64 m_namespaceDeclarations = 0;  // made so far
  qint64 m_selectors = 0;
  QString m_style;
  QList<int> m_open;  // the elements written and not yet ended
  DrawnTree m_tree;
};

}  // namespace

RewrittenSvg rewrittenSvg(const SvgText& svg) { return SvgRewrite(svg).run(); }

}  // namespace safe_picture_impl
