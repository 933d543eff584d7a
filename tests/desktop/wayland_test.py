"""The program talking Wayland natively to sway and to KWin, driven from
outside by mouse and keyboard as a user drives it, and seen in pictures.

    PYTHONPATH=tests/support tests/desktop/wayland_test.py \
        --program build/dev/ui/bankwright --compositor sway

Each compositor runs nested in a private X server (see wayland_session.py);
CTest runs one test each (desktop.wayland.sway, desktop.wayland.kwin). The
protocol lets no client ask where a window stands: the checks find the
main window in a picture of the output, as the light area that holds it.
Exits 0 when every check passes, 1 when one fails, 77 when the tools are
missing (1 in CI).
"""

import argparse
import shutil
import sys
import time

from checks import CheckFailed, expect, run_each
from places import PLACES
from wayland_session import COMPOSITORS, OUTPUT_SIZE, WaylandSession
from x_session import cannot_run, wait_until

TOOLS = ("Xvfb", "sway", "kwin_wayland", "xdotool", "import", "dbus-daemon", "setpriv", "xset")

MAIN_AREA = PLACES["main-area"]
TEXT1, COMMAND1, COMMAND3, COMMAND4 = (PLACES[name] for name in ("text1", "command1", "command3", "command4"))
TEXT1_BOX = PLACES["text1-box"]

SETTLE = 0.5  # how long the program and compositor get to do what they should not do
HOLD = 2.0  # past the compositor's repeat delay, long enough for dozens of repeats
# Rows of the output that a window opening or closing changes, more than a
# blinking caret does.
ANOTHER_WINDOW_ROWS = 40


class Picture:
    """The whole output as grabbed: RGB, row after row."""

    def __init__(self, data):
        self.data = data

    def pixel(self, x, y):
        at = 3 * (y * OUTPUT_SIZE[0] + x)
        return self.data[at:at + 3]

    def light(self, x, y):
        return min(self.pixel(x, y)) > 200

    def rows_differing(self, other):
        row = 3 * OUTPUT_SIZE[0]
        return sum(self.data[at:at + row] != other.data[at:at + row] for at in range(0, len(self.data), row))


class Run:
    """One start of the program in the session, with what the checks do."""

    def __init__(self, session, program):
        self.session = session
        self.process = session.spawn([program], env=session.client_env)
        self.last_origin = None
        self.origin = wait_until(self.settled_origin, session.timeout, what="the main window to be drawn")

    def settled_origin(self):
        """The main window's origin once it stays put: Qt may draw its own
        frame round the window a moment after the window itself."""
        time.sleep(SETTLE)
        origin = self.main_window_origin()
        settled = origin if origin and origin == self.last_origin else None
        self.last_origin = origin
        return settled

    def close(self):
        self.session.stop(self.process)

    def main_window_origin(self):
        """The client area's top left corner, once the window is drawn: the
        light pixels' box is the client area, with the compositor's or Qt's
        own frame round it, as wide at the sides as at the bottom, where
        it is light too; a title bar may add to the top."""
        width, height = OUTPUT_SIZE
        light = self.whole_output().light
        rows = [y for y in range(0, height, 2) if any(light(x, y) for x in range(0, width, 16))]
        if not rows:
            return None
        bottom = max(y for y in range(rows[-1], min(rows[-1] + 2, height)) if any(
            light(x, y) for x in range(0, width, 16)))
        columns = [x for x in range(width) if light(x, bottom - MAIN_AREA[3] // 2)]
        if not columns or columns[-1] - columns[0] + 1 < MAIN_AREA[2]:
            return None
        frame = (columns[-1] - columns[0] + 1 - MAIN_AREA[2]) // 2
        return columns[0] + frame, bottom + 1 - frame - MAIN_AREA[3]

    def grab_main(self, box):
        x, y, width, height = box
        return self.session.grab((self.origin[0] + x, self.origin[1] + y, width, height))

    def whole_output(self):
        return Picture(self.session.grab((0, 0, *OUTPUT_SIZE)))

    def xdotool(self, *args):
        self.session.run(["xdotool", *map(str, args)])

    def click(self, point):
        x, y = self.origin[0] + point[0], self.origin[1] + point[1]
        # The compositor follows the pointer only from where it last was.
        self.xdotool("mousemove", x + 1, y + 1)
        self.xdotool("mousemove", x, y)
        time.sleep(0.05)
        self.xdotool("click", 1)
        time.sleep(0.1)

    def type(self, text):
        self.xdotool("type", "--delay", 50, text)

    def text1_as_typed(self, digits):
        """Text1 as drawn holding two digits, the focus gone on to Text2;
        the fields are cleared again."""
        self.click(TEXT1)
        self.type(digits)
        time.sleep(SETTLE)
        picture = self.grab_main(TEXT1_BOX)
        self.click(COMMAND3)
        return picture

    def cleared_text1(self):
        """Text1 as drawn once the user has typed into it and cleared it."""
        self.text1_as_typed("12")
        return self.grab_main(TEXT1_BOX)

    def covered(self, before, after, point):
        """Whether a window that came between two pictures of the output
        covers a point of the main window: the pixels round it changed."""
        x, y = self.origin[0] + point[0], self.origin[1] + point[1]
        around = [(x + dx, y + dy) for dy in (-8, 0, 8) for dx in (-8, 0, 8)]
        return sum(before.pixel(*at) != after.pixel(*at) for at in around) > 4

    def wait_for_another_window(self, before, what, timeout=None):
        """Waits until a window opened or closed since the picture taken
        before."""
        wait_until(lambda: self.whole_output().rows_differing(before) > ANOTHER_WINDOW_ROWS,
                   timeout or self.session.timeout, what=what)

    def click_to_open(self, point, what):
        """Clicks a button that opens a window and waits for it; clicks once
        more, as a user would, if nothing opened for a while. Gives the
        output as it was before the click."""
        before = self.whole_output()
        self.click(point)
        try:
            self.wait_for_another_window(before, what, timeout=5.0)
        except TimeoutError:
            self.click(point)
            self.wait_for_another_window(before, what)
        return before


def check_a_digit_typed_after_the_error_box_is_drawn(run):
    fifteen = run.text1_as_typed("15")
    run.click(TEXT1)
    run.type("1")
    run.click_to_open(COMMAND1, "the error box")  # one digit: an input error
    run.xdotool("key", "Return")
    time.sleep(SETTLE)
    run.type("5")
    try:
        wait_until(lambda: run.grab_main(TEXT1_BOX) == fifteen, 3.0, what="Text1 to show 15")
    except TimeoutError as error:
        raise CheckFailed("Text1 does not show the 5 typed after the box") from error


def check_a_key_held_since_before_the_box_opened_does_nothing_in_it(run):
    empty = run.cleared_text1()
    run.click(TEXT1)
    run.xdotool("key", "Tab", "Tab")  # to the first Convert!, the fields empty
    before = run.whole_output()
    run.xdotool("keydown", "Return")
    run.wait_for_another_window(before, "the error box")
    time.sleep(HOLD)
    run.xdotool("keyup", "Return")
    time.sleep(SETTLE)
    run.type("12")
    time.sleep(SETTLE)
    expect(run.grab_main(TEXT1_BOX) == empty, "the held Enter closed the box: Text1 took the digits")
    box_open = run.whole_output()
    run.xdotool("key", "Return")
    try:
        run.wait_for_another_window(box_open, "the box to close")
    except TimeoutError as error:
        raise CheckFailed("a new press of Enter did not close the box") from error


def check_about_blocks_the_main_window_until_its_exit(run):
    empty = run.cleared_text1()
    before = run.click_to_open(COMMAND4, "the About window")
    time.sleep(SETTLE)
    about_open = run.whole_output()
    # A compositor may put About over Text1; a click there would be About's.
    if not run.covered(before, about_open, TEXT1):
        run.click(TEXT1)
    run.type("12")
    time.sleep(SETTLE)
    run.xdotool("key", "Return")  # on Exit, the only control of About that takes the focus
    try:
        run.wait_for_another_window(about_open, "About to close")
    except TimeoutError as error:
        raise CheckFailed("Enter on Exit did not close About") from error
    time.sleep(SETTLE)
    expect(run.grab_main(TEXT1_BOX) == empty, "the main window took typing while About was open")


CHECKS = (
    check_a_digit_typed_after_the_error_box_is_drawn,
    check_a_key_held_since_before_the_box_opened_does_nothing_in_it,
    check_about_blocks_the_main_window_until_its_exit,
)


def run_checks(compositor, program, only):
    with WaylandSession(compositor=compositor) as session:
        return run_each(CHECKS, compositor, lambda: Run(session, program), only)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--compositor", choices=COMPOSITORS, required=True)
    parser.add_argument("--only", help="only the checks whose names match this expression")
    args = parser.parse_args()
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        return cannot_run(missing)
    return 1 if run_checks(args.compositor, args.program, args.only) else 0


if __name__ == "__main__":
    sys.exit(main())
