"""The web measurement where it fails: the folder it serves the pages from goes with it."""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench",
                                "web"))
import measure  # noqa: E402


def main():
    scratch = tempfile.mkdtemp(prefix="measure-test-")
    try:
        build = os.path.join(scratch, "build")
        os.makedirs(os.path.join(build, "site"))  # no pages and no floor: nothing to serve
        temporary = os.path.join(scratch, "temporary")
        os.mkdir(temporary)
        tempfile.tempdir = temporary
        try:
            measure.measure(build, 1, False)
        except OSError:
            pass
        else:
            print("measured a build that has no pages")
            return 1
        left = os.listdir(temporary)
        if left:
            print("left behind:", left)
            return 1
        return 0
    finally:
        tempfile.tempdir = None
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
