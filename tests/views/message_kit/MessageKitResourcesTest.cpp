// The kit's icons and priority colours: every drawing loads, the priority outlines carry their
// colour, and values outside an enumeration fall back to the first icon.
#include <gtest/gtest.h>

#include "views/message_kit/Resources.h"

namespace message_kit_resources_test {

using text_message_view_kit::Resources;

// Checks the colours and icons that Resources hands out for the enumerations of messages and
// issues. Colours come back by reference, so the first test compares addresses as well as values,
// then looks for each colour in the SVG source of its priority icon. The second test collects the
// icons of all values, shows that each one loads, renders and differs from the others, and then
// uses that difference to tell which icon a value outside an enumeration gets.
TEST(MessageKitResourcesTest, PriorityColoursAreStableObjectsAndOutlinesCarryThem) {
  const QColor& blocker = Resources::textMessagePriorityColor(TextMessagePriority::Blocker);
  EXPECT_EQ(blocker.name(), QStringLiteral("#e80000"));
  EXPECT_EQ(&blocker, &Resources::textMessagePriorityColor(TextMessagePriority::Blocker));
  const QList<std::pair<TextMessagePriority, QString>> table = {
      {TextMessagePriority::Blocker, QStringLiteral("#e80000")}, {TextMessagePriority::Critical, QStringLiteral("#ff6600")},
      {TextMessagePriority::High, QStringLiteral("#fbbc05")},    {TextMessagePriority::Normal, QStringLiteral("#34a853")},
      {TextMessagePriority::Low, QStringLiteral("#4285f4")},     {TextMessagePriority::Trivial, QStringLiteral("#7866f6")},
  };
  // The search runs over the raw SVG bytes, so the colour must stand there in the same lower-case
  // hex form as in the table. An outline that carries its colour but also keeps a pure black part
  // fails.
  for (const auto& [priority, colour] : table) {
    SCOPED_TRACE(priority.name().toStdString());
    EXPECT_EQ(Resources::textMessagePriorityColor(priority).name(), colour);
    const QByteArray svg = Resources::global()->textMessagePriorityIcon(priority).data();
    EXPECT_TRUE(svg.contains(colour.toLatin1()));
    EXPECT_FALSE(svg.contains("#000000"));
  }
  // A priority without a colour of its own gets a grey that is not in the table, so it cannot be
  // mistaken for a real priority.
  EXPECT_EQ(Resources::textMessagePriorityColor(TextMessagePriority(TextMessagePriority::Value(9))).name(),
            QStringLiteral("#808080"));
}

TEST(MessageKitResourcesTest, EveryIconLoadsAndOutsideValuesFallBack) {
  Resources* resources = Resources::global();
  QList<SvgIcon> icons;
  for (const IssueType& value : IssueType::all()) icons.append(resources->issueTypeIcon(value));
  for (const IssueStatus& value : IssueStatus::all()) icons.append(resources->issueStatusIcon(value));
  for (const TextMessagePriority& value : TextMessagePriority::all()) icons.append(resources->textMessagePriorityIcon(value));
  for (const TextMessageType& value : TextMessageType::all()) icons.append(resources->textMessageTypeIcon(value));
  for (const TextMarkupType& value : TextMarkupType::all()) icons.append(resources->textMarkupTypeIcon(value));
  icons.append(resources->meetingDateTimeDurationIcon());
  icons.append(resources->assignIcon());
  // The five lists give 27 icons and the two single ones make 29. A new value in one of the
  // enumerations changes this number.
  ASSERT_EQ(icons.size(), 29);
  for (qsizetype i = 0; i < icons.size(); ++i) {
    EXPECT_FALSE(icons.at(i).isNull()) << i;
    // Loaded data can still fail to render, so each icon is also drawn at 16 by 16 pixels.
    EXPECT_FALSE(icons.at(i).toImage(QSize(16, 16)).isNull()) << i;
    // Compares each pair once, 29 * 28 / 2 = 406 pairs. The fallback checks below rely on this:
    // equality with one icon says something only if no two values share a drawing.
    for (qsizetype j = 0; j < i; ++j) EXPECT_NE(icons.at(i), icons.at(j)) << i << " " << j;
  }

  EXPECT_EQ(resources->issueStatusIcon(IssueStatus(IssueStatus::Value(6))), resources->issueStatusIcon(IssueStatus::Backlog));
  EXPECT_EQ(resources->textMessageTypeIcon(TextMessageType::Meeting).data(),
            SvgIcon::fromFile(QStringLiteral(":/text_message_view_kit/text-message-type-icon/meeting.svg")).data());
  EXPECT_EQ(resources->textMessageTypeIcon(TextMessageType(TextMessageType::Value(7))),
            resources->textMessageTypeIcon(TextMessageType::Regular));
  EXPECT_EQ(resources->issueTypeIcon(IssueType(IssueType::Value(0))), resources->issueTypeIcon(IssueType::Task));
  EXPECT_EQ(resources->textMarkupTypeIcon(TextMarkupType(TextMarkupType::Value(9))),
            resources->textMarkupTypeIcon(TextMarkupType::TextPlain));
  // The fallback for priorities is Normal, which is not the first entry of the priority menu or of
  // the colour table.
  EXPECT_EQ(resources->textMessagePriorityIcon(TextMessagePriority(TextMessagePriority::Value(8))),
            resources->textMessagePriorityIcon(TextMessagePriority::Normal));
}

}  // namespace message_kit_resources_test
