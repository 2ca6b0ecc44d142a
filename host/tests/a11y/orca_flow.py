"""One working session with Orca at the real window, driven from the X11 keyboard: a screen change, a
pallet card, Create Pallet, the scan loop (not found, found, added), Complete Pallet, Record Sale, the
sale marked paid and shipped, and the Settings screen's Tab order. Each step asserts what Orca says. orca_flow.py APP [TRANSCRIPT]"""

import os
import sys

import pyatspi
from gi.repository import GLib

from desktop import APP_TITLE, App, Orca, describe, role, states, text_of, wait_until


def title(screen):
    return f"{screen} – {APP_TITLE}"


class Flow:
    def __init__(self, app, orca):
        self.app = app
        self.orca = orca
        self.transcript = []
        self.failures = []
        self.checked = []
        self.failed = []

    def step(self, name, action, *expected, timeout=15.0):
        """Runs `action`, then waits for each expected utterance (a predicate over one text said, with a
        description) among what Orca says after it. Records what was said either way."""
        self.orca.settle()
        mark = self.orca.mark()
        missing = []
        try:
            action()
        except (AssertionError, GLib.GError) as error:
            missing.append(f"the step's keys could not be sent: {error}")
        for what, matches in expected:
            try:
                self.orca.wait_for_speech(what, matches, timeout=timeout, since=mark)
            except AssertionError:
                missing.append(what)
        self.orca.settle()
        said = self.orca.said_since(mark)
        self.transcript.append((name, said))
        self.checked.append(name)
        if missing:
            self.failed.append(name)
        print(f"-- {name}")
        for text in said:
            print(f"   said: {text}")
        for what in missing:
            print(f"   MISSING: {what}")
            self.failures.append(f"{name}: {what} (said: {said})")
        return said

    def press(self, *keys):
        return lambda: self.app.keys(*keys)

    def tab_to(self, matches, what, key="Tab", limit=40):
        """Presses Tab (or `key`) until the focused node matches."""
        def action():
            for _ in range(limit):
                node = self.app.key_to_next_focus(key)
                try:
                    if node is not None and matches(node):
                        return
                except GLib.GError:  # a node that went away
                    pass
            raise AssertionError(f"{what} is not reached by {key}")
        return action

    def return_on(self, role_name, name, key="Tab"):
        """Presses Tab (or `key`) until the control is focused, then Return."""
        return lambda: (self.tab_to(named(role_name, name), name, key=key)(), self.app.keys("Return"))

    def check(self, name, condition, detail):
        self.checked.append(name)
        if not condition:
            self.failed.append(name)
            print(f"   FAILED: {detail}")
            self.failures.append(f"{name}: {detail}")


def contains(part):
    return lambda text: part in text


def starts(part):
    return lambda text: text.startswith(part)


def named(role_name, name):
    return lambda node: role(node) == role_name and node.name == name


def main():
    app = App(sys.argv[1])
    orca = None
    try:
        app.wait_for("heading", "Dashboard")
        orca = Orca()
        flow = Flow(app, orca)
        run(flow, app)
    finally:
        if orca is not None:
            orca.close()
            if os.environ.get("ZV_ORCA_DEBUG"):
                with open(os.environ["ZV_ORCA_DEBUG"], "w", encoding="utf-8") as out:
                    out.write("\n".join(orca.lines))
        app.close()
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            for name, said in flow.transcript:
                out.write(f"{name}\n" + "".join(f"  {text}\n" for text in said))
    failed = len(set(flow.failed))
    print(f"{len(set(flow.checked)) - failed} passed, {failed} failed")
    for failure in flow.failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if flow.failures else 0


def run(flow, app):
    step = flow.step

    # A screen change from the sidebar is heard as the window's new title.
    step("Return on the sidebar's Pallets link",
         flow.return_on("link", "Pallets"),
         (f"the title {title('Pallets')!r}", contains(title("Pallets"))))
    app.wait_for("push button", "Create Pallet")

    # A pallet card's link is its name; the rest of the card is its description.
    step("Tab to the TV Lot #003 card",
         flow.tab_to(lambda node: role(node) == "link" and node.name.startswith("TV Lot #003"), "the TV Lot #003 card"),
         ("the link named by the pallet's name", starts("TV Lot #003 link")),
         ("the card's figures as its description", contains("Cost: $4,200.00")))

    # Create Pallet opens a dialog that is announced as one, then its first field.
    step("Return on Create Pallet",
         flow.return_on("push button", "Create Pallet", key="shift+Tab"),
         ("the dialog", contains("Create New Pallet dialog")),
         ("its first field", contains("Pallet Name")))
    step("Tab to the disabled Create & Start Building",
         flow.tab_to(named("push button", "Create & Start Building"), "Create & Start Building", limit=8),
         # Orca 43 says "grayed" for an unavailable control.
         ("the button, unavailable", lambda text: "Create & Start Building" in text and ("unavailable" in text or "grayed" in text)))
    step("Create & Start Building with a name",
         lambda: (flow.tab_to(named("entry", "Pallet Name"), "Pallet Name", key="shift+Tab")(),
                  app.type("Orca Lot"),
                  flow.tab_to(named("push button", "Create & Start Building"), "Create & Start Building")(),
                  app.keys("Return")),
         (f"the title {title('Mixed Electronics #042')!r}", contains(title("Mixed Electronics #042"))),
         ("the identifier field", contains("entry")))
    field = app.wait_for("entry")
    flow.check("Create & Start Building", pyatspi.STATE_FOCUSED in states(field), f"{describe(field)} is not focused")

    # The scan loop, as a scanner types: the field keeps the focus throughout.
    step("12345 and Return", lambda: (app.type("12345"), app.keys("Return")),
         ("the not-found message", contains("Item not found. Please check the ZVID.")))
    # The looked-up text stands selected, so the next scan replaces it.
    step("a ZVID and Return", lambda: (app.type("ZV-2026-009999"), app.keys("Return")),
         ("the unit found, and that Enter adds it", contains("Item found: MacBook Air M2 - 256GB")),
         ("that Enter adds it", contains("press Enter to add")))
    step("Return on the unit found", flow.press("Return"),
         ("the unit added and the count", contains("Added MacBook Air M2 - 256GB. 4 items on pallet")))
    # The next key goes to the field: the focus never left it.
    app.type("Z")
    flow.check("the scan loop", wait_until("the key in the field", lambda: text_of(field) == "Z", timeout=5),
               f"the field holds {text_of(field)!r}")
    app.keys("BackSpace")

    # Complete Pallet: a dialog that reads its body, then the Pallets screen with a control focused.
    step("Return on Mark Complete",
         flow.return_on("push button", "Mark Complete", key="shift+Tab"),
         ("the dialog", contains("Complete Pallet dialog")),
         ("its body", contains("Once completed, you will not be able to add or remove items.")))
    step("Return on Complete Pallet",
         flow.return_on("push button", "Complete Pallet"),
         # Not the title: Orca still takes the dialog, gone with the Build screen, for the active window,
         # and drops the frame's new name; the focus on a control of the new screen puts that right.
         ("a control of the Pallets screen", contains("Create Pallet push button")))
    focused = app.focused()
    flow.check("Complete Pallet", focused is not None and role(focused) not in ("document web", "frame"),
               f"nothing is focused ({focused and describe(focused)})")

    # Another screen change, then Record Sale.
    step("Return on the sidebar's Sales link",
         flow.return_on("link", "Sales", key="shift+Tab"),
         (f"the title {title('Sales')!r}", contains(title("Sales"))))
    app.wait_for("push button", "Record Sale")
    step("Return on Record Sale",
         flow.return_on("push button", "Record Sale"),
         ("the dialog", contains("Record Sale dialog")))
    step("Down on Pallet", flow.press("Down"), ("the pallet chosen", contains("TV Lot #003 ($7,500.00)")))
    # That Down, the dialog's first key, drew the Customer select anew, which keeps its options' places.
    app.keys("Tab")
    step("Down on Customer", flow.press("Down"), ("the customer chosen", contains("ABC Electronics Wholesale")))
    step("Tab to Sale Price", flow.tab_to(named("entry", "Sale Price"), "Sale Price"),
         ("its value", contains("7500")))
    step("Return on Record Sale in the dialog",
         lambda: (flow.tab_to(lambda node: role(node) == "push button" and node.name == "Record Sale"
                              and any(role(a) == "dialog" for a in ancestors(node)), "the dialog's Record Sale")(),
                  app.keys("Return")),
         ("that the sale was recorded", contains("Sale recorded")))
    # Paid, then shipped: the focus stays among the sale's row actions, which carry what was done.
    # Orca reads the ship button that takes the paid button's place without its description (the
    # status), which it reads on the link the focus returns to after shipping.
    step("Return on Mark as Paid",
         flow.return_on("push button", "Mark as Paid"),
         ("the ship button that took its place", contains("Mark as Shipped push button")))
    step("Return on Mark as Shipped", flow.press("Return"), ("the dialog", contains("Mark as Shipped dialog")))
    step("Return on Mark Shipped",
         flow.return_on("push button", "Mark Shipped"),
         ("that the sale was shipped", contains("TV Lot #003 marked shipped")))

    # Settings: the Tab stop after Currency is a named control, or there is none.
    step("Return on the sidebar's Settings link",
         flow.return_on("link", "Settings", key="shift+Tab"),
         (f"the title {title('Settings')!r}", contains(title("Settings"))))
    app.wait_for("combo box", "Currency")
    step("Tab after Currency",
         lambda: (flow.tab_to(named("combo box", "Currency"), "Currency")(), app.keys("Tab")),
         ("a named control", lambda text: text.strip() not in ("", "tab")))
    focused = app.focused()
    flow.check("Tab after Currency", focused is not None and bool(focused.name) and role(focused) != "document web",
               f"the stop after Currency is {focused and describe(focused)}")


def ancestors(node):
    parent = node.parent
    while parent is not None:
        yield parent
        parent = parent.parent


if __name__ == "__main__":
    sys.exit(main())
