#include "platform/input_sequencer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zv {
namespace {

// Events are their names; "|" stands for a barrier sent to the page.
class Sequence {
public:
    Sequence() : sequencer_([this](std::string event) { sent_.push_back(event); }, [this] { sent_.push_back("|"); }) {}

    void key(const std::string& name) { sequencer_.arrive(name, InputKind::key); }
    void button(const std::string& name) { sequencer_.arrive(name, InputKind::button); }
    void pointer(const std::string& name) { sequencer_.arrive(name, InputKind::pointer); }

    InputSequencer<std::string>& sequencer() { return sequencer_; }

    // What went to the engine since the last call.
    std::vector<std::string> sent() { return std::exchange(sent_, {}); }

private:
    std::vector<std::string> sent_;
    InputSequencer<std::string> sequencer_;
};

using Sent = std::vector<std::string>;

TEST(InputSequencer, PassesClicksAndPointerMovesAtOnceWhileNoKeyIsUnconfirmed) {
    Sequence input;
    input.pointer("move");
    input.button("press");
    input.button("release");
    EXPECT_EQ(input.sent(), (Sent{"move", "press", "release"}));
    EXPECT_FALSE(input.sequencer().holding());
}

TEST(InputSequencer, HoldsAClickAndWhatFollowsUntilTheKeysBeforeItHaveReachedThePage) {
    Sequence input;
    input.key("a down");
    input.key("a up");
    input.pointer("move");
    input.button("press");
    // The keys and the move go at once; the press waits behind a barrier.
    EXPECT_EQ(input.sent(), (Sent{"a down", "a up", "move", "|"}));
    input.button("release");
    input.key("b down");
    input.pointer("move 2");
    EXPECT_EQ(input.sent(), Sent{});
    EXPECT_TRUE(input.sequencer().holding());

    input.sequencer().barrier_reached();
    // The key after the click waits in turn until the page has the click.
    EXPECT_EQ(input.sent(), (Sent{"press", "release"}));
    input.sequencer().button_reached();
    input.sequencer().button_reached();
    EXPECT_EQ(input.sent(), (Sent{"b down", "move 2"}));
    EXPECT_FALSE(input.sequencer().holding());
}

TEST(InputSequencer, HoldsAKeyTypedRightAfterAClickUntilThePageHasThePressAndTheRelease) {
    Sequence input;
    input.button("press");
    input.button("release");
    input.key("a down");
    input.pointer("move");
    input.key("a up");
    EXPECT_EQ(input.sent(), (Sent{"press", "release"}));
    input.sequencer().button_reached();
    EXPECT_EQ(input.sent(), Sent{});
    input.sequencer().button_reached();
    EXPECT_EQ(input.sent(), (Sent{"a down", "move", "a up"}));
    input.key("b");
    EXPECT_EQ(input.sent(), (Sent{"b"}));
}

TEST(InputSequencer, ReportsOfClicksItDidNotDeliverConfirmNothingLater) {
    Sequence input;
    // A driver's synthesised click reaches the page without passing here.
    input.sequencer().button_reached();
    input.button("press");
    input.key("a");
    EXPECT_EQ(input.sent(), (Sent{"press"}));
    input.sequencer().button_reached();
    EXPECT_EQ(input.sent(), (Sent{"a"}));
}

TEST(InputSequencer, SendsOneBarrierForSeveralClicksBehindTheSameKeys) {
    Sequence input;
    input.key("a");
    input.button("press");
    input.button("release");
    input.button("press 2");
    input.button("release 2");
    EXPECT_EQ(input.sent(), (Sent{"a", "|"}));
    input.sequencer().barrier_reached();
    EXPECT_EQ(input.sent(), (Sent{"press", "release", "press 2", "release 2"}));
}

TEST(InputSequencer, AClickAfterKeysTheBarrierCoveredPassesAtOnce) {
    Sequence input;
    input.key("a");
    input.button("press");
    input.sequencer().barrier_reached();
    EXPECT_EQ(input.sent(), (Sent{"a", "|", "press"}));
    input.button("release");
    input.button("press 2");
    EXPECT_EQ(input.sent(), (Sent{"release", "press 2"}));
}

TEST(InputSequencer, AKeyReleasedFromHoldNeedsItsOwnBarrierBeforeTheNextClick) {
    Sequence input;
    input.key("a");
    input.button("press");
    input.key("b");
    input.button("press 2");
    EXPECT_EQ(input.sent(), (Sent{"a", "|"}));

    input.sequencer().barrier_reached();
    EXPECT_EQ(input.sent(), (Sent{"press"}));
    input.sequencer().button_reached();
    EXPECT_EQ(input.sent(), (Sent{"b", "|"}));
    EXPECT_TRUE(input.sequencer().holding());
    input.sequencer().barrier_reached();
    EXPECT_EQ(input.sent(), (Sent{"press 2"}));
}

TEST(InputSequencer, GivingUpSendsEverythingHeldAndALateBarrierChangesNothing) {
    Sequence input;
    input.key("a");
    input.button("press");
    input.key("b");
    input.sequencer().give_up();
    EXPECT_EQ(input.sent(), (Sent{"a", "|", "press", "b"}));
    EXPECT_FALSE(input.sequencer().holding());

    // Everything delivered counts as handled: the late barrier and the report of the press change nothing.
    input.sequencer().barrier_reached();
    input.sequencer().button_reached();
    input.button("press 2");
    input.key("c");
    EXPECT_EQ(input.sent(), (Sent{"press 2"}));
    input.sequencer().button_reached();
    EXPECT_EQ(input.sent(), (Sent{"c"}));
}

TEST(InputSequencer, IgnoresABarrierReportWithNoBarrierOnItsWay) {
    Sequence input;
    input.sequencer().barrier_reached();
    input.key("a");
    input.button("press");
    EXPECT_EQ(input.sent(), (Sent{"a", "|"}));
}

}  // namespace
}  // namespace zv
