/*
 * Builds tap behaviours and projectiles from small rows held in memory, and checks both the values
 * read and how many errors were logged meanwhile. The fixture listens to the log for the length of
 * one test, so a test can tell a bad row that is accepted with a complaint from one accepted in
 * silence.
 */
#include "game/core/data/ConfigRow.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/definitions/ProjectileDefinition.h"

#include <gmock/gmock.h>

namespace {

using testing::SizeIs;

// Rows of the small definition tables, read without the rest of the content.
class Definitions : public testing::Test {
protected:
    Definitions()
        : m_sink(Log::AddSink([this](Log::Severity severity, const std::string& message) {
              if (severity == Log::Severity::Error)
                  errors.push_back(message);
          })) {}
    // The sink's lambda holds this, so a sink left behind would write to a destroyed vector.
    ~Definitions() override { Log::RemoveSink(m_sink); }

    // Stands before m_sink because members are initialised in order: the list must exist before
    // the sink can fill it.
    std::vector<std::string> errors;

private:
    int m_sink;
};

TEST_F(Definitions, OnlyTheTapColumnsGiveAnObjectATapBehaviour) {
    EXPECT_TRUE(OnTapBehaviorDefinition::CreateIfHasBehaviors({{"TapAudio", "SFX_OpenChest_LowLevel"}}));
    EXPECT_FALSE(OnTapBehaviorDefinition::CreateIfHasBehaviors({{"TapParticle", "ParticleRoot_OpenChest1"}}));
    EXPECT_FALSE(OnTapBehaviorDefinition::CreateIfHasBehaviors({{"TapRechargeSeconds", "30"}}));
    EXPECT_THAT(errors, SizeIs(0));
}

TEST_F(Definitions, ARechargeOfNoSecondsIsReportedAndNeverRecharges) {
    const struct {
        const char* seconds;
        bool recharges;
    } cases[] = {{"30", true}, {"0", false}, {"-5", false}};
    for (const auto& row : cases) {
        // One fixture serves all three rows; uncleared, "-5" would find two errors, its own and
        // that of "0".
        errors.clear();
        const auto behaviour = OnTapBehaviorDefinition::CreateIfHasBehaviors(
            {{"IsTapDie", "x"}, {"TapNum", "3"}, {"TapRechargeSeconds", row.seconds}});
        ASSERT_TRUE(behaviour);
        EXPECT_EQ(behaviour->RechargesTaps, row.recharges) << row.seconds;
        EXPECT_THAT(errors, SizeIs(row.recharges ? 0 : 1)) << row.seconds;
    }
}

TEST_F(Definitions, AProjectileFiresAroundItsTimeAndWantsADelayBetweenBullets) {
    // 2 - 0.5 and 2 + 0.5 are exact in binary, so the floats can be compared with EXPECT_EQ.
    const ProjectileDefinition single(
        {{"Projectile ID", "Spit"}, {"Seconds to Fire", "2"}, {"Seconds to Fire Deviation", "0.5"}});
    EXPECT_EQ(single.SecondsToFireRange.Min, 1.5f);
    EXPECT_EQ(single.SecondsToFireRange.Max, 2.5f);
    EXPECT_FALSE(single.HasMultishot());
    EXPECT_THAT(errors, SizeIs(0));

    // Three bullets with no delay still make a multishot; the delay stays 0 and one error is
    // logged.
    const ProjectileDefinition burst({{"Projectile ID", "Burst"}, {"Bullets per Shot", "3"}});
    EXPECT_TRUE(burst.HasMultishot());
    EXPECT_EQ(burst.MultishotDelay, 0);
    EXPECT_THAT(errors, SizeIs(1));
}

} // namespace
