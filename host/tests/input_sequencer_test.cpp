#include "platform/input/input_sequencer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zv {
namespace {

using Log = std::vector<std::string>;

// One sequence of input and of what the page and the web process tell, and everything that happens
// in order: the events delivered by name, "|" for a barrier sent, "?N" for question N asked, and
// each step that is not input as itself.
struct Case {
    const char* name;
    std::vector<std::string> steps;  // "key NAME", "button NAME", "pointer NAME", or one of the tellings below
    Log happened;
};

// A case prints as its name, in the test's name and in failures.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// What the page or the web process tells, or that no report can come any more.
constexpr const char* barrier_reached = "@barrier";  // the page has the oldest barrier on its way
constexpr const char* button_reached = "@button";    // the page has a button event
constexpr const char* gave_up = "@gone";             // the page was replaced or its process ended
// "@answer N": the web process answers question N.

Log run(const Case& c, bool& holding) {
    Log log;
    InputSequencer<std::string> sequencer([&](std::string event) { log.push_back(event); }, [&] { log.push_back("|"); },
                                          [&](std::uint64_t question) { log.push_back(std::string("?").append(std::to_string(question))); });
    for (const std::string& step : c.steps) {
        const auto space = step.find(' ');
        const std::string verb = step.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : step.substr(space + 1);
        if (verb == "key") {
            sequencer.arrive(rest, InputKind::key);
            continue;
        }
        if (verb == "button") {
            sequencer.arrive(rest, InputKind::button);
            continue;
        }
        if (verb == "pointer") {
            sequencer.arrive(rest, InputKind::pointer);
            continue;
        }
        log.push_back(step);
        if (step == barrier_reached) sequencer.barrier_reached();
        else if (step == button_reached) sequencer.button_reached();
        else if (step == gave_up) sequencer.give_up();
        else if (verb == "@answer") sequencer.answered(std::stoull(rest));
        else ADD_FAILURE() << "no such step: " << step;
    }
    holding = sequencer.holding();
    return log;
}

class InputSequencerCase : public testing::TestWithParam<Case> {};

TEST_P(InputSequencerCase, HappensInOrder) {
    bool holding = false;
    EXPECT_EQ(run(GetParam(), holding), GetParam().happened);
    EXPECT_FALSE(holding) << "something is still held at the end";
}

const Case cases[] = {
    {"ClicksAndPointerMovesPassAtOnceWhileNoKeyIsUnconfirmed",
     {"pointer move", "button press", "button release"},
     {"move", "?1", "press", "release"}},

    {"AClickWaitsUntilTheKeysBeforeItHaveReachedThePageAndAKeyAfterItForTheClick",
     {"key a down", "key a up", "pointer move", "button press", "button release", "key b down", "pointer move 2",
      "@barrier", "@button", "@button"},
     {"a down", "a up", "move", "?1", "|", "@barrier", "press", "release", "@button", "@button", "b down", "move 2"}},

    {"AKeyTypedRightAfterAClickWaitsForThePressAndTheReleaseToBeReported",
     {"button press", "button release", "key a down", "pointer move", "key a up", "@button", "@button", "key b"},
     {"press", "?1", "release", "@button", "@button", "a down", "move", "a up", "b"}},

    // A disabled control, or a menu of the engine's that takes the release: the page reports nothing,
    // and the web process's answers tell that neither event still waits in the engine.
    {"AKeyAfterAClickThePageNeverReportsGoesOnceTheAnswersLeaveNoMouseEventWaiting",
     {"button press", "button release", "key a", "@answer 1", "@answer 2", "key b"},
     {"press", "?1", "release", "@answer 1", "?2", "@answer 2", "a", "b"}},

    {"AnswersCountEveryMouseEventDeliveredBeforeTheKey",
     {"pointer move", "pointer move 2", "button press", "key a", "@answer 1", "@answer 2", "@answer 3"},
     {"move", "?1", "move 2", "press", "@answer 1", "?2", "@answer 2", "?3", "@answer 3", "a"}},

    {"ReportsOfClicksItDidNotDeliverConfirmNothingLater",
     {"@button", "button press", "key a", "@button"},
     {"@button", "press", "?1", "@button", "a"}},

    {"OneBarrierServesSeveralClicksBehindTheSameKeys",
     {"key a", "button press", "button release", "button press 2", "button release 2", "@barrier", "@button",
      "@button", "@button", "@button"},
     {"a", "|", "@barrier", "press", "release", "press 2", "release 2", "?1", "@button", "@button", "@button",
      "@button"}},

    {"AClickAfterKeysTheBarrierCoveredPassesAtOnce",
     {"key a", "button press", "@barrier", "button release", "button press 2", "@button", "@button", "@button"},
     {"a", "|", "@barrier", "press", "?1", "release", "press 2", "@button", "@button", "@button"}},

    {"AKeyReleasedFromHoldNeedsItsOwnBarrierBeforeTheNextClick",
     {"key a", "button press", "key b", "button press 2", "@barrier", "@button", "@barrier", "@button"},
     {"a", "|", "@barrier", "press", "?1", "@button", "b", "|", "@barrier", "press 2", "@button"}},

    {"ABarrierReportWithNoBarrierOnItsWayIsIgnored",
     {"@barrier", "key a", "button press", "@barrier", "@button"},
     {"@barrier", "a", "|", "@barrier", "press", "?1", "@button"}},

    // A busy page answers late, and nothing but its answer moves the click: no clock hands it back.
    {"ABusyPageKeepsTheClickBehindTheKeysHoweverLongItTakes",
     {"key a", "key b", "button press", "key c", "pointer move", "@barrier", "@button"},
     {"a", "b", "|", "@barrier", "press", "?1", "@button", "c", "move"}},

    // What waits for a page that is gone goes at once, and nothing that was on its way to it is waited
    // for again: the next page's first barrier stands for its own keys.
    {"WhenThePageIsGoneItsBarrierIsNotWaitedForAgain",
     {"key a", "button press", "key b", "@gone", "key c", "button press 2", "@barrier", "@button"},
     {"a", "|", "@gone", "press", "b", "c", "|", "@barrier", "press 2", "?1", "@button"}},

    {"WhenThePageIsGoneAnAnswerToAQuestionAskedBeforeTellsNothing",
     {"button press", "key a", "@gone", "button press 2", "key b", "@answer 1", "@answer 2"},
     {"press", "?1", "@gone", "a", "press 2", "?2", "@answer 1", "@answer 2", "b"}},
};

INSTANTIATE_TEST_SUITE_P(InputSequencer, InputSequencerCase, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv
