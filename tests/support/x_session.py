"""A private X session: a virtual X server with a window manager, and
helpers that wait for what the tests drive.

    with XSession(window_manager="icewm") as session:
        program = session.spawn(["build/dev/ui/bankwright"])
        window = session.wait_for_window(name="^Bankwright$", pid=program.pid)
        session.run(["xdotool", "key", "--window", str(window), "Tab"])

Run as a program, it runs a command in a session with IceWM and exits with
the command's status (scripts/virtual-desktop):

    x_session.py <command> [args]

Every process it starts is stopped by its own process id when the session
ends, whatever way it ends; nothing else on the machine is touched. Other
sessions may run at the same time: Xvfb picks a free display number itself
(-displayfd), so no two servers race for one.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WINDOW_MANAGERS = ("icewm", "openbox", "kwin")

# A window manager that runs long enough has set this up on the root window.
_WM_READY_PROPERTY = "_NET_SUPPORTING_WM_CHECK"


class XSessionError(RuntimeError):
    pass


def cannot_run(missing):
    """The exit status of a test that lacks the tools it names: skipped (77),
    except in CI (CI set), where a skip would hide a missing install step."""
    if os.environ.get("CI"):
        print(f"FAIL: missing {', '.join(missing)}, which CI must have (scripts/install-deps test)")
        return 1
    print(f"skipped: missing {', '.join(missing)} (scripts/install-deps test)")
    return 77


def wait_until(condition, timeout=10.0, interval=0.05, what="a condition"):
    """Calls condition() until it gives a true value and returns that value;
    raises TimeoutError after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TimeoutError(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def _stop(process, grace=3.0):
    """Stops a process started in a session of its own, with whatever it
    started, by its process id."""
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


class Session:
    """A context manager that sets up in start() and, however it ends, even
    halfway through start(), tears down in close()."""

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc_info):
        self.close()
        return False


class XSession(Session):
    """Context manager: Xvfb on a free display, then the window manager.

    Attributes while open: display (":N"), env (the environment with DISPLAY
    set, for the processes a test starts itself), xvfb and wm (their Popen
    objects), config_dir (a scratch folder used as the window manager's
    configuration home and, for KWin, as the runtime folder of the session
    bus it needs)."""

    KINDS = WINDOW_MANAGERS

    def __init__(self, window_manager="icewm", screen="1280x1024x24", dpi=96, timeout=10.0):
        if window_manager not in self.KINDS:
            raise ValueError(f"window_manager must be one of {self.KINDS}")
        self.window_manager = window_manager
        self.screen = screen
        self.dpi = dpi
        self.timeout = timeout
        self.display = None
        self.env = None
        self.xvfb = None
        self.wm = None
        self.config_dir = None
        self._processes = []
        self._previous_handlers = {}

    def start(self):
        self._catch_termination()
        self.config_dir = tempfile.mkdtemp(prefix="bankwright-x-session-")
        self._start_server()
        self._start_window_manager()

    def close(self):
        """Stops every process of the session, the newest first."""
        for process in reversed(self._processes):
            _stop(process)
        self._processes.clear()
        if self.config_dir:
            shutil.rmtree(self.config_dir, ignore_errors=True)
            self.config_dir = None
        for signum, handler in self._previous_handlers.items():
            signal.signal(signum, handler)
        self._previous_handlers.clear()

    # Processes.

    def spawn(self, args, **kwargs):
        """Starts a process on the session's display; it is stopped with the
        session. Output goes to /dev/null unless stdout/stderr are given."""
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        kwargs.setdefault("env", self.env)
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self._processes.append(process)
        return process

    def stop(self, process):
        """Stops a process that spawn() started, before the session ends."""
        _stop(process)
        if process in self._processes:
            self._processes.remove(process)

    def spawn_announcing(self, args, what, **kwargs):
        """Starts a process that writes a line to a descriptor once it is
        ready; args(descriptor) gives its command line. Gives the process
        and that line."""
        read_end, write_end = os.pipe()
        try:
            process = self.spawn(args(write_end), pass_fds=(write_end,), **kwargs)
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as announced:
            ready, _, _ = select.select([announced], [], [], self.timeout)
            # Empty when the process ended without a word.
            line = announced.readline().strip() if ready else ""
        if not line:
            raise XSessionError(f"{what} did not start within {self.timeout:g} s")
        return process, line

    def run(self, args, check=True, timeout=None, **kwargs):
        """Runs a command on the session's display to its end and gives its
        CompletedProcess, output as text."""
        return subprocess.run(args, env=self.env, check=check, text=True, capture_output=True,
                              timeout=timeout or self.timeout, **kwargs)

    # Windows.

    def find_windows(self, name=None, class_name=None, pid=None, visible=True):
        """Ids of the windows that match every criterion given (name and
        class_name are regular expressions, as xdotool takes them)."""
        args = ["xdotool", "search", "--all"]
        if visible:
            args.append("--onlyvisible")
        if pid is not None:
            args += ["--pid", str(pid)]
        if name is not None:
            args += ["--name", name]
        if class_name is not None:
            args += ["--class", class_name]
        if name is None and class_name is None:
            args += ["--name", ""]
        result = self.run(args, check=False)
        return [int(line) for line in result.stdout.split()]

    def wait_for_window(self, name=None, class_name=None, pid=None, visible=True, timeout=None):
        """The id of the first window that matches, once there is one."""
        def found():
            windows = self.find_windows(name, class_name, pid, visible)
            return windows[0] if windows else None
        what = f"a window named {name!r}" if name is not None else f"a window of class {class_name!r}"
        return wait_until(found, timeout or self.timeout, what=what)

    def wait_for_no_window(self, name=None, class_name=None, pid=None, visible=True, timeout=None):
        """Waits until no window matches."""
        wait_until(lambda: not self.find_windows(name, class_name, pid, visible),
                   timeout or self.timeout, what=f"no window named {name!r}")

    def grab(self, box):
        """The screen's pixels in a box (left, top, width, height), as raw RGB,
        a byte a channel."""
        left, top, width, height = box
        return subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                               "+repage", "-depth", "8", "rgb:-"], env=self.env, check=True, capture_output=True,
                              timeout=self.timeout).stdout

    # Start-up.

    def _start_server(self):
        # Xvfb writes the display number it took once it accepts connections.
        self.xvfb, number = self.spawn_announcing(
            lambda descriptor: ["Xvfb", "-displayfd", str(descriptor), "-screen", "0", self.screen,
                                "-dpi", str(self.dpi), "-nolisten", "tcp", "-noreset"],
            "Xvfb")
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("XAUTHORITY", None)

    def _start_window_manager(self):
        env = dict(self.env, XDG_CONFIG_HOME=self.config_dir,
                   ICEWM_PRIVCFG=os.path.join(self.config_dir, "icewm"))
        if self.window_manager == "icewm":
            args = ["icewm"]
        elif self.window_manager == "openbox":
            args = ["openbox", "--sm-disable"]
        else:
            # KWin registers itself on a session bus; without one, libdbus
            # would launch a bus of its own that outlives the session.
            env["XDG_RUNTIME_DIR"] = self.config_dir
            _, env["DBUS_SESSION_BUS_ADDRESS"] = spawn_session_bus(self, env)
            args = ["kwin_x11"]
        self.wm = self.spawn(args, env=env)

        def ready():
            if self.wm.poll() is not None:
                raise XSessionError(f"{self.window_manager} exited with {self.wm.returncode}")
            result = self.run(["xprop", "-root", _WM_READY_PROPERTY], check=False)
            return "window id" in result.stdout
        wait_until(ready, self.timeout, what=f"{self.window_manager} to start")

    # Ctrl+C, or a test runner's SIGTERM, still stops everything.

    def _catch_termination(self):
        def terminate(signum, _frame):
            raise SystemExit(128 + signum)
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            try:
                self._previous_handlers[signum] = signal.signal(signum, terminate)
            except ValueError:
                pass  # not the main thread: the caller handles signals


def spawn_session_bus(session, env):
    """Starts a D-Bus session bus through an XSession, which stops it and
    whatever it starts by process id: in the foreground, so that its process
    id is its own. Gives the process and the bus's address."""
    return session.spawn_announcing(
        lambda descriptor: ["dbus-daemon", "--session", "--nofork", f"--print-address={descriptor}"],
        "the session bus", env=env)


def main(command):
    """Runs a command in a session with IceWM; its exit status, or 128 and
    the signal that ended it."""
    if not command:
        print("usage: x_session.py <command> [args]", file=sys.stderr)
        return 2
    with XSession() as session:
        status = subprocess.run(command, env=session.env).returncode
    return 128 - status if status < 0 else status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
