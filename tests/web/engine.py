"""What the drivers of the three browser engines share: starting a browser's processes as a group
of their own, which ends as one, with its temporary files in its profile."""
import os
import signal
import subprocess
import time


class Unsupported(Exception):
    """What an engine's driver cannot be made to do here."""


def run_marked(command, profile, env_extra=None, **given):
    """Starts the command in a process group of its own, its temporary files in profile; what it
    starts inherits the test run's mark from the environment."""
    given.setdefault("stdout", subprocess.DEVNULL)
    given.setdefault("stderr", subprocess.DEVNULL)
    return subprocess.Popen(command, env=dict(os.environ, TMPDIR=profile, **(env_extra or {})),
                            start_new_session=True, **given)


def end_group(process):
    """Asks every process of the group to end, forces those left after 10 s, and returns once
    all are gone."""
    group = process.pid
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(group, sig)
        except ProcessLookupError:
            return
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            continue
        for _ in range(100):
            try:
                os.killpg(group, 0)
            except ProcessLookupError:
                return
            time.sleep(0.1)
