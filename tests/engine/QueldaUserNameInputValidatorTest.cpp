#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/QueldaUserNameInputValidator.h"
#include "engine/UserEngine.h"

using QueldaUserNameInputValidatorTest = EngineFixture;

TEST_F(QueldaUserNameInputValidatorTest, ATakenNameIsRefusedAfterTheGeneralRules) {
  engine_impl::EngineImpl* engine = m_engine.get();
  engine->userEngine()->createUser(makeUser(1, "ann"));
  engine->userEngine()->createUser(makeUser(2, "bad name"));
  const QueldaUserNameInputValidator validator(engine, nullptr);
  const UserNameInputValidator base;

  // The general rules come first, even for a name a user has.
  EXPECT_EQ(validator.validate("bad name"), base.validate("bad name"));
  EXPECT_FALSE(validator.validate("bad name").isValid());

  EXPECT_EQ(validator.validate("ann"),
            InputValidationResult(false, "ann", "The \"ann\" username is already taken", "#ff0000"));
  // The comparison is exact.
  EXPECT_EQ(validator.validate("Ann"), base.validate("Ann"));
  EXPECT_TRUE(validator.validate("Ann").isValid());
  EXPECT_EQ(validator.validate("bob"), base.validate("bob"));
  EXPECT_EQ(validator.requirements(), base.requirements());
}
