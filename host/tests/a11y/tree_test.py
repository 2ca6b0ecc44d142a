"""The accessibility tree of the real window, read through AT-SPI: on every screen and in every dialog,
no focusable node without a name, every dialog named and modal, the scan's and the sales' status and
alert regions with their texts, and the window title per screen. tree_test.py APP [--dump]"""

import sys

import pyatspi
from gi.repository import GLib

from desktop import APP_TITLE, App, children, describe, role, states, text_of, wait_until, walk

# Nodes that hold the focus for the whole document, not for a control of it.
CONTAINERS = {"frame", "filler", "scroll pane", "document web", "application"}

failures = []
checked = []


def check(name, condition, detail):
    checked.append(name)
    if condition:
        print(f"ok    {name}")
    else:
        print(f"FAIL  {name}: {detail}")
        failures.append(f"{name}: {detail}")


def check_soon(name, holds, detail, timeout=15.0):
    """Checks `holds()` as soon as it is true, or once `timeout` seconds have gone by; `detail()` says
    what was there instead."""
    try:
        wait_until(name, holds, timeout=timeout)
    except AssertionError:
        pass
    check(name, holds(), detail())


def check_status(app, name, text):
    """A status region shows `text` (a part of it will do), soon."""
    check_soon(name, lambda: shows(app, "status bar", text), lambda: f"status {status_text(app, 'status bar')}")


def unnamed_focusables(root):
    found = []
    for node in walk(root):
        try:
            if role(node) in CONTAINERS:
                continue
            node_states = states(node)
            if pyatspi.STATE_FOCUSABLE in node_states and pyatspi.STATE_SHOWING in node_states and not node.name.strip():
                found.append(f"{describe(node)} in {describe(node.parent)}")
        except GLib.GError:  # gone while it was read
            continue
    return found


def dump(node, depth=0):
    names = sorted(pyatspi.stateToString(s) for s in states(node) if s in
                   (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_MODAL))
    print("  " * depth + f"{describe(node)} desc={node.description!r} {' '.join(names)}")
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            dump(child, depth + 1)


def expect_title(app, name, screen):
    expected = APP_TITLE if screen is None else f"{screen} – {APP_TITLE}"
    try:
        wait_until(f"the document title {expected!r}", lambda: app.document().name == expected, timeout=5)
        document_title = expected
    except AssertionError:
        document_title = app.document().name
    check(f"{name}: document title", document_title == expected, f"{document_title!r}, not {expected!r}")
    check_soon(f"{name}: window title", lambda: app.window_title() == expected,
               lambda: f"{app.window_title()!r}, not {expected!r}", timeout=5)


def expect_named_focusables(name, root):
    unnamed = unnamed_focusables(root)
    check(f"{name}: every focusable named", not unnamed, "; ".join(unnamed))


def open_dialog(app, opener, title):
    app.activate(opener)
    dialog = wait_until(f"the dialog {title!r}", lambda: next((d for d in app.dialogs() if d.name == title), None))
    wait_until(f"the focus inside {title!r}", lambda: app.focused() is not None and inside(app.focused(), dialog), timeout=5)
    return dialog


def inside(node, container):
    while node is not None:
        if node == container:
            return True
        node = node.parent
    return False


def expect_dialog(app, opener, title, description=None):
    dialog = open_dialog(app, opener, title)
    check(f"dialog {title!r}: named and modal", pyatspi.STATE_MODAL in states(dialog),
          f"{describe(dialog)} is not modal")
    if description is not None:
        check(f"dialog {title!r}: described", description in dialog.description,
              f"description {dialog.description!r} lacks {description!r}")
    expect_named_focusables(f"dialog {title!r}", dialog)
    return dialog


def misplaced_options(combo):
    """The options of a select without their place under its menu (where a screen reader finds the
    option chosen), or None while it has no options."""
    options = [(menu, option) for menu in children(combo) for option in children(menu)]
    if not options:
        return None
    return [option.name for menu, option in options if option.parent != menu or option.getIndexInParent() < 0]


def expect_options_placed(app, name, dialog, select):
    """Each option of the dialog's select named `select` has its place (the select may be drawn anew)."""
    def placed():
        combo = app.find("combo box", select, within=dialog)
        return combo is not None and misplaced_options(combo) == []
    check_soon(f"{name}: the {select} options have their place", placed,
               lambda: f"without a place: {misplaced_options(app.find('combo box', select, within=dialog))}")


def close_dialog(app, dialog):
    title = dialog.name
    app.activate(app.wait_for("push button", "Close", within=dialog))
    wait_until(f"{title!r} to close", lambda: all(d.name != title for d in app.dialogs()))


def go(app, link, heading):
    app.activate(app.wait_for("link", link))
    return app.wait_for("heading", heading, timeout=10)


def status_text(app, role_name):
    return [f"{node.name} {text_of(node)}" for node in walk(app.document()) if role(node) == role_name]


def shows(app, role_name, text):
    """Whether a region of role `role_name` shows `text`."""
    return any(text in shown for shown in status_text(app, role_name))


def main():
    app = App(sys.argv[1])
    try:
        if "--dump" in sys.argv:
            app.wait_for("heading", "Dashboard")
            for link, heading in [(None, "Dashboard"), ("Pallets", "Pallets"), ("Sales", "Sales"), ("Settings", "Settings")]:
                if link:
                    go(app, link, heading)
                dump(app.document())
            return 0
        run(app)
    finally:
        app.close()
    failed = len(failures)
    print(f"{len(checked) - failed} passed, {failed} failed")
    return 1 if failures else 0


def run(app):
    app.wait_for("heading", "Dashboard", timeout=30)
    expect_title(app, "Dashboard", None)
    logo = app.find("link", "Dashboard")
    check("sidebar: the logo link names where it goes", logo is not None and app.find("link", "ZelvaStack Logo") is None,
          "no logo link named 'Dashboard'")
    lists = [node for node in walk(app.document()) if role(node) == "list"]
    check("Dashboard: its lists are lists", len(lists) >= 2, f"{len(lists)} lists")
    expect_named_focusables("Dashboard", app.document())

    # Pallets, its cards and its two dialogs.
    go(app, "Pallets", "Pallets")
    app.wait_for("push button", "Create Pallet")
    expect_title(app, "Pallets", "Pallets")
    expect_named_focusables("Pallets", app.document())
    card = app.find("link", "TV Lot #003")
    check("Pallets: a card's link is named by its pallet", card is not None and "Cost: $4,200.00" in card.description,
          f"{card and describe(card)} described {card and card.description!r}")
    dialog = expect_dialog(app, app.find("push button", "Create Pallet"), "Create New Pallet")
    create = app.find("push button", "Create & Start Building", within=dialog)
    create_states = states(create)
    check("dialog 'Create New Pallet': the empty form's button is focusable and unavailable",
          pyatspi.STATE_FOCUSABLE in create_states and pyatspi.STATE_ENABLED not in create_states,
          f"states {sorted(pyatspi.stateToString(s) for s in create_states)}")
    forms = [node for node in walk(dialog) if role(node) == "form"]
    check("dialog 'Create New Pallet': no form between the dialog and its fields", not forms, f"{len(forms)} forms")
    app.type("A")
    expect_options_placed(app, "dialog 'Create New Pallet'", dialog, "Category")
    close_dialog(app, dialog)
    app.activate(app.wait_for("push button", "Actions for TV Lot #003"))
    dialog = expect_dialog(app, app.wait_for("push button", "Delete"), "Delete Pallet",
                           "Are you sure you want to delete TV Lot #003? This action cannot be undone.")
    close_dialog(app, dialog)

    # Build: the scan loop's regions, and its two dialogs.
    go(app, "Build", "Mixed Electronics #042")
    expect_title(app, "Build", "Mixed Electronics #042")
    expect_named_focusables("Build", app.document())
    back = app.find("link", "Back to Pallets")
    check("Build: the back link says where it goes", back is not None, "no link 'Back to Pallets'")
    table = app.find("table")
    check("Build: the items table is named", table is not None and table.name == "Items on Pallet (3)",
          f"{table and describe(table)}")
    field = app.wait_for("entry", "ZVID")
    wait_until("the ZVID field to take the focus", lambda: app.focused() == field, timeout=5)
    app.type("12345")
    app.keys("Return")
    wait_until("the not-found alert", lambda: shows(app, "notification", "Item not found. Please check the ZVID."))
    check("Build: the not-found alert", True, "")
    app.keys("ctrl+a")
    app.type("ZV-2026-009999")
    app.keys("Return")
    check_status(app, "Build: the found status", "Item found: MacBook Air M2 - 256GB, press Enter to add")
    app.keys("Return")
    check_status(app, "Build: the added status", "Added MacBook Air M2 - 256GB. 4 items on pallet")
    # The next key goes to the field: the focus never left it.
    app.type("Z")
    typed = wait_until("the key in the field", lambda: text_of(field) == "Z", timeout=5) if text_of(field) != "Z" else True
    check("Build: the field keeps the focus", typed, f"the field holds {text_of(field)!r}")
    app.keys("BackSpace")
    dialog = expect_dialog(app, app.find("push button", "Remove iPhone 13 Pro - 256GB - Graphite")
                           or app.find("push button", "Remove"), "Remove Item", "Are you sure you want to remove")
    close_dialog(app, dialog)
    dialog = expect_dialog(app, app.find("push button", "Mark Complete"), "Complete Pallet",
                           "Once completed, you will not be able to add or remove items.")
    check("dialog 'Complete Pallet': its figures describe it", "Total Cost:" in dialog.description,
          f"description {dialog.description!r}")
    app.activate(app.find("push button", "Complete Pallet", within=dialog))
    app.wait_for("push button", "Create Pallet", timeout=10)
    focused = wait_until("a control of the Pallets screen to take the focus",
                         lambda: app.focused() if app.focused() is not None and role(app.focused()) not in CONTAINERS else None)
    check("Complete Pallet: the focus lands on the Pallets screen", focused is not None, "nothing focused")

    for link, heading in [("Items", "Items"), ("Reports", "Reports")]:
        go(app, link, heading)
        expect_title(app, heading, heading)
        expect_named_focusables(heading, app.document())
        tables = [node for node in walk(app.document()) if role(node) == "table"]
        check(f"{heading}: its tables are named", tables and all(t.name for t in tables), [describe(t) for t in tables])

    # Sales: its dialogs, and the statuses after a sale is recorded, paid and shipped.
    go(app, "Sales", "Sales")
    app.wait_for("push button", "Record Sale")
    expect_title(app, "Sales", "Sales")
    expect_named_focusables("Sales", app.document())
    dialog = expect_dialog(app, app.find("push button", "Add Customer"), "Add Customer")
    close_dialog(app, dialog)
    dialog = expect_dialog(app, app.find("push button", "Mark as Shipped"), "Mark as Shipped",
                           "Mark Gaming Lot #008 as shipped to ABC Electronics Wholesale?")
    close_dialog(app, dialog)
    dialog = expect_dialog(app, app.find("push button", "Record Sale"), "Record Sale")
    pallet = app.find("combo box", "Pallet", within=dialog)
    app.focus(pallet)
    app.keys("Down")
    expect_options_placed(app, "dialog 'Record Sale'", dialog, "Pallet")
    expect_options_placed(app, "dialog 'Record Sale'", dialog, "Customer")
    # The key drew the customer choice anew: found again.
    customer = app.find("combo box", "Customer", within=dialog)
    options = [node for node in walk(customer) if role(node) in ("menu item", "list item", "option")]
    check("dialog 'Record Sale': the customer choice holds its options", len(options) == 4, f"{len(options)} options")
    app.focus(customer)
    app.keys("Down")
    app.activate(app.find("push button", "Record Sale", within=dialog))
    recorded = "Sale recorded: TV Lot #003 to ABC Electronics Wholesale"
    wait_until("the dialog to close", lambda: not app.dialogs())
    check_status(app, "Sales: a status after a sale is recorded", recorded)
    app.activate(app.wait_for("push button", "Mark as Paid"))
    check_status(app, "Sales: a status after a sale is paid", "marked paid")
    dialog = open_dialog(app, app.wait_for("push button", "Mark as Shipped"), "Mark as Shipped")
    app.activate(app.find("push button", "Mark Shipped", within=dialog))
    check_status(app, "Sales: a status after a sale is shipped", "marked shipped")
    tables = [node for node in walk(app.document()) if role(node) == "table"]
    check("Sales: its table is named", tables and all(t.name == "Sales History" for t in tables), [describe(t) for t in tables])

    go(app, "Settings", "Settings")
    expect_title(app, "Settings", "Settings")
    expect_named_focusables("Settings", app.document())


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (AssertionError, GLib.GError) as error:
        print(f"FAIL  {error}")
        print(f"{len(checked) - len(failures)} passed, {len(failures) + 1} failed")
        sys.exit(1)
