"""The Linux accessibility stack on a private X session: a session D-Bus from
dbus-launch, the AT-SPI bus launcher and the AT-SPI registry, each started and
stopped by process id.

    with XSession() as x, AtSpiSession(x) as bus:
        program = x.spawn([...], env=bus.program_env)
        os.environ.update(bus.env)   # before pyatspi is imported
        import pyatspi

Nothing outside the session is touched: the buses and their sockets live in a
scratch runtime folder, and settings are read from memory, never written.
"""

import contextlib
import os
import shutil
import signal
import subprocess
import tempfile

from x_session import wait_until

LIBEXEC = "/usr/libexec"
A11Y_BUS = ("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus")
REGISTRY_NAME = "org.a11y.atspi.Registry"


def _children_of():
    """Every process's children, by parent process id, from /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # The command name, in parentheses, may hold spaces: split after it.
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(parent, []).append(int(entry))
    return children


def _descendants(pid):
    children = _children_of()
    found, waiting = [], [pid]
    while waiting:
        for child in children.get(waiting.pop(), []):
            found.append(child)
            waiting.append(child)
    return found


def _kill(pid):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass


def _exited(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


class AtSpiSession:
    """Context manager on an open XSession. While open: env (the environment
    of an accessibility client: display, session bus, runtime folder) and
    program_env (that, and Qt's accessibility bridge switched on)."""

    def __init__(self, x_session, timeout=10.0):
        self.x = x_session
        self.timeout = timeout
        self.env = None
        self.program_env = None
        self._runtime_dir = None
        self._bus_pid = None

    def __enter__(self):
        with contextlib.ExitStack() as on_failure:
            on_failure.callback(self.close)
            self._start()
            on_failure.pop_all()
        return self

    def __exit__(self, *exc_info):
        self.close()

    def _start(self):
        self._runtime_dir = tempfile.mkdtemp(prefix="bankwright-atspi-")
        env = dict(self.x.env, XDG_RUNTIME_DIR=self._runtime_dir, GSETTINGS_BACKEND="memory")
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        launched = self._run(["dbus-launch", "--sh-syntax"], env=env, check=True)
        values = dict(line.rstrip(";").split("=", 1) for line in launched.stdout.splitlines()
                      if line.startswith("DBUS_SESSION_BUS_"))
        self._bus_pid = int(values["DBUS_SESSION_BUS_PID"])
        env["DBUS_SESSION_BUS_ADDRESS"] = values["DBUS_SESSION_BUS_ADDRESS"].strip("'")
        self.env = env

        self.x.spawn([f"{LIBEXEC}/at-spi-bus-launcher", "--launch-immediately"], env=env)
        address = wait_until(self._a11y_bus_address, self.timeout, what="the AT-SPI bus")
        self.x.spawn([f"{LIBEXEC}/at-spi2-registryd"], env=env)
        wait_until(lambda: self._has_owner(address, REGISTRY_NAME), self.timeout,
                   what="the AT-SPI registry")
        # Qt's bridge starts only for a screen reader that says so on the bus;
        # with none listening, the program is told to start it all the same.
        self.program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def _a11y_bus_address(self):
        result = self._run(["gdbus", "call", "--session", "--dest", A11Y_BUS[0], "--object-path",
                            A11Y_BUS[1], "--method", f"{A11Y_BUS[2]}.GetAddress"])
        if result.returncode != 0:
            return None
        # ('unix:path=...,guid=...',)
        return result.stdout.strip().strip("(),'") or None

    def _has_owner(self, address, name):
        result = self._run(["gdbus", "call", "--address", address, "--dest", "org.freedesktop.DBus",
                            "--object-path", "/org/freedesktop/DBus", "--method",
                            "org.freedesktop.DBus.NameHasOwner", name])
        return result.returncode == 0 and "true" in result.stdout

    def _run(self, args, env=None, check=False):
        return subprocess.run(args, env=env or self.env, check=check, text=True, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=self.timeout)

    def close(self):
        """Stops the session bus and whatever it started; the bus launcher and
        the registry go with the X session, which spawned them."""
        if self._bus_pid is not None:
            for pid in [*_descendants(self._bus_pid), self._bus_pid]:
                _kill(pid)
            wait_until(lambda: _exited(self._bus_pid), self.timeout, what="the session bus to stop")
            self._bus_pid = None
        if self._runtime_dir:
            shutil.rmtree(self._runtime_dir, ignore_errors=True)
            self._runtime_dir = None
