#!/usr/bin/env python3
"""wait-for-colour.py RRGGBB COUNT SECONDS

Prints "ready" once it can watch, then reads an X11 window id (decimal) from its input and grabs that
window about every 20 ms until at least COUNT of its pixels are exactly RRGGBB: then prints the
wall-clock time of that grab in ns since the epoch (as `date +%s%N`) and exits 0. Exits 1 after
SECONDS. Started before the program it watches, one process with one grab per look, so that watching
costs the machine little beside that program (ImageMagick's import takes some 300 ms of CPU per
screenshot, and Python itself most of a second to start on a busy machine).
"""
import ctypes
import sys
import time

colour, count, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XDestroyImage.argtypes = [ctypes.c_void_p]


class Image(ctypes.Structure):
    """The leading fields of Xlib's XImage."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


# A window that is not yet viewable answers a grab with an error, which must not end the watch.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, event: 0)
xlib.XSetErrorHandler(ignore_errors)

display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("wait-for-colour: cannot open the display")
# A 24-bit visual keeps a pixel in four bytes, blue first.
pixel = bytes.fromhex(colour)[::-1]
Z_PIXMAP, ALL_PLANES = 2, 0xFFFFFFFFFFFFFFFF
attributes = (ctypes.c_int * 64)()
print("ready", flush=True)
window = int(sys.stdin.readline())
deadline = time.monotonic() + seconds
while time.monotonic() < deadline:
    if xlib.XGetWindowAttributes(display, window, attributes):
        width, height = attributes[2], attributes[3]
        grabbed_at = time.time_ns()
        grabbed = xlib.XGetImage(display, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
        if grabbed:
            image = Image.from_address(grabbed)
            data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
            xlib.XDestroyImage(grabbed)
            if image.bits_per_pixel == 32:
                # Whole pixels only: each match must start on a pixel's first byte.
                seen = 0
                start = data.find(pixel)
                while start != -1 and seen < count:
                    if start % 4 == 0:
                        seen += 1
                    start = data.find(pixel, start + 1)
                if seen >= count:
                    print(grabbed_at, flush=True)
                    sys.exit(0)
    time.sleep(0.02)
sys.exit(1)
