/*
 * Deleters that let unique_ptr release GLib objects on every exit path; unique_ptr skips them for
 * null, so they need no check.
 */
#pragma once

#include <glib-object.h>

#include <memory>

namespace zv {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

// Owns one reference to a GObject.
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// GBytes is reference-counted but is no GObject, so it needs its own unref.
struct GBytesUnref {
    void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};

using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

}  // namespace zv
