#!/usr/bin/env python3
"""Runs a reading of Vellorin as a user would and writes what a screen reader sees of it.

Started inside its own D-Bus session on a virtual screen (see accessibility-tree): it starts
the program with its accessibility on, chooses テンクロス, presses through the shuffle and the
draw with xdotool at the places the accessibility tree gives, opens a card, and
writes the tree of the window as it then stands (role, name, description, actions of every
object that shows) with the announcements heard on the way. It fails unless a card names
itself with its position, rune and orientation, and a button offers its press action.
"""

import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

CASTING = "テンクロス"
OPEN_CARD = re.compile(r"^.+：.+（(正|逆)位置）$")
STEP_TIMEOUT = 60


def pump(seconds):
    """Lets at-spi deliver its events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find(node, wanted):
    """The first showing object under `node` that `wanted` accepts, depth first."""
    for child in children(node):
        try:
            if not showing(child):
                continue
            if wanted(child):
                return child
            found = find(child, wanted)
        except GLib.Error:
            continue
        if found is not None:
            return found
    return None


def wait_for(what, look, timeout=STEP_TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = look()
        if found is not None:
            return found
        pump(0.25)
    raise SystemExit(f"accessibility-tree: no {what} after {timeout} s")


def named(role, name):
    return lambda n: n.get_role() == role and n.get_name() == name


def click(node):
    """A left click in the middle of the object, as the user makes it."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    pump(0.3)


def actions(node):
    with warnings.catch_warnings():
        # The action calls are deprecated in favour of ones this version lacks.
        warnings.simplefilter("ignore", DeprecationWarning)
        return [node.get_action_name(i) for i in range(node.get_n_actions())]


def dump(node, depth, lines):
    for child in children(node):
        try:
            if not showing(child):
                continue
            line = "  " * depth + child.get_role_name()
            line += f' "{child.get_name()}"'
            if child.get_description():
                line += f" — {child.get_description()}"
            named_actions = actions(child)
            if named_actions:
                line += " [" + ", ".join(named_actions) + "]"
            lines.append(line)
            dump(child, depth + 1, lines)
        except GLib.Error:
            continue


def main():
    program, output = sys.argv[1], sys.argv[2]
    Atspi.init()
    heard = []

    def on_showing(event):
        try:
            if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
                heard.append(event.source.get_name())
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")

    environment = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="xcb")
    started = subprocess.Popen([program], env=environment)
    try:
        desktop = Atspi.get_desktop(0)
        app = wait_for("program on the accessibility bus", lambda: next(
            (a for a in children(desktop) if a.get_process_id() == started.pid), None))
        window = wait_for("table window", lambda: find(app, lambda n: n.get_name() == "Vellorin"))
        click(wait_for(f"casting {CASTING}", lambda: find(
            window, named(Atspi.Role.PUSH_BUTTON, CASTING))))

        def press_when_asked(asked, caption):
            """Presses the start button once the instruction line asks for it: only then does
            the reading wait for it (while cards move, a press does nothing)."""
            wait_for(f'instructions "{asked}"', lambda: find(window, lambda n: n.get_role(
            ) == Atspi.Role.NOTIFICATION and asked in n.get_name()))
            click(wait_for(f'start button "{caption}"', lambda: find(
                window, named(Atspi.Role.PUSH_BUTTON, caption))))

        press_when_asked("スタートを押すと占いを始めます", "スタート")
        press_when_asked("シャッフルスタートを押すと", "シャッフルスタート")
        press_when_asked("カードを混ぜています", "シャッフルストップ")
        press_when_asked("引き始めるカードをクリック", "次へ")
        # Card 3 of the casting lies clear of the others.
        closed = wait_for("face-down card 3", lambda: find(
            window, named(Atspi.Role.IMAGE, "伏せたカード 3")))
        wait_for("instructions to open the cards", lambda: find(
            window, lambda n: n.get_role() == Atspi.Role.NOTIFICATION
            and "一枚ずつ開いて" in n.get_name()))
        click(closed)
        card = wait_for("an open card", lambda: find(
            window, lambda n: n.get_role() == Atspi.Role.IMAGE and OPEN_CARD.match(n.get_name())))
        pump(1)
        lines = [f'{window.get_role_name()} "{window.get_name()}"']
        dump(window, 1, lines)
        lines += ["", "Announced (notifications as they showed):"]
        lines += [f"  {text}" for text in heard]
        with open(output, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        # A picture of the screen beside the tree, when asked for (ImageMagick's import).
        if os.environ.get("VELLORIN_TREE_SCREENSHOT"):
            subprocess.run(["import", "-window", "root", os.environ["VELLORIN_TREE_SCREENSHOT"]],
                           check=False)
        press = find(window, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON
                     and "Press" in actions(n))
        failures = []
        if not card.get_description():
            failures.append(f'the open card "{card.get_name()}" has no meaning')
        if press is None:
            failures.append("no push button offers Press")
        if not heard:
            failures.append("no announcement was heard")
        for failure in failures:
            print(f"accessibility-tree: {failure}", file=sys.stderr)
        return 1 if failures else 0
    finally:
        started.terminate()
        started.wait(10)


if __name__ == "__main__":
    sys.exit(main())
