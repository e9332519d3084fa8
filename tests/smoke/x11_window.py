#!/usr/bin/env python3
"""Finds a top-level window by its title and closes it as a window manager would.

  x11_window.py wait TITLE SECONDS   prints the window id once it is mapped
  x11_window.py close ID             sends WM_DELETE_WINDOW (the close button)
"""
import sys
import time

from Xlib import X, display, protocol


def title_of(dpy, window):
    utf8 = dpy.intern_atom('UTF8_STRING')
    prop = window.get_full_property(dpy.intern_atom('_NET_WM_NAME'), utf8)
    if prop is not None:
        value = prop.value
        return value.decode('utf-8') if isinstance(value, bytes) else value
    name = window.get_wm_name()
    return name if isinstance(name, str) else None


def find_mapped(dpy, title):
    for window in dpy.screen().root.query_tree().children:
        try:
            if window.get_attributes().map_state == X.IsViewable and title_of(dpy, window) == title:
                return window
        except Exception:  # the window went away while we looked
            continue
    return None


def wait(title, seconds):
    dpy = display.Display()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        window = find_mapped(dpy, title)
        if window is not None:
            print(hex(window.id))
            return 0
        time.sleep(0.2)
    print(f'no window titled {title!r} within {seconds} s', file=sys.stderr)
    return 1


def close(window_id):
    dpy = display.Display()
    window = dpy.create_resource_object('window', window_id)
    wm_protocols = dpy.intern_atom('WM_PROTOCOLS')
    delete_window = dpy.intern_atom('WM_DELETE_WINDOW')
    event = protocol.event.ClientMessage(window=window, client_type=wm_protocols,
                                         data=(32, [delete_window, X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    dpy.sync()
    return 0


if __name__ == '__main__':
    if len(sys.argv) == 4 and sys.argv[1] == 'wait':
        sys.exit(wait(sys.argv[2], float(sys.argv[3])))
    if len(sys.argv) == 3 and sys.argv[1] == 'close':
        sys.exit(close(int(sys.argv[2], 0)))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
