"""The program under a real X server, with IceWM, Openbox and KWin, driven
from outside by mouse and keyboard as a user drives it.

    PYTHONPATH=tests/support tests/desktop/desktop_test.py \
        --program build/dev/ui/bankwright \
        --drag-source build/dev/tests/desktop/bankwright_drag_source [--window-manager kwin]

Each check starts the program afresh. Without --window-manager the three run
at the same time, each in an X session of its own; CTest runs one test each
(desktop.icewm, desktop.openbox, desktop.kwin), which it sets the path for. Exits 0 when every check passes, 1 when
one fails, 77 when the X tools are missing (1 in CI).
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from checks import CheckFailed, expect, run_each
from places import PLACES
from x_session import WINDOW_MANAGERS, XSession, cannot_run, wait_until

TOOLS = ("Xvfb", "icewm", "openbox", "kwin_x11", "xset", "xdotool", "xprop", "xwininfo", "wmctrl", "xclip", "import")

# The client areas on the screen, points and a box inside them.
MAIN_AREA = PLACES["main-area"]
ABOUT_AREA = PLACES["about-area"]
TEXT1, TEXT2, TEXT3, TEXT4 = (PLACES[f"text{number}"] for number in range(1, 5))
CHECK1 = PLACES["check1"]
COMMAND1 = PLACES["command1"]
COMMAND3 = PLACES["command3"]
COMMAND4 = PLACES["command4"]
ABOUT_EXIT = PLACES["about-exit"]
TEXT1_BOX = PLACES["text1-box"]
MOUSE_AWAY = PLACES["mouse-away"]

# _MOTIF_WM_HINTS: flags, functions, decorations.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 0x1, 0x2
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x1, 0x2, 0x8, 0x10
MWM_DECOR_ALL, MWM_DECOR_RESIZEH, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x1, 0x4, 0x20, 0x40

SETTLE = 0.4  # how long a window manager gets to do what it should not do
# How long a key is held: past the X server's autorepeat delay (660 ms on
# Xvfb), and long enough for dozens of repeats.
HOLD = 2.0


class Desktop:
    """One run of the program in an X session, with what the checks do to it."""

    def __init__(self, session, program, drag_source, env=None):
        self.session = session
        self.program = program
        self.wm = session.window_manager
        self.drag_source = drag_source
        self.process = session.spawn([program], env={**session.env, **(env or {})})
        self.main = session.wait_for_window(name="^Bankwright$", pid=self.process.pid)
        wait_until(lambda: self.active_window() == self.main, what="the main window to be active")

    def close(self):
        self.session.stop(self.process)

    # Plain X requests.

    def xdotool(self, *args):
        return self.session.run(["xdotool", *map(str, args)]).stdout

    def active_window(self):
        result = self.session.run(["xdotool", "getactivewindow"], check=False)
        return int(result.stdout) if result.returncode == 0 else None

    def prop(self, window, name):
        return self.session.run(["xprop", "-id", str(window), name], check=False).stdout

    def info(self, window):
        """xwininfo's fields of a window, by name."""
        out = self.session.run(["xwininfo", "-id", str(window)], check=False).stdout
        return dict(re.findall(r"^\s+([^:\n]+):\s+(.*)$", out, re.MULTILINE))

    def area(self, window):
        info = self.info(window)
        return tuple(int(info[key]) for key in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def frame_extents(self, window):
        """(left, right, top, bottom) of the frame round a client area, once
        the window manager has said."""
        def said():
            found = re.findall(r"\d+", self.prop(window, "_NET_FRAME_EXTENTS").partition("=")[2])
            return tuple(map(int, found)) if len(found) == 4 else None
        return wait_until(said, what="the window manager to tell the frame extents")

    def viewable(self, window):
        return self.info(window).get("Map State") == "IsViewable"

    def size_hints(self, window):
        """(minimum, maximum) sizes from WM_NORMAL_HINTS, None where not set."""
        out = self.prop(window, "WM_NORMAL_HINTS")

        def size(kind):
            found = re.search(rf"{kind} size: (\d+) by (\d+)", out)
            return (int(found[1]), int(found[2])) if found else None
        return size("minimum"), size("maximum")

    def net_wm_state(self, window):
        return set(re.findall(r"_NET_WM_STATE_\w+", self.prop(window, "_NET_WM_STATE")))

    def motif_hints(self, window):
        out = self.prop(window, "_MOTIF_WM_HINTS")
        values = [int(value, 16) for value in re.findall(r"0x[0-9a-f]+", out)]
        return values[:3] if len(values) >= 3 else None

    # Input.

    def click(self, window, point, repeat=1):
        self.xdotool("mousemove", "--window", window, *point, "click", "--repeat", repeat,
                     "--delay", 60, 1)

    def key(self, *keys):
        self.xdotool("key", "--delay", 40, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 40, text)

    def settle(self):
        time.sleep(SETTLE)

    # What the user can do with the window manager.

    def minimise_by_window_manager(self, window):
        """The window manager's own key or window menu, on the active window."""
        wait_until(lambda: self.active_window() == window, what="the window to be active")
        if self.wm == "icewm":
            self.key("alt+F9")
        elif self.wm == "kwin":
            self.key("super+Next")  # KWin's Minimize, Meta+PgDown
        else:
            # Openbox's window menu: Send to desktop, Layer, Restore, Move,
            # Resize, Iconify.
            self.key("alt+space")
            self.settle()
            self.key(*["Down"] * 6, "Return")

    # The program's windows.

    def open_about(self):
        self.click(self.main, COMMAND4)
        about = self.session.wait_for_window(name="^Form2$", pid=self.process.pid)
        wait_until(lambda: self.active_window() == about, what="the About window to be active")
        return about

    def open_error_box(self):
        # Converting empty fields is an input error.
        self.click(self.main, COMMAND3)
        self.click(self.main, COMMAND1)
        box = self.session.wait_for_window(name="^Error$", pid=self.process.pid)
        wait_until(lambda: self.active_window() == box, what="the error box to be active")
        return box

    # Field texts, through the clipboard.

    def clipboard(self):
        result = self.session.run(["xclip", "-o", "-selection", "clipboard"], check=False)
        return result.stdout if result.returncode == 0 else None

    def read_fields(self):
        """Text1 to Text4, read through the clipboard. The focus ends on Text4;
        it gets there by keys, which run no click rule."""
        # Clicking Check1 twice leaves it as it was, with the focus on it.
        self.click(self.main, CHECK1, repeat=2)
        texts = []
        # The tab order from Check1: Text1, Text2, Command1, Command2, Text3, Text4.
        for tabs in (1, 1, 3, 1):
            marker = f"(nothing copied {time.monotonic()})"
            holder = self.session.spawn(["xclip", "-i", "-quiet", "-selection", "clipboard"],
                                        stdin=subprocess.PIPE)
            holder.stdin.write(marker.encode())
            holder.stdin.close()
            wait_until(lambda: self.clipboard() == marker, what="the clipboard to hold a marker")
            self.key(*["Tab"] * tabs, "ctrl+a", "ctrl+c")
            try:
                text = wait_until(lambda: (self.clipboard() or marker) != marker and self.clipboard(),
                                  timeout=0.6, what="a copy")
            except TimeoutError:
                text = ""  # an empty field copies nothing
            self.session.stop(holder)
            texts.append(text)
        return texts

    def grab(self, box):
        """The pixels of a box of the main window's client area."""
        x, y, width, height = box
        return self.session.grab((MAIN_AREA[0] + x, MAIN_AREA[1] + y, width, height))


# The checks. Each takes a fresh Desktop.

def check_main_window_place_and_size(desktop):
    expect(desktop.area(desktop.main) == MAIN_AREA,
           f"client area at {desktop.area(desktop.main)}, wanted {MAIN_AREA}")
    expect(desktop.size_hints(desktop.main) == (MAIN_AREA[2:], MAIN_AREA[2:]),
           f"size hints {desktop.size_hints(desktop.main)}")
    # What a pager or a task bar asks of the window manager.
    desktop.session.run(["wmctrl", "-i", "-r", str(desktop.main), "-e", "0,-1,-1,500,400"])
    desktop.settle()
    expect(desktop.area(desktop.main) == MAIN_AREA,
           f"a resize request made it {desktop.area(desktop.main)}")


def check_a_window_the_user_moved_stays_where_they_put_it(desktop):
    _, right, top, _ = desktop.frame_extents(desktop.main)
    x, y, width, height = desktop.area(desktop.main)
    # By the title bar, or where the window manager draws none (KWin here)
    # with its key for moving windows held, to where the window hangs off the
    # screen's right edge.
    grab_x, grab_y = (x + width // 2, y - top // 2) if top else (x + 5, y + 5)
    move_key = "super" if desktop.wm == "kwin" else "alt"
    desktop.xdotool("mousemove", grab_x, grab_y)
    if not top:
        desktop.xdotool("keydown", move_key)
    desktop.xdotool("mousedown", 1)
    for step in range(1, 21):
        time.sleep(0.03)
        desktop.xdotool("mousemove", grab_x + 60 * step, grab_y + 2 * step)
    time.sleep(0.1)
    desktop.xdotool("mouseup", 1)
    if not top:
        desktop.xdotool("keyup", move_key)
    desktop.xdotool("mousemove", *MOUSE_AWAY)
    wait_until(lambda: desktop.area(desktop.main)[0] != x, what="the drag to move the window")
    dropped = desktop.area(desktop.main)
    expect(dropped[0] + dropped[2] + right > 1280,
           f"the window dragged past the screen's edge stands at {dropped}, wholly on the screen")
    time.sleep(1.0)
    expect(desktop.area(desktop.main) == dropped,
           f"the window dragged to {dropped} went to {desktop.area(desktop.main)}")
    # Where the window manager minimises a window that offers no minimising.
    desktop.xdotool("windowminimize", desktop.main)
    try:
        wait_until(lambda: not desktop.viewable(desktop.main), timeout=2, what="the main window to be minimised")
    except TimeoutError:
        return
    desktop.xdotool("windowactivate", desktop.main)
    wait_until(lambda: desktop.viewable(desktop.main), what="the main window to be back")
    desktop.settle()
    expect(desktop.area(desktop.main) == dropped,
           f"the window dragged to {dropped} went to {desktop.area(desktop.main)} when restored")


def check_on_a_small_screen_the_title_bar_stays_on_it(desktop):
    """640 x 480 at a scale of 1.75: the main window cannot fit, and its
    frame's top left goes on the screen, title bar and all."""
    with XSession(window_manager=desktop.wm, screen="640x480x24") as small:
        on_small = Desktop(small, desktop.program, desktop.drag_source, env={"QT_SCALE_FACTOR": "1.75"})
        left, _, top, _ = on_small.frame_extents(on_small.main)
        on_small.settle()
        x, y, _, _ = on_small.area(on_small.main)
        expect(x - left >= 0 and y - top >= 0,
               f"the frame's top left is at {(x - left, y - top)}, off the screen")


def offers(hints, flag, all_bit, bit):
    """Whether Motif hints leave a function or decoration to the user."""
    if not hints or not hints[0] & flag:
        return True  # unset means everything
    value = hints[1] if flag == MWM_HINTS_FUNCTIONS else hints[2]
    return not value & bit if value & all_bit else bool(value & bit)


def expect_no_resize_minimise_maximise(hints, what):
    for name, function, decoration in (("resize", MWM_FUNC_RESIZE, MWM_DECOR_RESIZEH),
                                       ("minimise", MWM_FUNC_MINIMIZE, MWM_DECOR_MINIMIZE),
                                       ("maximise", MWM_FUNC_MAXIMIZE, MWM_DECOR_MAXIMIZE)):
        expect(not offers(hints, MWM_HINTS_FUNCTIONS, MWM_FUNC_ALL, function),
               f"{what}'s Motif hints {hints} offer to {name}")
        expect(not offers(hints, MWM_HINTS_DECORATIONS, MWM_DECOR_ALL, decoration),
               f"{what}'s Motif hints {hints} decorate for {name}")


def check_main_window_motif_hints(desktop):
    expect_no_resize_minimise_maximise(desktop.motif_hints(desktop.main), "the main window")


def check_error_box_motif_hints(desktop):
    box = desktop.open_error_box()
    expect_no_resize_minimise_maximise(desktop.motif_hints(box), "the error box")


def expect_main_window_not_full_screen(desktop, when):
    desktop.session.run(["wmctrl", "-i", "-r", str(desktop.main), "-b", "add,fullscreen"])
    desktop.settle()
    expect(desktop.area(desktop.main) == MAIN_AREA,
           f"{when}, a full-screen request made the main window {desktop.area(desktop.main)}")
    if desktop.wm == "icewm":
        # The disabled main window hands the activation on to the About
        # window, so this cannot wait for it.
        desktop.xdotool("windowactivate", desktop.main)
        desktop.key("alt+F11")
        desktop.settle()
        expect(desktop.area(desktop.main) == MAIN_AREA,
               f"{when}, Alt+F11 made the main window {desktop.area(desktop.main)}")


def check_main_window_never_full_screen(desktop):
    expect_main_window_not_full_screen(desktop, "with the main window enabled")
    desktop.open_about()
    expect_main_window_not_full_screen(desktop, "with the About window open")


# Each row: how many times Shift+Tab goes back from Clear to the field that is
# filled first and what it gets (keys, so that no click comes before the one
# tried), the field clicked, how many clicks, what is typed then, and Text1 to
# Text4 afterwards.
CLICK_RULE_ROWS = (
    ("double click into an empty Text2 goes to Text1", None, TEXT2, 2, "12", ["12", "", "", ""]),
    ("double click into an empty Text4 goes to Text3", None, TEXT4, 2, "34", ["", "", "34", ""]),
    ("triple click into an empty Text2 goes to Text1", None, TEXT2, 3, "56", ["56", "", "", ""]),
    ("double click into a full Text1 goes to Text2", (6, "12"), TEXT1, 2, "5", ["12", "5", "", ""]),
    ("double click into a full Text3 goes to Text4", (2, "34"), TEXT3, 2, "6", ["", "", "34", "6"]),
)


def check_every_click_of_a_multiple_click_runs_the_rule(desktop):
    failures = []
    for name, full, target, clicks, typed, wanted in CLICK_RULE_ROWS:
        desktop.click(desktop.main, COMMAND3)
        if full:
            backtabs, text = full
            desktop.key(*["shift+Tab"] * backtabs)
            desktop.type(text)
        desktop.click(desktop.main, target, repeat=clicks)
        desktop.type(typed)
        texts = desktop.read_fields()
        if texts != wanted:
            failures.append(f"{name}: fields {texts}, wanted {wanted}")
    expect(not failures, "; ".join(failures))


# Each row: how many clicks, 60 ms apart, go to the upper Convert! with "0" in
# Text1, and the key that closes the one error box they bring.
IMPATIENT_ERROR_ROWS = (
    ("double click, the box closed by Enter", 2, "Return"),
    ("double click, the box closed by Escape", 2, "Escape"),
    ("five clicks, the box closed by Enter", 5, "Return"),
)


def check_after_an_impatient_error_box_the_focus_is_in_the_field_to_correct(desktop):
    failures = []
    for name, clicks, key in IMPATIENT_ERROR_ROWS:
        desktop.click(desktop.main, COMMAND3)
        desktop.click(desktop.main, TEXT1)
        desktop.type("0")
        desktop.click(desktop.main, COMMAND1, repeat=clicks)
        desktop.session.wait_for_window(name="^Error$", pid=desktop.process.pid)
        # Not waiting for the box to be active: after such clicks KWin may
        # leave the main window active, and the key reaches the box all the same.
        desktop.settle()
        desktop.key(key)
        desktop.session.wait_for_no_window(name="^Error$", pid=desktop.process.pid, timeout=3)
        wait_until(lambda: desktop.active_window() == desktop.main, what="the main window to be active")
        desktop.type("5")
        texts = desktop.read_fields()
        if texts[0] != "05":
            failures.append(f"{name}: Text1 holds {texts[0]!r} after typing 5, wanted '05'")
    expect(not failures, "; ".join(failures))


def drag_and_drop(desktop, source, window, point):
    """Drags the source's text onto a point of the main window; gives what
    the source was told."""
    desktop.xdotool("mousemove", "--window", window, 60, 30, "mousedown", 1)
    start_x, start_y = 760, 630  # the source window's middle
    drop_x, drop_y = MAIN_AREA[0] + point[0], MAIN_AREA[1] + point[1]
    for step in range(1, 11):
        desktop.xdotool("mousemove", start_x + (drop_x - start_x) * step // 10,
                        start_y + (drop_y - start_y) * step // 10)
        time.sleep(0.03)  # drag-and-drop messages go to and fro between moves
    desktop.xdotool("mousemove", drop_x + 1, drop_y)
    time.sleep(0.1)
    desktop.xdotool("mouseup", 1)
    answer = source.stdout.readline().strip()
    desktop.xdotool("mousemove", *MOUSE_AWAY)
    return answer


def check_refused_drop_leaves_nothing(desktop):
    desktop.click(desktop.main, TEXT1)
    desktop.type("12")
    desktop.key("Tab")  # the focus on Command1, away from the fields
    desktop.settle()
    before = desktop.grab(TEXT1_BOX)
    source = desktop.session.spawn([desktop.drag_source, "XY", "700", "600"], stdout=subprocess.PIPE,
                                   text=True)
    window = desktop.session.wait_for_window(name="^Drag source$", pid=source.pid)
    failures = []
    # A drop that fits, so that the refused one is known to have arrived too.
    answer = drag_and_drop(desktop, source, window, TEXT3)
    if answer != "copied":
        failures.append(f"a drop into the empty Text3 told the drag source {answer!r}")
    answer = drag_and_drop(desktop, source, window, (TEXT1[0] + 4, TEXT1[1]))
    if answer != "refused":
        failures.append(f"the refused drop told the drag source {answer!r}")
    desktop.settle()
    if desktop.grab(TEXT1_BOX) != before:
        failures.append("Text1 looks different after the refused drop")
    texts = desktop.read_fields()
    if texts != ["12", "", "XY", ""]:
        failures.append(f"fields {texts} after the drops")
    expect(not failures, "; ".join(failures))


def expect_held_enter_does_nothing(desktop, name, what):
    """Holds Enter on the focused button that opens a window, releases it,
    then presses it anew; gives what went wrong. The window must stay the
    one that opened, through the hold and the release, and the new press
    closes it."""
    desktop.xdotool("keydown", "Return")
    try:
        opened = desktop.session.wait_for_window(name=name, pid=desktop.process.pid)
        time.sleep(HOLD)
        during = desktop.session.find_windows(name=name, pid=desktop.process.pid)
    finally:
        desktop.xdotool("keyup", "Return")
    desktop.settle()
    after = desktop.session.find_windows(name=name, pid=desktop.process.pid)
    if during != [opened]:
        return f"while Enter was held, {what} went from {opened} to {during}"
    if after != [opened]:
        return f"releasing Enter took {what} from {opened} to {after}"
    desktop.key("Return")
    try:
        desktop.session.wait_for_no_window(name=name, pid=desktop.process.pid, timeout=3)
    except TimeoutError:
        return f"a new Enter left {what} open"
    return None


def check_a_key_held_since_before_a_window_opened_does_nothing_in_it(desktop):
    autorepeat = desktop.session.run(["xset", "q"]).stdout
    expect(re.search(r"auto repeat:\s+on", autorepeat), f"the X server repeats no held key: {autorepeat}")
    failures = []
    # Empty fields are an input error; the tab order from Text1 goes on to
    # Text2 and the upper Convert!.
    desktop.click(desktop.main, TEXT1)
    desktop.key("Tab", "Tab")
    failures.append(expect_held_enter_does_nothing(desktop, "^Error$", "the error box"))
    # Clear, then About in the tab order.
    desktop.click(desktop.main, COMMAND3)
    desktop.key("Tab")
    failures.append(expect_held_enter_does_nothing(desktop, "^Form2$", "the About window"))
    failures = [failure for failure in failures if failure]
    expect(not failures, "; ".join(failures))


def check_a_key_released_in_another_program_acts_when_pressed_again(desktop):
    """Key repeat off, as some users need: Enter held while About opens by a
    click and released in another program; back in About, one press of
    Enter closes it."""
    desktop.session.run(["xset", "r", "off"])
    other = desktop.session.spawn([desktop.drag_source, "XY", "700", "600"])
    other_window = desktop.session.wait_for_window(name="^Drag source$", pid=other.pid)
    desktop.xdotool("keydown", "Return")
    try:
        about = desktop.open_about()
        desktop.xdotool("windowactivate", "--sync", other_window)
        wait_until(lambda: desktop.active_window() == other_window, what="the other program to be active")
    finally:
        desktop.xdotool("keyup", "Return")
    time.sleep(0.3)  # as a person takes to come back
    desktop.xdotool("windowactivate", "--sync", about)
    wait_until(lambda: desktop.active_window() == about, what="the About window to be active again")
    desktop.key("Return")
    try:
        desktop.session.wait_for_no_window(name="^Form2$", pid=desktop.process.pid, timeout=3)
    except TimeoutError:
        raise CheckFailed("the first Enter after the key was released elsewhere left About open") from None
    finally:
        desktop.session.run(["xset", "r", "on"])


def check_enter_held_on_exit_does_not_open_about_again(desktop):
    """Exit has the focus when About opens; Enter closes it, and its repeats
    must not press "About", which gets the focus back."""
    desktop.open_about()
    desktop.xdotool("keydown", "Return")
    try:
        desktop.session.wait_for_no_window(name="^Form2$", pid=desktop.process.pid, timeout=3)
        time.sleep(1.5)
    finally:
        desktop.xdotool("keyup", "Return")
    desktop.settle()
    expect(not desktop.session.find_windows(name="^Form2$", pid=desktop.process.pid),
           "Enter held on Exit opened About again")


def check_about_closed_from_outside_leaves_the_other_program_on_top(desktop):
    """About open, another program active over the main window, About closed
    by the window manager (as a pager or task bar asks): the main window
    stays under the other program, which keeps the keyboard."""
    failures = []
    for round_number in range(3):
        about = desktop.open_about()
        other = desktop.session.spawn([desktop.drag_source, "XY", str(MAIN_AREA[0] + 20), str(MAIN_AREA[1] + 40)])
        other_window = desktop.session.wait_for_window(name="^Drag source$", pid=other.pid)
        desktop.xdotool("windowactivate", "--sync", other_window)
        wait_until(lambda: desktop.active_window() == other_window, what="the other program to be active")
        desktop.session.run(["wmctrl", "-i", "-c", str(about)])
        desktop.session.wait_for_no_window(name="^Form2$", pid=desktop.process.pid, timeout=3)
        desktop.settle()
        stacking = [int(window, 16) for window in
                    re.findall(r"0x[0-9a-f]+", desktop.session.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout)]
        if other_window in stacking and desktop.main in stacking and \
                stacking.index(desktop.main) > stacking.index(other_window):
            failures.append(f"round {round_number + 1}: the main window was raised over the other program")
        if desktop.active_window() != other_window:
            failures.append(f"round {round_number + 1}: the other program lost the keyboard")
        desktop.session.stop(other)
    expect(not failures, "; ".join(failures))


def check_about_window_place_size_hints_and_task_bar(desktop):
    about = desktop.open_about()
    failures = []
    if desktop.area(about) != ABOUT_AREA:
        failures.append(f"About at {desktop.area(about)}, wanted {ABOUT_AREA}")
    if desktop.size_hints(about) != (ABOUT_AREA[2:], ABOUT_AREA[2:]):
        failures.append(f"About's size hints {desktop.size_hints(about)}")
    try:
        expect_no_resize_minimise_maximise(desktop.motif_hints(about), "About")
    except CheckFailed as failure:
        failures.append(str(failure))
    state = desktop.net_wm_state(about)
    for wanted in ("_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"):
        if wanted not in state:
            failures.append(f"About's _NET_WM_STATE {sorted(state)} lacks {wanted}")
    expect(not failures, "; ".join(failures))


def check_about_window_never_maximised(desktop):
    about = desktop.open_about()
    desktop.session.run(["wmctrl", "-i", "-r", str(about), "-b", "add,maximized_vert,maximized_horz"])
    desktop.settle()
    expect(desktop.area(about) == ABOUT_AREA, f"a maximise request made About {desktop.area(about)}")
    if desktop.wm == "icewm":
        desktop.key("alt+F10")
        desktop.settle()
        expect(desktop.area(about) == ABOUT_AREA, f"Alt+F10 made About {desktop.area(about)}")


def expect_back_after_minimising(desktop, window, what):
    # The window manager's key or menu, which may refuse; then the request
    # that a pager or task bar sends, which the window manager obeys.
    for how, minimise in (("by the window manager's key", desktop.minimise_by_window_manager),
                          ("by request", lambda window: desktop.xdotool("windowminimize", window))):
        minimise(window)
        try:
            wait_until(lambda: desktop.viewable(window) and desktop.viewable(desktop.main), timeout=3,
                       what=f"{what} and the main window to be back")
        except TimeoutError:
            raise CheckFailed(f"after minimising {what} {how}: {what} viewable {desktop.viewable(window)}, "
                              f"main window viewable {desktop.viewable(desktop.main)}") from None


def check_minimised_about_window_comes_back(desktop):
    about = desktop.open_about()
    expect_back_after_minimising(desktop, about, "the About window")
    desktop.click(about, ABOUT_EXIT)
    desktop.session.wait_for_no_window(name="^Form2$", pid=desktop.process.pid, timeout=3)
    desktop.click(desktop.main, TEXT1)
    desktop.type("1")
    expect(desktop.read_fields()[0] == "1", "the main window takes no input after Exit")


def check_minimised_error_box_comes_back(desktop):
    box = desktop.open_error_box()
    expect_back_after_minimising(desktop, box, "the error box")
    desktop.xdotool("windowactivate", "--sync", box)
    desktop.key("Return")
    desktop.session.wait_for_no_window(name="^Error$", pid=desktop.process.pid, timeout=3)


CHECKS = (
    check_main_window_place_and_size,
    check_a_window_the_user_moved_stays_where_they_put_it,
    check_on_a_small_screen_the_title_bar_stays_on_it,
    check_main_window_motif_hints,
    check_error_box_motif_hints,
    check_main_window_never_full_screen,
    check_every_click_of_a_multiple_click_runs_the_rule,
    check_after_an_impatient_error_box_the_focus_is_in_the_field_to_correct,
    check_refused_drop_leaves_nothing,
    check_a_key_held_since_before_a_window_opened_does_nothing_in_it,
    check_a_key_released_in_another_program_acts_when_pressed_again,
    check_enter_held_on_exit_does_not_open_about_again,
    check_about_closed_from_outside_leaves_the_other_program_on_top,
    check_about_window_place_size_hints_and_task_bar,
    check_about_window_never_maximised,
    check_minimised_about_window_comes_back,
    check_minimised_error_box_comes_back,
)


def run_checks(window_manager, program, drag_source, only):
    with XSession(window_manager=window_manager) as session:
        return run_each(CHECKS, window_manager, lambda: Desktop(session, program, drag_source), only)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--drag-source", required=True)
    parser.add_argument("--window-manager", choices=WINDOW_MANAGERS,
                        help="only this one; by default each, side by side")
    parser.add_argument("--only", help="only the checks whose names match this expression")
    args = parser.parse_args()

    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        return cannot_run(missing)

    if args.window_manager:
        return 1 if run_checks(args.window_manager, args.program, args.drag_source, args.only) else 0

    # One child a window manager, each with its own X session.
    children = []

    def stop_children(signum, _frame):
        for child in children:
            if child.poll() is None:
                child.send_signal(signal.SIGTERM)
        raise SystemExit(128 + signum)
    signal.signal(signal.SIGTERM, stop_children)
    for window_manager in WINDOW_MANAGERS:
        command = [sys.executable, os.path.abspath(__file__), "--program", args.program,
                   "--drag-source", args.drag_source, "--window-manager", window_manager]
        if args.only:
            command += ["--only", args.only]
        children.append(subprocess.Popen(command))
    results = [child.wait() for child in children]
    return 0 if all(result == 0 for result in results) else 1


if __name__ == "__main__":
    sys.exit(main())
