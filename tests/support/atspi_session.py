"""The Linux accessibility stack on a private X session: a session D-Bus, the
AT-SPI bus launcher and the AT-SPI registry, each started through the X
session and stopped by process id.

    with XSession() as x, AtSpiSession(x) as bus:
        program = x.spawn([...], env=bus.program_env)
        os.environ.update(bus.env)   # before pyatspi is imported
        import pyatspi

Nothing outside the session is touched: the buses and their sockets live in a
scratch runtime folder, and settings are read from memory, never written.
"""

import shutil
import subprocess
import tempfile

from x_session import Session, spawn_session_bus, wait_until

LIBEXEC = "/usr/libexec"
A11Y_BUS = ("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus")
REGISTRY_NAME = "org.a11y.atspi.Registry"


class AtSpiSession(Session):
    """Context manager on an open XSession. While open: env (the environment
    of an accessibility client: display, session bus, runtime folder) and
    program_env (that, and Qt's accessibility bridge switched on)."""

    def __init__(self, x_session):
        self.x = x_session
        self.timeout = x_session.timeout
        self.env = self.program_env = None
        self._runtime_dir = self._bus = None

    def start(self):
        self._runtime_dir = tempfile.mkdtemp(prefix="bankwright-atspi-")
        env = dict(self.x.env, XDG_RUNTIME_DIR=self._runtime_dir, GSETTINGS_BACKEND="memory")
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        self._bus, env["DBUS_SESSION_BUS_ADDRESS"] = spawn_session_bus(self.x, env)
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

    def _run(self, args):
        return subprocess.run(args, env=self.env, text=True, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=self.timeout)

    def close(self):
        """Stops the session bus and whatever it started, before its runtime
        folder goes; the bus launcher and the registry go with the X
        session."""
        if self._bus is not None:
            self.x.stop(self._bus)
            self._bus = None
        if self._runtime_dir:
            shutil.rmtree(self._runtime_dir, ignore_errors=True)
            self._runtime_dir = None
