"""How the desktop tests run their checks: each against a fresh start of
the program, each reported, a failure of one not stopping the others.

    failed = run_each(CHECKS, "sway", lambda: Run(session, program), only)
"""

import re
import subprocess
import time
import traceback


class CheckFailed(AssertionError):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def run_each(checks, where, start, only=None):
    """Runs each check (a function named check_...) on what start() gives,
    which has a close(); prints PASS or FAIL with where, and gives how many
    failed. only, a regular expression, picks checks by name."""
    failed = 0
    for check in checks:
        name = check.__name__.removeprefix("check_")
        if only and not re.search(only, name):
            continue
        started_at = time.monotonic()
        started = None
        try:
            started = start()
            check(started)
            print(f"PASS {where}: {name} ({time.monotonic() - started_at:.1f} s)", flush=True)
        except (CheckFailed, TimeoutError, subprocess.SubprocessError) as error:
            failed += 1
            print(f"FAIL {where}: {name}: {error}", flush=True)
        except Exception:  # a fault of the test itself: say where, and go on
            failed += 1
            print(f"FAIL {where}: {name}:\n{traceback.format_exc()}", flush=True)
        finally:
            if started:
                started.close()
    return failed
