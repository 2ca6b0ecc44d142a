#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace zv {

enum class InputKind {
    key,      // a key pressed or released
    button,   // a mouse button pressed or released
    pointer,  // any other pointer input: motion, scrolling, crossing, touch
};

// Keeps the page receiving keys and clicks in the order the user gave them. The web engine queues key
// events and mouse events apart, and hands the web process the next of each kind only once it has
// handled the one before: a click right after quick typing reaches the page before the last keys (which
// then land in whatever the click focused), and a key typed right after a click can reach the page
// before the click. So a button event waits while keys delivered before it may still wait in the
// engine, and a key waits while button events delivered before it may; whatever comes after a waiting
// event waits behind it.
//
// Every wait ends on evidence, never on a clock: a page that is merely busy answers late, and one
// that can never answer (its process ended, it was replaced) ends the wait through give_up().
// - Keys: a barrier, a marker sent after them that queues behind them in the engine; once the page
//   reports it, every key before it has been handled.
// - Button events: the page reports each one it receives, but not all reach it as events (a disabled
//   control gets none, a menu of the engine's takes the release). So the web process is also asked a
//   question after mouse input, one at a time: its answer comes after it has handled everything
//   sent to it before the question, and after the engine has sent it the next mouse event that was
//   waiting. Each answer thus leaves one event fewer of those delivered that may still wait in the
//   engine; when none may, every button event delivered has reached the web process, and a key
//   sent now reaches it after them.
template <typename Event>
class InputSequencer {
public:
    using Deliver = std::function<void(Event)>;
    using Send = std::function<void()>;
    using Ask = std::function<void(std::uint64_t question)>;

    InputSequencer(Deliver deliver, Send send_barrier, Ask ask)
        : deliver_(std::move(deliver)), send_barrier_(std::move(send_barrier)), ask_(std::move(ask)) {}

    void arrive(Event event, InputKind kind) {
        if (held_.empty() && may_pass(kind)) {
            pass(std::move(event), kind);
        } else {
            held_.emplace_back(std::move(event), kind);
            drain();
        }
        ask_if_unsure();
    }

    // The page has handled the oldest barrier still on its way, and with it every key sent before it.
    void barrier_reached() {
        if (barriers_.empty()) return;
        keys_confirmed_ = std::max(keys_confirmed_, barriers_.front());
        barriers_.pop_front();
        drain();
        ask_if_unsure();
    }

    // The page has received a button event. Reports of button events the sequencer did not deliver
    // (a driver's synthesised clicks) confirm nothing beyond what it delivered.
    void button_reached() {
        if (buttons_confirmed_ < buttons_delivered_) ++buttons_confirmed_;
        drain();
        ask_if_unsure();
    }

    // The web process has answered `question`; an answer to one asked before give_up() tells nothing.
    void answered(std::uint64_t question) {
        if (!asking_ || question != questions_) return;
        asking_ = false;
        if (mouse_unsure_ > 0) --mouse_unsure_;
        if (mouse_unsure_ == 0) buttons_confirmed_ = buttons_delivered_;
        drain();
        ask_if_unsure();
    }

    // No report or answer can come any more (the page was replaced or its process ended): what is
    // held goes at once, and nothing on its way to the old page is waited for again.
    void give_up() {
        barriers_.clear();
        asking_ = false;
        while (!held_.empty()) {
            auto [event, kind] = std::move(held_.front());
            held_.pop_front();
            pass(std::move(event), kind);
        }
        keys_confirmed_ = keys_delivered_;
        buttons_confirmed_ = buttons_delivered_;
        mouse_unsure_ = 0;
    }

    [[nodiscard]] bool holding() const { return !held_.empty(); }

private:
    [[nodiscard]] bool may_pass(InputKind kind) const {
        if (kind == InputKind::key) return buttons_confirmed_ == buttons_delivered_;
        if (kind == InputKind::button) return keys_confirmed_ == keys_delivered_;
        return true;
    }

    void pass(Event event, InputKind kind) {
        if (kind == InputKind::key) ++keys_delivered_;
        if (kind == InputKind::button) ++buttons_delivered_;
        if (kind != InputKind::key) ++mouse_unsure_;
        deliver_(std::move(event));
    }

    void drain() {
        while (!held_.empty()) {
            const InputKind kind = held_.front().second;
            if (!may_pass(kind)) {
                // One barrier behind the last key delivered is enough; button events need none.
                if (kind == InputKind::button && (barriers_.empty() || barriers_.back() < keys_delivered_)) {
                    barriers_.push_back(keys_delivered_);
                    send_barrier_();
                }
                return;
            }
            auto [event, held_kind] = std::move(held_.front());
            held_.pop_front();
            pass(std::move(event), held_kind);
        }
    }

    // One question at a time, while any mouse input delivered may still wait in the engine: asked
    // also when nothing is held, so that what a key may have to wait for stays a question or two.
    void ask_if_unsure() {
        if (asking_ || mouse_unsure_ == 0) return;
        asking_ = true;
        ask_(++questions_);
    }

    Deliver deliver_;
    Send send_barrier_;
    Ask ask_;
    std::deque<std::pair<Event, InputKind>> held_;
    std::uint64_t keys_delivered_ = 0;
    std::uint64_t keys_confirmed_ = 0;  // delivered keys the page is known to have handled
    std::deque<std::uint64_t> barriers_;  // for each barrier on its way, oldest first: the keys sent before it
    std::uint64_t buttons_delivered_ = 0;
    std::uint64_t buttons_confirmed_ = 0;  // delivered button events known to have reached the web process
    std::uint64_t mouse_unsure_ = 0;  // at most this many delivered mouse events may still wait in the engine
    std::uint64_t questions_ = 0;  // the questions asked; the last one is the one waited for
    bool asking_ = false;
};

}  // namespace zv
