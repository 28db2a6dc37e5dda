#!/usr/bin/env python3
"""The installation into the learner's folder (scripts/install-home.py), run as scripts/run.sh
runs it, over a small build of its own in a temporary folder: what a first installation copies,
what a later one replaces, removes and keeps, and that a running program stops it."""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCRIPT = os.path.join(TOP, "scripts", "install-home.py")

# A real program, so that one can run from the folder; trailing bytes make a new build of it.
PROGRAM = shutil.which("sleep")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def snapshot(folder):
    """path -> (checksum, inode, modification time) of every file under folder."""
    out = {}
    for top, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(top, name)
            st = os.stat(path)
            out[os.path.relpath(path, folder)] = (hashlib.sha256(read(path)).hexdigest(), st.st_ino, st.st_mtime_ns)
    return out


class FakeBuild:
    """build/app, the assembly's manifest and the learner files as shipped."""

    def __init__(self, root):
        self.app = os.path.join(root, "build", "app")
        self.pristine = os.path.join(root, "build", "shipped")
        self.manifest = os.path.join(root, "build", "manifest.txt")

    def make(self, files, program_tail=b""):
        shutil.rmtree(os.path.dirname(self.app), ignore_errors=True)
        for name in ("kolvane", "mini"):
            write(os.path.join(self.app, name), read(PROGRAM) + program_tail)
            os.chmod(os.path.join(self.app, name), 0o755)
        for rel, data in files.items():
            learner = rel.startswith(("Book/", "SETTING/Results/")) or rel in ("SETTING/Set.dat", "SETTING/mnset.dat")
            write(os.path.join(self.pristine if learner else self.app, rel), data)
            if learner:
                # The build's own folder has been used: its copy is no longer the shipped one.
                write(os.path.join(self.app, rel), b"used in the build folder")
        write(self.manifest, "".join(rel + "\n" for rel in sorted(files)).encode())


SHIPPED = {
    "lib.dll": b"dictionary 1",
    "Sound/B/1.mp3": b"recording 1",
    "Bitmap/0.jpg": b"picture",
    "Book/B/1.dat": b"lesson 1",
    "Book/B/2.dat": b"lesson 2",
    "SETTING/Set.dat": b"settings",
    "SETTING/mnset.dat": b"mini settings",
    "SETTING/Results/B.dat": b"results",
}


class InstallHome(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="kolvane-install-test-")
        self.home = os.path.join(self.root, "home", "kolvane")
        self.build = FakeBuild(self.root)
        self.build.make(SHIPPED)
        self.running = []

    def tearDown(self):
        for p in self.running:
            p.kill()
            p.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    def run_script(self, *args):
        return subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)

    def install(self, expect=0):
        b = self.build
        done = self.run_script("install", self.home, "--app", b.app, "--manifest", b.manifest,
                               "--pristine", b.pristine, "kolvane", "mini")
        self.assertEqual(done.returncode, expect, done.stdout + done.stderr)
        return done.stdout

    def home_file(self, rel):
        return os.path.join(self.home, *rel.split("/"))

    def test_a_first_installation_copies_every_shipped_file_and_a_second_writes_nothing(self):
        self.install()
        for rel, data in SHIPPED.items():
            self.assertEqual(read(self.home_file(rel)), data, rel)
        for name in ("kolvane", "mini"):
            path = self.home_file(name)
            self.assertFalse(os.path.islink(path))
            self.assertNotEqual(os.stat(path).st_ino, os.stat(os.path.join(self.build.app, name)).st_ino)
            self.assertTrue(os.access(path, os.X_OK))
        record = {}
        for line in read(self.home_file("shipped.sha256")).decode().splitlines():
            digest, rel = line.split("  ", 1)
            record[rel] = digest
        self.assertEqual(set(record), set(SHIPPED) | {"kolvane", "mini"})
        for rel, digest in record.items():
            self.assertEqual(hashlib.sha256(read(self.home_file(rel))).hexdigest(), digest, rel)

        before = snapshot(self.home)
        self.assertIn("0 files installed", self.install())
        self.assertEqual(snapshot(self.home), before)

    def test_a_new_build_replaces_what_the_learner_left_as_shipped_and_keeps_the_rest(self):
        # Before anything was installed the learner had a mini settings file of their own.
        write(self.home_file("SETTING/mnset.dat"), b"the learner's mini settings")
        self.install()
        self.assertEqual(read(self.home_file("SETTING/mnset.dat")), b"the learner's mini settings")
        write(self.home_file("Book/B/1.dat"), b"lesson 1 with the learner's note")
        write(self.home_file("SETTING/Results/B.dat"), b"the learner's results")
        write(self.home_file("Book/B/9.dat"), b"a lesson of the learner's own")
        old_program = open(self.home_file("kolvane"), "rb")
        self.addCleanup(old_program.close)

        new = dict(SHIPPED)
        new.update({"lib.dll": b"dictionary 2", "Book/B/1.dat": b"lesson 1, new", "Book/B/2.dat": b"lesson 2, new",
                    "SETTING/mnset.dat": b"new mini settings", "Word/h/help.wav": b"word"})
        del new["Sound/B/1.mp3"], new["SETTING/Results/B.dat"]
        self.build.make(new, program_tail=b"\0new build")
        self.install()

        expected = [
            ("lib.dll", b"dictionary 2"),                              # shipped, unchanged: replaced
            ("Book/B/2.dat", b"lesson 2, new"),                        # a learner file left as shipped
            ("Word/h/help.wav", b"word"),                              # newly shipped
            ("Book/B/1.dat", b"lesson 1 with the learner's note"),     # changed by the learner
            ("SETTING/mnset.dat", b"the learner's mini settings"),     # the learner's, with no record
            ("SETTING/Results/B.dat", b"the learner's results"),       # no longer shipped, changed
            ("Book/B/9.dat", b"a lesson of the learner's own"),        # never shipped
            ("kolvane", read(PROGRAM) + b"\0new build"),
        ]
        for rel, data in expected:
            self.assertEqual(read(self.home_file(rel)), data, rel)
        # No longer shipped and as shipped: gone, with the folder it leaves empty.
        self.assertFalse(os.path.exists(self.home_file("Sound/B")))
        # The program was renamed over, not written into: the old file is whole under a running one.
        self.assertEqual(old_program.read(), read(PROGRAM))

        # The kept files stay the learner's in every later installation.
        before = snapshot(self.home)
        self.install()
        self.assertEqual(snapshot(self.home), before)

    def test_a_running_program_keeps_the_folder_as_it_is(self):
        self.install()
        self.assertEqual(self.run_script("running", self.home).returncode, 1)
        self.running.append(subprocess.Popen([self.home_file("mini"), "60"]))
        deadline = time.monotonic() + 30
        while self.run_script("running", self.home).returncode != 0 and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(self.run_script("running", self.home).returncode, 0)

        self.build.make(dict(SHIPPED, **{"lib.dll": b"dictionary 2"}), program_tail=b"\0new build")
        before = snapshot(self.home)
        self.assertIn("nothing is installed", self.install(expect=3))
        self.assertEqual(snapshot(self.home), before)

        mini = self.running.pop()
        mini.kill()
        mini.wait()
        self.install()
        self.assertEqual(read(self.home_file("lib.dll")), b"dictionary 2")


if __name__ == "__main__":
    unittest.main()
