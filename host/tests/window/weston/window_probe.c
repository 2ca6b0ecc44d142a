// A test-only weston module: asks the compositor what it knows of the windows it shows, and does
// to them what a user could through the compositor. On SIGUSR1 it reads one command from
// $ZV_PROBE_DIR/command, carries it out, and writes one line per window to $ZV_PROBE_DIR/report:
//   report       nothing more
//   resize W H   asks each window to take that size (logical pixels), as a drag of its edge would
//   close        asks each window to close, as a close button of the compositor's would
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <wayland-server-core.h>
#include <weston.h>

struct probe {
    struct weston_compositor* compositor;
    const char* dir;
};

typedef void (*window_action)(struct weston_view*, struct weston_desktop_surface*, void*);

// Calls `each` once for every window shown, however many views it has.
static void for_each_window(struct weston_compositor* compositor, window_action each, void* data) {
    struct weston_view* view;
    wl_list_for_each(view, &compositor->view_list, link) {
        if (!weston_surface_is_desktop_surface(view->surface)) continue;
        int seen = 0;
        struct weston_view* earlier;
        wl_list_for_each(earlier, &compositor->view_list, link) {
            if (earlier == view) break;
            if (earlier->surface == view->surface) seen = 1;
        }
        if (!seen) each(view, weston_surface_get_desktop_surface(view->surface), data);
    }
}

static const char* or_empty(const char* text) {
    return text ? text : "";
}

// Tab-separated: the client's pid, app_id, title, position on the screen, window geometry within
// the surface (logical pixels) and buffer scale. (The size limits weston 10 holds lag behind the
// client's, so the size a resize ends at tells them instead.)
static void write_window(struct weston_view* view, struct weston_desktop_surface* window, void* data) {
    const struct weston_geometry geometry = weston_desktop_surface_get_geometry(window);
    fprintf(data, "pid=%d\tapp_id=%s\ttitle=%s\tposition=%d,%d\tgeometry=%d,%d,%d,%d\tscale=%d\n",
            (int)weston_desktop_surface_get_pid(window), or_empty(weston_desktop_surface_get_app_id(window)),
            or_empty(weston_desktop_surface_get_title(window)), (int)view->geometry.x, (int)view->geometry.y,
            geometry.x, geometry.y, geometry.width, geometry.height, view->surface->buffer_viewport.buffer.scale);
}

static void resize_window(struct weston_view* view, struct weston_desktop_surface* window, void* data) {
    (void)view;
    const int* size = data;
    weston_desktop_surface_set_size(window, size[0], size[1]);
}

static void close_window(struct weston_view* view, struct weston_desktop_surface* window, void* data) {
    (void)view;
    (void)data;
    weston_desktop_surface_close(window);
}

static void carry_out(struct probe* probe, const char* command) {
    int size[2];
    if (sscanf(command, "resize %d %d", &size[0], &size[1]) == 2) {
        for_each_window(probe->compositor, resize_window, size);
    } else if (strncmp(command, "close", 5) == 0) {
        for_each_window(probe->compositor, close_window, NULL);
    }
}

// The report is written beside its name and renamed, so a reader never sees half of it.
static void write_report(struct probe* probe) {
    char path[4096], partial[4096];
    snprintf(path, sizeof path, "%s/report", probe->dir);
    snprintf(partial, sizeof partial, "%s/report.partial", probe->dir);
    FILE* out = fopen(partial, "w");
    if (!out) return;
    for_each_window(probe->compositor, write_window, out);
    if (fclose(out) == 0) rename(partial, path);
}

static int on_signal(int signal_number, void* data) {
    (void)signal_number;
    struct probe* probe = data;
    char path[4096], command[256] = "";
    snprintf(path, sizeof path, "%s/command", probe->dir);
    FILE* in = fopen(path, "r");
    if (in) {
        if (!fgets(command, sizeof command, in)) command[0] = '\0';
        fclose(in);
    }
    carry_out(probe, command);
    write_report(probe);
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    const char* dir = getenv("ZV_PROBE_DIR");
    if (!dir) {
        weston_log("window probe: ZV_PROBE_DIR is not set\n");
        return -1;
    }
    struct probe* probe = calloc(1, sizeof *probe);
    if (!probe) return -1;
    probe->compositor = compositor;
    probe->dir = dir;
    wl_event_loop_add_signal(wl_display_get_event_loop(compositor->wl_display), SIGUSR1, on_signal, probe);
    return 0;
}
