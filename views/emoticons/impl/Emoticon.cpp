/*
 * Stores the data of one emoticon; the picture is not kept, only its path.
 */
#include "views/emoticons/Emoticon.h"

#include "look/SvgIcon.h"

Emoticon::Emoticon(const QString& unicodeText, const QString& category, const QString& name, const QString& svgPath,
                   const EmoticonSignInfo& signInfo)
    : m_unicodeText(unicodeText), m_category(category), m_name(name), m_svgPath(svgPath), m_signInfo(signInfo) {}

// Makes the icon from the resource path at each call.
SvgIcon Emoticon::svgIcon() const { return SvgIcon::fromFile(QStringLiteral(":/svg_emoticons_impl/") + m_svgPath); }
