#include "platform/input/input_order.h"

#include <gtk/gtk.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gobject_ptr.h"
#include "platform/input/input_sequencer.h"

namespace zv {

namespace {

struct GdkEventFree {
    void operator()(GdkEvent* event) const { gdk_event_free(event); }
};
using GdkEventPtr = std::unique_ptr<GdkEvent, GdkEventFree>;

constexpr const char* world = "zelvastack-input";
constexpr const char* barrier_channel = "zvInputBarrier";
constexpr const char* button_channel = "zvInputButton";

// The barrier is a key no keyboard sends: F20 with no hardware key behind it, which the engine names
// as GDK does ("F20") with the code "Unidentified". The script takes it before any handler of the
// page sees it, and reports every press and release of the three mouse buttons the page receives.
constexpr guint barrier_keyval = GDK_KEY_F20;
constexpr const char* page_script = R"js(
((barrierKey, barrierChannel, buttonChannel) => {
  const isBarrier = (event) => event.key === barrierKey && event.code === "Unidentified";
  const report = (channel) => window.webkit.messageHandlers[channel].postMessage(null);
  addEventListener("keydown", (event) => {
    if (!event.isTrusted || !isBarrier(event)) return;
    event.stopImmediatePropagation();
    event.preventDefault();
    report(barrierChannel);
  }, true);
  addEventListener("keyup", (event) => {
    if (!event.isTrusted || !isBarrier(event)) return;
    event.stopImmediatePropagation();
    event.preventDefault();
  }, true);
  for (const type of ["mousedown", "mouseup"]) {
    addEventListener(type, (event) => {
      if (event.isTrusted && event.button <= 2) report(buttonChannel);
    }, true);
  }
})
)js";

// The script, called with the names it shares with this file.
std::string page_script_text() {
    std::string text(page_script);
    const char* separator = "(";
    const char* key_name = gdk_keyval_name(barrier_keyval);
    for (const char* name : {key_name, barrier_channel, button_channel}) {
        text.append(separator).append("\"").append(name).append("\"");
        separator = ", ";
    }
    return text.append(");");
}

std::string message_signal(const char* channel) {
    return std::string("script-message-received::") + channel;
}

std::optional<InputKind> kind_of(const GdkEvent* event) {
    switch (event->type) {
        case GDK_KEY_PRESS:
        case GDK_KEY_RELEASE:
            return InputKind::key;
        case GDK_BUTTON_PRESS:
        case GDK_BUTTON_RELEASE:
            // The page hears of the three mouse buttons; the engine takes the others itself.
            return event->button.button <= 3 ? InputKind::button : InputKind::pointer;
        // The engine counts clicks itself and drops GDK's double and triple presses.
        case GDK_2BUTTON_PRESS:
        case GDK_3BUTTON_PRESS:
        case GDK_MOTION_NOTIFY:
        case GDK_SCROLL:
        case GDK_ENTER_NOTIFY:
        case GDK_LEAVE_NOTIFY:
        case GDK_TOUCH_BEGIN:
        case GDK_TOUCH_UPDATE:
        case GDK_TOUCH_END:
        case GDK_TOUCH_CANCEL:
            return InputKind::pointer;
        default:
            return std::nullopt;
    }
}

// What GTK itself installs as GDK's event handler.
void pass_to_gtk(GdkEvent* event, gpointer) {
    gtk_main_do_event(event);
}

bool is_barrier(const GdkEvent* event) {
    return (event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE) && event->key.keyval == barrier_keyval &&
           event->key.hardware_keycode == 0;
}

class InputOrder {
public:
    explicit InputOrder(WebKitWebView* view)
        : view_(view),
          manager_(WEBKIT_USER_CONTENT_MANAGER(g_object_ref(webkit_web_view_get_user_content_manager(view)))),
          questions_(g_cancellable_new()),
          sequencer_([](GdkEventPtr event) { gtk_main_do_event(event.get()); }, [this] { send_barrier(); },
                     [this](std::uint64_t question) { ask(question); }) {
        barrier_handler_ = g_signal_connect(manager_.get(), message_signal(barrier_channel).c_str(),
                                            G_CALLBACK(on_barrier_reached), this);
        button_handler_ = g_signal_connect(manager_.get(), message_signal(button_channel).c_str(),
                                           G_CALLBACK(on_button_reached), this);
        webkit_user_content_manager_register_script_message_handler_in_world(manager_.get(), barrier_channel, world);
        webkit_user_content_manager_register_script_message_handler_in_world(manager_.get(), button_channel, world);
        WebKitUserScript* script = webkit_user_script_new_for_world(
            page_script_text().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
            world, nullptr, nullptr);
        webkit_user_content_manager_add_script(manager_.get(), script);
        webkit_user_script_unref(script);
        // A new page or a new web process reports nothing of what went to the old one.
        g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
        g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_process_ended), this);
        gdk_event_handler_set(on_event, this, nullptr);
    }

    ~InputOrder() {
        gdk_event_handler_set(pass_to_gtk, nullptr, nullptr);
        g_cancellable_cancel(questions_.get());
        g_signal_handler_disconnect(manager_.get(), barrier_handler_);
        g_signal_handler_disconnect(manager_.get(), button_handler_);
        webkit_user_content_manager_unregister_script_message_handler_in_world(manager_.get(), barrier_channel, world);
        webkit_user_content_manager_unregister_script_message_handler_in_world(manager_.get(), button_channel, world);
    }

    InputOrder(const InputOrder&) = delete;
    InputOrder& operator=(const InputOrder&) = delete;

private:
    static void on_event(GdkEvent* event, gpointer data) {
        auto& self = *static_cast<InputOrder*>(data);
        const auto kind = kind_of(event);
        // Anything but input, input for other windows (a select's pop-up list), and a barrier that an
        // input method hands back go to GTK at once.
        if (!kind || !self.for_view(event) || is_barrier(event)) {
            gtk_main_do_event(event);
            return;
        }
        if (*kind == InputKind::key) self.last_key_.reset(gdk_event_copy(event));
        self.sequencer_.arrive(GdkEventPtr(gdk_event_copy(event)), *kind);
    }

    bool for_view(const GdkEvent* event) const {
        GdkWindow* toplevel = gtk_widget_get_window(gtk_widget_get_toplevel(GTK_WIDGET(view_)));
        return toplevel != nullptr && event->any.window != nullptr &&
               gdk_window_get_toplevel(event->any.window) == toplevel;
    }

    // Press and release of the barrier key, made from the last key the user typed so that they carry
    // its window and device; sent to the view itself, past any key handling of the window.
    void send_barrier() {
        if (!last_key_) return;
        for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
            GdkEventPtr barrier(gdk_event_copy(last_key_.get()));
            GdkEventKey& key = barrier->key;
            key.type = type;
            key.time = GDK_CURRENT_TIME;
            key.state = 0;
            key.keyval = barrier_keyval;
            key.hardware_keycode = 0;
            key.is_modifier = 0;
            g_free(key.string);
            key.string = g_strdup("");
            key.length = 0;
            gtk_widget_event(GTK_WIDGET(view_), barrier.get());
        }
    }

    struct Question {
        InputOrder* order;
        std::uint64_t number;
    };

    // The smallest script there is, in the ordering's own world: only its answer matters.
    void ask(std::uint64_t question) {
        webkit_web_view_evaluate_javascript(view_, "0", -1, world, nullptr, questions_.get(), on_answer,
                                            new Question{this, question});
    }

    static void on_answer(GObject* view, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Question> question(static_cast<Question*>(data));
        GError* failure = nullptr;
        const GObjectPtr<JSCValue> value(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &failure));
        const GErrorPtr error(failure);
        // An error is an answer too (the process ended, which give_up() follows), unless the order
        // itself has gone.
        if (error && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
        question->order->sequencer_.answered(question->number);
    }

    static void on_barrier_reached(WebKitUserContentManager*, JSCValue*, gpointer data) {
        static_cast<InputOrder*>(data)->sequencer_.barrier_reached();
    }

    static void on_button_reached(WebKitUserContentManager*, JSCValue*, gpointer data) {
        static_cast<InputOrder*>(data)->sequencer_.button_reached();
    }

    static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
        if (event == WEBKIT_LOAD_COMMITTED) static_cast<InputOrder*>(data)->sequencer_.give_up();
    }

    static void on_process_ended(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
        static_cast<InputOrder*>(data)->sequencer_.give_up();
    }

    WebKitWebView* view_;  // owns this object
    GObjectPtr<WebKitUserContentManager> manager_;
    GObjectPtr<GCancellable> questions_;
    InputSequencer<GdkEventPtr> sequencer_;
    GdkEventPtr last_key_;
    gulong barrier_handler_ = 0;
    gulong button_handler_ = 0;
};

}  // namespace

void keep_input_order(WebKitWebView* view) {
    g_object_set_data_full(G_OBJECT(view), "zv-input-order", new InputOrder(view),
                           [](gpointer order) { delete static_cast<InputOrder*>(order); });
}

}  // namespace zv
