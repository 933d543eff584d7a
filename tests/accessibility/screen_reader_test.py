"""The program as a screen reader meets it: through the AT-SPI bus and
registry, on a private X session, read and worked with pyatspi alone.

    PYTHONPATH=tests/support /usr/bin/python3 tests/accessibility/screen_reader_test.py \
        --program build/dev/ui/bankwright

Each check prints a line; the last line counts them. Exits 1 if any failed,
77 if the accessibility stack is not installed (1 in CI).
"""

import argparse
import importlib.util
import os
import shutil
import sys
import time


from x_session import XSession, cannot_run, wait_until
from atspi_session import AtSpiSession, LIBEXEC

# How long one call into the program may take. Much more than any answer
# needs; a call that runs into it found the program stuck.
CALL_TIMEOUT_MS = 3000

# What the windows show, as a user sees it: the captions a control's name has
# to carry, by role, and how many controls carry each. A role is named as
# pyatspi's constant is (ROLE_PUSH_BUTTON), never by the name AT-SPI gives it,
# which changes between releases ("push button" before 2.5x, "button" after).
MAIN_CAPTIONS = {
    "radio button": ["Lo-Rom (00:8000-3F:FFFF, A0:8000-BF:FFFF)", "Lo-Rom (80:8000-9F:FFFF, 40:8000-5F:FFFF)",
                     "Hi-Rom (C0-000-FF:FFFF)"],
    "check box": ["Include $200h header"],
    "push button": ["Convert!", "Convert!", "Clear", "About"],
    "label": ["Type of Rom", "Adress in Rom", "SNES Adress"],
}
ABOUT_TEXTS = ["About the Program", "About the Author", "Bankwright"]
# The example of the README, by field name: bank, then word.
ROM_OFFSET = {"ROM file offset, bank": "01", "ROM file offset, low word": "0200"}
SNES_ADDRESS = {"SNES address, bank": "02", "SNES address within the bank": "8000"}
EMPTY_FIELDS_MESSAGE = "You must enter a 6 digit, hexadecimal number."


def spoken(caption):
    """A caption as it is said: "Convert!" is "Convert"."""
    return caption.rstrip("!")


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = []

    def check(self, name, condition, detail=""):
        if condition:
            self.passed += 1
            print(f"PASS {name}", flush=True)
        else:
            self.failed.append(name)
            print(f"FAIL {name}{': ' + detail if detail else ''}", flush=True)
        return condition

    def run(self, name, step):
        """A step of several checks; one that raises fails as a whole."""
        try:
            step()
        except Exception as error:  # a lookup that found nothing, a call that timed out
            self.check(name, False, f"{type(error).__name__}: {error}")


class Program:
    """The program's accessible tree, as pyatspi reads it."""

    def __init__(self, pyatspi, application):
        self.pyatspi = pyatspi
        self.app = application
        self.events = []
        # Once a client listens, the program sends its events, as it does to
        # a screen reader.
        pyatspi.Registry.registerEventListener(self.events.append, "object:state-changed", "window:activate")

    def take_events(self, until, quiet=0.3, timeout=5.0):
        """The events that came in until `until(events)` held and then none
        for `quiet` seconds; the events are dispatched while it waits."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        taken, last = [], time.monotonic()
        deadline = last + timeout

        def settled():
            nonlocal last
            while context.iteration(False):
                pass
            if self.events:
                taken.extend(self.events)
                self.events.clear()
                last = time.monotonic()
            return until(taken) and time.monotonic() - last >= quiet or time.monotonic() >= deadline
        wait_until(settled, timeout + quiet, interval=0.02, what="the events to settle")
        return taken

    def windows(self):
        """The windows that answer: one that has just gone may still be
        listed for a moment."""
        return [window for window in self.app if window is not None and self.answers(window)]

    def answers(self, node):
        from gi.repository import GLib
        try:
            return node.getRole() is not None
        except GLib.GError:
            return False

    def wait(self, condition, what, timeout=5.0):
        """Polls until the condition holds; a call that fails, on something
        going away meanwhile, counts as not yet."""
        from gi.repository import GLib

        def holds():
            try:
                return condition()
            except GLib.GError:
                return None
        return wait_until(holds, timeout, what=what)

    def window(self, name):
        return self.wait(lambda: next((w for w in self.windows() if w.name == name and self.showing(w)), None),
                         f"a window named {name!r}")

    def no_window(self, name):
        self.wait(lambda: not any(w.name == name and self.showing(w) for w in self.windows()),
                  f"no window named {name!r}")

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def has(self, node, state):
        return node.getState().contains(state)

    def descendants(self, node):
        for child in node:
            if child is not None:
                yield child
                yield from self.descendants(child)

    def is_a(self, node, role):
        """Whether the node has the role, named as in MAIN_CAPTIONS."""
        return node.getRole() == getattr(self.pyatspi, "ROLE_" + role.upper().replace(" ", "_"))

    def find(self, node, role, name=None, start=None):
        found = [child for child in self.descendants(node) if self.is_a(child, role)
                 and (name is None or child.name == name) and (start is None or child.name.startswith(start))]
        if not found:
            raise LookupError(f"no {role} named {name or start!r}")
        return found

    def one(self, node, role, name=None, start=None):
        return self.find(node, role, name, start)[0]

    def text(self, node):
        return node.queryText().getText(0, -1)

    def press(self, node):
        action = node.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        action.doAction(names.index("Press"))

    def top(self, node):
        return node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS).y


def check_whole_text(checks, field, expected):
    """The text, its length in characters and its one attribute run over all
    of it, from every offset: a run that ends early cuts what is read."""
    text = field.queryText()
    checks.check(f"{field.name!r} reads {expected!r}", text.getText(0, -1) == expected,
                 repr(text.getText(0, -1)))
    checks.check(f"{field.name!r} has {len(expected)} characters", text.characterCount == len(expected),
                 str(text.characterCount))
    runs = {offset: tuple(text.getAttributeRun(offset, False)[1:]) for offset in range(len(expected))}
    checks.check(f"{field.name!r}: one attribute run covers {expected!r}",
                 all(run == (0, len(expected)) for run in runs.values()), repr(runs))


def check_caret_and_selection(checks, program, field, expected):
    """The caret after the text, a selection made and read back, the last
    character and the word at the start."""
    p = program.pyatspi
    text = field.queryText()
    checks.check(f"{field.name!r}: the caret is after {expected!r}", text.caretOffset == len(expected),
                 str(text.caretOffset))
    text.setSelection(0, 1, len(expected))
    selection = (text.getNSelections(), tuple(text.getSelection(0)))
    checks.check(f"{field.name!r}: a selection reads back", selection == (1, (1, len(expected))), repr(selection))
    text.removeSelection(0)
    last = tuple(text.getTextAtOffset(len(expected) - 1, p.TEXT_BOUNDARY_CHAR))
    word = tuple(text.getTextAtOffset(0, p.TEXT_BOUNDARY_WORD_START))
    checks.check(f"{field.name!r}: the last character and the word",
                 last == (expected[-1], len(expected) - 1, len(expected)) and word == (expected, 0, len(expected)),
                 repr((last, word)))


def run_checks(checks, program):
    p = program.pyatspi
    main = program.window("Bankwright")
    fields = {name: program.one(main, "text", name) for name in [*ROM_OFFSET, *SNES_ADDRESS]}

    def roles_and_tree():
        checks.check("the main window is a frame", main.getRole() in (p.ROLE_FRAME, p.ROLE_WINDOW),
                     main.getRoleName())
        checks.check("the main window is not resizable", not program.has(main, p.STATE_RESIZABLE))
        everything = list(program.descendants(main))
        unnamed = [node.getRoleName() for node in everything
                   if node.getRole() in (p.ROLE_FILLER, p.ROLE_PANEL) and not node.name]
        checks.check("no unnamed fillers: no lines, no outline", not unnamed, f"{len(unnamed)} of them")
        texts = [node for node in everything if program.is_a(node, "text")]
        checks.check("the tree holds the four fields and nothing hidden",
                     sorted(node.name for node in texts) == sorted(fields)
                     and all(program.showing(node) for node in texts),
                     repr([(node.name, program.showing(node)) for node in texts]))

    def names_carry_captions():
        for role, captions in MAIN_CAPTIONS.items():
            names = [node.name for node in program.descendants(main) if program.is_a(node, role)]
            for caption in sorted(set(captions)):
                carriers = [name for name in names if name.startswith(spoken(caption))]
                checks.check(f"{role} {caption!r}: its name starts with its caption",
                             len(carriers) == captions.count(caption), repr(names))
        converts = [node.name for node in program.find(main, "push button", start="Convert")]
        checks.check("the two Convert! buttons tell their directions apart", len(set(converts)) == 2,
                     repr(converts))
        focusable = [node.name for node in program.descendants(main) if program.has(node, p.STATE_FOCUSABLE)]
        checks.check("every control that takes the focus has a name of its own",
                     all(focusable) and len(set(focusable)) == len(focusable), repr(focusable))

    upper, lower = sorted(program.find(main, "push button", start="Convert"), key=program.top)

    # The conversion writes the result's bank, then its word: the focus ends
    # on the word, which tells the whole result.
    def convert(given, button, result, whole):
        for name, text in given.items():
            fields[name].queryEditableText().setTextContents(text)
        written = {name: program.text(fields[name]) for name in given}
        checks.check(f"EditableText writes {' and '.join(given.values())}", written == given, repr(written))
        program.press(button)
        program.wait(lambda: {name: program.text(fields[name]) for name in result} == result,
                     f"the result {result}")
        for name, text in result.items():
            check_whole_text(checks, fields[name], text)
        word = list(result)[-1]
        check_caret_and_selection(checks, program, fields[word], result[word])
        program.wait(lambda: program.has(fields[word], p.STATE_FOCUSED), f"{word!r} focused")
        description = fields[word].description
        checks.check(f"the focused {word!r} tells the whole result {whole!r}", whole in description,
                     repr(description))

    def clear():
        program.press(program.one(main, "push button", start="Clear"))
        program.wait(lambda: not any(program.text(field) for field in fields.values()), "empty fields")

    def about_window():
        program.take_events(lambda events: True)
        program.press(program.one(main, "push button", start="About"))
        about = program.window("About Bankwright")
        # The main window's own change shows that the events come; none may
        # come from what is not in the tree, such as the lines or Text5.
        def activated(events):
            return any(e.type == "window:activate" and e.source == about for e in events)
        events = program.take_events(lambda events: activated(events) and any(e.source == main for e in events))
        checks.check("the About dialog is activated, for a screen reader to read it", activated(events))
        outside = [e.type for e in events if e.source.getIndexInParent() < 0]
        checks.check("opening About: events, and none from outside the tree",
                     any(e.source == main for e in events) and not outside,
                     f"{len(events)} events, {len(outside)} from outside: {outside[:4]}")
        checks.check("the About window is a dialog", about.getRole() == p.ROLE_DIALOG, about.getRoleName())
        checks.check("the About window is not resizable", not program.has(about, p.STATE_RESIZABLE))
        checks.check("the main window is insensitive while About is open",
                     not program.has(main, p.STATE_SENSITIVE) and not program.has(main, p.STATE_ENABLED))
        # Its one button, whatever it is called, so that the window closes
        # even when the name is wrong.
        exit_button = program.one(about, "push button")
        checks.check("Exit is named by its caption", exit_button.name.startswith("Exit"), repr(exit_button.name))
        program.wait(lambda: program.has(exit_button, p.STATE_FOCUSED), "Exit focused")
        checks.check("Exit is focused and described", bool(exit_button.description))
        labels = [node.name for node in program.find(about, "label")]
        checks.check("the About texts are there to read", all(text in labels for text in ABOUT_TEXTS),
                     repr(labels))
        pictures = [node.name for node in program.descendants(about) if node.getRole() == p.ROLE_IMAGE]
        checks.check("both About pictures are named", len(pictures) == 2 and all(pictures), repr(pictures))
        program.press(exit_button)
        program.no_window("About Bankwright")
        program.wait(lambda: program.has(main, p.STATE_SENSITIVE), "the main window sensitive")
        checks.check("Exit gives the main window back", True)

    def error_box():
        program.press(upper)  # with empty fields
        alert = program.wait(lambda: next((w for w in program.windows() if w.getRole() == p.ROLE_ALERT
                                           and program.showing(w)), None), "an alert")
        labels = [node.name for node in program.find(alert, "label")]
        checks.check("the error box is an alert with its message to read", EMPTY_FIELDS_MESSAGE in labels,
                     repr(labels))
        program.press(program.one(alert, "push button", name="OK"))
        program.wait(lambda: not any(w.getRole() == p.ROLE_ALERT and program.showing(w)
                                     for w in program.windows()), "the alert gone")

    # Last: on a program that spins on it, nothing after it would answer.
    def word_at_the_end():
        field = fields["SNES address within the bank"]
        field.queryEditableText().setTextContents("8000")
        word = tuple(field.queryText().getTextAtOffset(4, p.TEXT_BOUNDARY_WORD_START))
        checks.check("the word at the end of a field comes back", word == ("8000", 0, 4), repr(word))

    checks.run("roles and tree", roles_and_tree)
    checks.run("names and captions", names_carry_captions)
    checks.run("ROM offset to SNES address",
               lambda: convert(ROM_OFFSET, upper, SNES_ADDRESS, "02:8000"))
    checks.run("clear", clear)
    checks.run("SNES address to ROM offset",
               lambda: convert(SNES_ADDRESS, lower, ROM_OFFSET, "01:0200"))
    checks.run("clear", clear)
    checks.run("About window", about_window)
    checks.run("error box", error_box)
    checks.run("word at the end", word_at_the_end)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    options = parser.parse_args()
    needed = ["Xvfb", "icewm", "xdotool", "xprop", "dbus-daemon", "gdbus"]
    missing = [tool for tool in needed if shutil.which(tool) is None]
    missing += [tool for tool in ("at-spi-bus-launcher", "at-spi2-registryd")
                if not os.path.exists(os.path.join(LIBEXEC, tool))]
    # Found, not imported: pyatspi takes the bus address as it is imported.
    missing += [module for module in ("gi", "pyatspi") if importlib.util.find_spec(module) is None]
    if missing:
        return cannot_run(missing)

    started = time.monotonic()
    checks = Checks()
    with XSession() as x, AtSpiSession(x) as bus:
        x.spawn([options.program], env=bus.program_env)
        os.environ.update(bus.env)
        import pyatspi
        from gi.repository import Atspi
        Atspi.set_timeout(CALL_TIMEOUT_MS, -1)  # no grace at start-up either
        desktop = pyatspi.Registry.getDesktop(0)
        application = wait_until(
            lambda: next((app for app in desktop if app is not None and app.name == "bankwright"), None),
            10, what="the program on the accessibility bus")
        run_checks(checks, Program(pyatspi, application))
    print(f"ran in {time.monotonic() - started:.1f} s")
    print(f"{checks.passed} passed, {len(checks.failed)} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
