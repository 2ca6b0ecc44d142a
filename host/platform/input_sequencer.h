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
// events and mouse events apart, and hands the page the next of each kind only once the page has
// handled the one before: a click right after quick typing reaches the page before the last keys (which
// then land in whatever the click focused), and a key typed right after a click can reach the page
// before the click. So a button event waits while keys delivered before it may still wait in the
// engine, and a key waits while button events delivered before it may; whatever comes after a waiting
// event waits behind it.
// The page reports each button event it receives. Keys it reports through a barrier: a marker sent
// after them that queues behind them in the engine; once the page reports it, every key before it has
// been handled.
template <typename Event>
class InputSequencer {
public:
    using Deliver = std::function<void(Event)>;
    using SendBarrier = std::function<void()>;

    InputSequencer(Deliver deliver, SendBarrier send_barrier)
        : deliver_(std::move(deliver)), send_barrier_(std::move(send_barrier)) {}

    void arrive(Event event, InputKind kind) {
        if (held_.empty() && may_pass(kind)) {
            pass(std::move(event), kind);
            return;
        }
        held_.emplace_back(std::move(event), kind);
        drain();
    }

    // The page has handled the oldest barrier still on its way, and with it every key sent before it.
    void barrier_reached() {
        if (barriers_.empty()) return;
        keys_confirmed_ = std::max(keys_confirmed_, barriers_.front());
        barriers_.pop_front();
        drain();
    }

    // The page has received a button event. Reports of button events the sequencer did not deliver
    // (a driver's synthesised clicks) confirm nothing beyond what it delivered.
    void button_reached() {
        if (buttons_confirmed_ < buttons_delivered_) ++buttons_confirmed_;
        drain();
    }

    // No report can come (the page was replaced or its process ended) or one is overdue: what is held
    // goes at once, as the engine alone would have sent it.
    void give_up() {
        while (!held_.empty()) {
            auto [event, kind] = std::move(held_.front());
            held_.pop_front();
            pass(std::move(event), kind);
        }
        keys_confirmed_ = keys_delivered_;
        buttons_confirmed_ = buttons_delivered_;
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

    Deliver deliver_;
    SendBarrier send_barrier_;
    std::deque<std::pair<Event, InputKind>> held_;
    std::uint64_t keys_delivered_ = 0;
    std::uint64_t keys_confirmed_ = 0;  // delivered keys the page is known to have handled
    std::deque<std::uint64_t> barriers_;  // for each barrier on its way, oldest first: the keys sent before it
    std::uint64_t buttons_delivered_ = 0;
    std::uint64_t buttons_confirmed_ = 0;
};

}  // namespace zv
