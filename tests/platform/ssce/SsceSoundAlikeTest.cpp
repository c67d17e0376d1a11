#include <gtest/gtest.h>

#include "platform/ssce/impl/SsceSoundAlike.h"

using platform_ssce_impl::soundAlikeKey;

TEST(SsceSoundAlikeTest, WordsThatSoundAlikeShareTheirKey) {
  const struct {
    const char* first;
    const char* second;
  } alike[] = {
      {"fone", "phone"},   {"nite", "knight"}, {"nite", "night"},     {"sity", "city"},     {"kat", "cat"},
      {"rite", "write"},   {"lam", "lamb"},    {"nation", "nashun"},  {"ej", "edge"},     {"fizishun", "physician"},
  };
  for (const auto& pair : alike) {
    EXPECT_EQ(soundAlikeKey(pair.first), soundAlikeKey(pair.second)) << pair.first << " / " << pair.second;
  }
  const struct {
    const char* first;
    const char* second;
  } different[] = {{"cat", "dog"}, {"bat", "pat"}, {"thin", "tin"}, {"ship", "sip"}};
  for (const auto& pair : different) {
    EXPECT_NE(soundAlikeKey(pair.first), soundAlikeKey(pair.second)) << pair.first << " / " << pair.second;
  }
}

TEST(SsceSoundAlikeTest, KeysOfOtherScriptsAndOddInput) {
  EXPECT_EQ(soundAlikeKey(""), "");
  EXPECT_EQ(soundAlikeKey("123-'"), "");
  EXPECT_EQ(soundAlikeKey("aeiou"), "A");
  // Letters of other scripts are kept, repeats folded.
  EXPECT_EQ(soundAlikeKey(QStringLiteral("дом")), QStringLiteral("дом"));
  EXPECT_EQ(soundAlikeKey(QStringLiteral("лл")), QStringLiteral("л"));
}
