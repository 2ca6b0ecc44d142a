"""The app's window as assistive technology meets it: the process with its accessibility bridge on,
its tree read through AT-SPI, keys sent through the X server, and Orca listening, its speech read from
its debug output. Runs inside with_desktop.sh (its own D-Bus session and X display)."""

import os
import pty
import re
import signal
import subprocess
import tempfile
import threading
import time

import pyatspi
from gi.repository import GLib

APP_TITLE = "ZelvaStack | Orvanta"


def pump():
    """Lets the accessibility library take the events that keep its copy of the tree current."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(what, probe, timeout=15.0, interval=0.1):
    """Polls probe() until it returns something true, and returns that; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            seen = probe()
        except Exception:  # an object that went away while it was read
            seen = None
        if seen:
            return seen
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def stop(process, grace=5.0):
    """Ends one process that this harness started, by its id, and reaps it."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


# ---------------------------------------------------------------------------------------------------
# The tree


def role(node):
    """The node's role name; "gone" for a node that has left the tree."""
    try:
        return node.getRoleName()
    except GLib.GError:
        return "gone"


def states(node):
    try:
        return set(node.getState().getStates())
    except GLib.GError:
        return set()


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def walk(node):
    """Every node below `node` (itself included), depth first, in tree order; a node that goes away
    while it is read (a box leaving, a row being replaced) is left out with what it held."""
    yield node
    try:
        kids = list(children(node))
    except GLib.GError:
        return
    for child in kids:
        yield from walk(child)


def text_of(node):
    """The text a node shows, its own and its descendants' (what a reader's flat review reads)."""
    parts = []
    for each in walk(node):
        try:
            text = each.queryText()
        except NotImplementedError:
            continue
        content = text.getText(0, -1).replace("\ufffc", " ")
        parts.append(content)
    return re.sub(r"\s+", " ", " ".join(parts)).strip()


def describe(node):
    return f"[{role(node)} | {node.name!r}]"


class App:
    """The real executable with its bridge on, and its one window."""

    def __init__(self, executable):
        self.log = tempfile.NamedTemporaryFile(prefix="zelvastack-a11y-", suffix=".log", delete=False)
        self.process = subprocess.Popen([executable], stdout=self.log, stderr=subprocess.STDOUT)
        self.focus_node = None
        self.focus_count = 0
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")
        self.window_id = wait_until("the app's window", self._x_window, timeout=60)
        self.frame = wait_until("the app on the accessibility bus", self._frame, timeout=60)

    def _x_window(self):
        if self.process.poll() is not None:
            raise SystemExit(f"the app ended with status {self.process.returncode}:\n{self.output()}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True)
        return found.stdout.split()[0] if found.stdout.split() else None

    def _frame(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in children(desktop):
            if application.get_process_id() == self.process.pid:
                return next((child for child in children(application) if role(child) == "frame"), None)
        return None

    def output(self):
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            return log.read()

    def close(self):
        stop(self.process)
        os.unlink(self.log.name)

    # The document and what is in it

    def document(self):
        return next(node for node in walk(self.frame) if role(node) == "document web")

    def window_title(self):
        return subprocess.run(["xdotool", "getwindowname", self.window_id], capture_output=True, text=True).stdout.strip()

    def find(self, role_name, name=None, within=None):
        """The first node of role `role_name` (and accessible name `name`, when given) in the document."""
        for node in walk(within or self.document()):
            if role(node) == role_name and (name is None or node.name == name):
                return node
        return None

    def wait_for(self, role_name, name=None, timeout=15.0, within=None):
        what = f"[{role_name}{'' if name is None else f' | {name!r}'}]"
        return wait_until(what, lambda: self.find(role_name, name, within), timeout)

    def _on_focus(self, event):
        if event.detail1 and event.host_application and event.host_application.get_process_id() == self.process.pid:
            self.focus_node = event.source
            self.focus_count += 1

    def focused(self):
        """The node that holds the focus now (as the bridge last reported it), or None."""
        pump()
        node = self.focus_node
        try:
            return node if node is not None and pyatspi.STATE_FOCUSED in states(node) else None
        except GLib.GError:  # gone with its screen or dialog
            return None

    def key_to_next_focus(self, key, timeout=3.0):
        """Presses `key` and returns the node that takes the focus then (None when none does)."""
        pump()
        before = self.focus_count
        self.keys(key)
        try:
            wait_until("the focus to move", lambda: self.focus_count > before, timeout=timeout, interval=0.05)
        except AssertionError:
            return None
        return self.focus_node

    def dialogs(self):
        return [node for node in walk(self.document()) if role(node) in ("dialog", "alert")
                and pyatspi.STATE_SHOWING in states(node)]

    # Acting on it, as a reader's user does with a reader's commands

    def activate(self, node):
        """Does the node's default action (a link's jump, a button's press)."""
        action = node.queryAction()
        action.doAction(0)

    def focus(self, node):
        node.queryComponent().grabFocus()

    # The X server's keyboard

    def keys(self, *names, delay=30):
        """Presses each key in turn at the window, by X key name in xdotool's syntax."""
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window_id, "key", "--delay", str(delay), *names], check=True)

    def type(self, text, delay=30):
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window_id, "type", "--delay", str(delay), text], check=True)


# ---------------------------------------------------------------------------------------------------
# Orca


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'( voice=\w+)?\s*(\{.*\})?$")

# The dummy module opens a sound device before it says anything; ALSA's null device takes the sound.
SPEECHD_CONF = """\
Timeout 0
LogLevel 2
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
"""


class Orca:
    """Orca speaking through speech-dispatcher's dummy output module. Its debug output is written to a
    terminal, where Python writes line by line, so every line can be read as soon as it is said."""

    def __init__(self):
        self.dir = tempfile.TemporaryDirectory(prefix="zelvastack-orca-")
        socket = os.path.join(self.dir.name, "speechd.sock")
        config = os.path.join(self.dir.name, "speechd")
        os.mkdir(config)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        environment = dict(os.environ, SPEECHD_ADDRESS=f"unix_socket:{socket}")
        self.speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--log-dir", self.dir.name, "--pid-file", os.path.join(self.dir.name, "speechd.pid")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)
        wait_until("speech-dispatcher's socket", lambda: os.path.exists(socket), timeout=30)

        self.lines = []
        self.spoken = []  # (seconds since start, text)
        self.started = time.monotonic()
        self.lock = threading.Lock()
        master, slave = pty.openpty()
        prefs = os.path.join(self.dir.name, "prefs")
        os.mkdir(prefs)
        # Never --replace: it ends every Orca of this user on the machine.
        self.process = subprocess.Popen(["orca", "--user-prefs", prefs, "--debug-file", "/dev/stdout"],
                                        stdin=subprocess.DEVNULL, stdout=slave, stderr=subprocess.STDOUT,
                                        env=environment, start_new_session=True)
        os.close(slave)
        self.reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self.reader.start()
        self.wait_for_speech("Orca's start", lambda text: text == "Screen reader on.", timeout=90, since=0)

    def _read(self, master):
        pending = b""
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                break
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            for raw in complete:
                line = raw.decode("utf-8", errors="replace").rstrip("\r")
                match = SPEECH.search(line)
                with self.lock:
                    self.lines.append(line)
                    if match:
                        self.spoken.append((time.monotonic() - self.started, match.group(1)))
        os.close(master)

    def mark(self):
        """A point in the transcript: what is said after it."""
        with self.lock:
            return len(self.spoken)

    def said_since(self, mark):
        with self.lock:
            return [text for _, text in self.spoken[mark:]]

    def wait_for_speech(self, what, matches, timeout=8.0, since=None):
        """Waits until something said since `since` (a mark) matches, and returns it."""
        start = self.mark() if since is None else since
        return wait_until(what, lambda: next((text for text in self.said_since(start) if matches(text)), None), timeout)

    def settle(self, quiet=1.2, timeout=10.0):
        """Waits until Orca has said nothing for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self.lock:
                last = self.spoken[-1][0] if self.spoken else 0.0
            if time.monotonic() - self.started - last >= quiet:
                return
            time.sleep(0.1)

    def close(self):
        # Orca first: it says goodbye through speech-dispatcher.
        for process in (self.process, self.speechd):
            stop(process)
        self.reader.join(5)
        self.dir.cleanup()
