"""What the drivers of the three browser engines share: starting a browser's processes as a group
of their own, which ends as one, with its temporary files in its profile; and what a browser and
a tab of each driver do alike."""
import base64
import os
import shutil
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


class Driven:
    """A browser a driver started, ended with all it started on leaving a with block."""

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    @staticmethod
    def end(processes, log, profile):
        """Ends each process's group, then closes the log and removes the profile."""
        for each in processes:
            if each:
                end_group(each)
        if log:
            log.close()
        shutil.rmtree(profile, ignore_errors=True)


class Tab:
    """What a tab of every driver does with its evaluate and screenshot_data."""

    def wait_for(self, expression, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None  # the page is navigating
            if value:
                return value
            time.sleep(0.02)
        raise RuntimeError("timed out waiting for " + expression)

    def screenshot(self, path):
        with open(path, "wb") as out:
            out.write(base64.b64decode(self.screenshot_data()))
