"""A private Wayland session: a compositor (sway or KWin) drawing its output
into a window on a private X server, as a nested session on a desktop does.
The program talks Wayland to the compositor; the test drives the X server
(xdotool's keys and clicks reach the compositor as its own seat's) and takes
pictures of it.

    with WaylandSession(compositor="sway") as session:
        program = session.spawn(["build/dev/ui/bankwright"], env=session.client_env)

Each compositor has a runtime folder of its own, removed with the session,
and every process is stopped by its process id (x_session's rules).
"""

import os
import shutil

from x_session import XSession, XSessionError, spawn_session_bus, wait_until

COMPOSITORS = ("sway", "kwin")

# The output's size, in the X server's screen.
OUTPUT_SIZE = (1024, 768)

# sway refuses to run as root; the session runs it as this user then.
_UNPRIVILEGED_ID = 65534

_SWAY_CONFIG = "output * bg #336699 solid_color\n"


class WaylandSession(XSession):
    """Attributes beyond XSession's: runtime_dir, and client_env, the
    environment for a program that is to talk Wayland to the compositor."""

    KINDS = COMPOSITORS

    def __init__(self, compositor="sway", timeout=15.0):
        super().__init__(window_manager=compositor, timeout=timeout)
        self.runtime_dir = None
        self.client_env = None

    def _start_window_manager(self):
        # The compositor repeats held keys for its clients itself; the X
        # server's repeats would reach it as presses of their own (KWin
        # passes them on).
        self.run(["xset", "r", "off"])
        self.runtime_dir = os.path.join(self.config_dir, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        env = dict(self.env, XDG_RUNTIME_DIR=self.runtime_dir, HOME=self.config_dir,
                   XDG_CONFIG_HOME=self.config_dir)
        socket = "wayland-bankwright"
        if self.window_manager == "sway":
            args = self._sway_command(env)
        else:
            _, env["DBUS_SESSION_BUS_ADDRESS"] = spawn_session_bus(self, env)
            env["KWIN_COMPOSE"] = "Q"  # drawn without OpenGL
            width, height = OUTPUT_SIZE
            args = [self._kwin_without_capabilities(), "--x11-display", self.display, "--socket", socket,
                    "--width", str(width), "--height", str(height), "--no-lockscreen"]
        self.wm = self.spawn(args, env=env)

        def socket_made():
            if self.wm.poll() is not None:
                raise XSessionError(f"{self.window_manager} exited with {self.wm.returncode}")
            return next((name for name in sorted(os.listdir(self.runtime_dir))
                         if name.startswith("wayland-") and not name.endswith(".lock")), None)
        socket = wait_until(socket_made, self.timeout, what=f"{self.window_manager} to start")
        self.client_env = dict(self.env, XDG_RUNTIME_DIR=self.runtime_dir, WAYLAND_DISPLAY=socket,
                               QT_QPA_PLATFORM="wayland")
        self.client_env.pop("DISPLAY")

    def _sway_command(self, env):
        config = os.path.join(self.config_dir, "sway.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write(_SWAY_CONFIG)
        width, height = OUTPUT_SIZE
        env.update(WLR_BACKENDS="x11", WLR_RENDERER="pixman", WLR_X11_OUTPUTS="1",
                   WLR_LIBINPUT_NO_DEVICES="1")
        command = ["sway", "--config", config]
        if os.geteuid() != 0:
            return command
        for path in (self.config_dir, self.runtime_dir, config):
            os.chown(path, _UNPRIVILEGED_ID, _UNPRIVILEGED_ID)
        return ["setpriv", f"--reuid={_UNPRIVILEGED_ID}", f"--regid={_UNPRIVILEGED_ID}", "--clear-groups",
                *command]

    def _kwin_without_capabilities(self):
        """kwin_wayland carries a file capability (to raise its own limits),
        which a container that allows no new privileges refuses to exec; a
        copy runs without it. The copy keeps the name, which KWin's own Qt
        platform plugin asks for."""
        folder = os.path.join(self.config_dir, "kwin")
        os.mkdir(folder)
        copy = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), copy)
        return copy

