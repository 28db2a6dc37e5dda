#!/usr/bin/env python3
"""Installs the built programs and the sample program folder into the learner's own folder.

    install-home.py running HOME
        exits 0 when kolvane or mini runs from HOME, 1 otherwise
    install-home.py install HOME --app DIR --manifest FILE --pristine DIR PROGRAM...
        copies PROGRAM... (from DIR) and every file the manifest lists into HOME

The learner's folder is where the programs run and where they keep the learner's work (notes,
key words and marks in Book/, SETTING/Results/, SETTING/Set.dat, SETTING/mnset.dat), so no
rebuild and no new clone touches it. HOME/shipped.sha256 records what was installed, one
"checksum  path" line a file (sha256sum -c reads it). A later installation replaces the programs
and every shipped file that is still as it was shipped; a file that differs from its record, and
a learner file that has none, is the learner's and is never overwritten or removed. Every file
is written to a temporary file in its folder and renamed over the old one, so a program that runs
keeps its own file and no file is ever half written. While a program runs from HOME nothing is
installed (exit status 3).

Only the standard library is used.
"""

import argparse
import hashlib
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "library"))
from assemble import is_learner_file, remove_from_folder  # noqa: E402  (the program folder's own rules)

RECORD = "shipped.sha256"
PROGRAMS = ("kolvane", "mini")
RUNNING = 3


class InstallError(Exception):
    pass


def running_pids(home):
    """The processes whose program is kolvane or mini of home (also one replaced since it started)."""
    folder = os.path.realpath(home)
    wanted = {os.path.join(folder, name) for name in PROGRAMS}
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            exe = os.readlink(f"/proc/{entry}/exe")
        except OSError:
            continue  # gone, or another user's
        if exe.endswith(" (deleted)"):
            exe = exe[: -len(" (deleted)")]
        if exe in wanted:
            pids.append(int(entry))
    return pids


def digest_of(path):
    h = hashlib.sha256()
    try:
        with open(path, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                h.update(block)
    except FileNotFoundError:
        return None
    return h.hexdigest()


def read_record(home):
    record = {}
    try:
        with open(os.path.join(home, RECORD), encoding="utf-8") as f:
            for line in f:
                digest, sep, rel = line.rstrip("\n").partition("  ")
                if sep and len(digest) == 64 and rel:
                    record[rel] = digest
    except FileNotFoundError:
        pass
    return record


def write_atomically(path, data, mode):
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    if os.path.isdir(path):
        raise InstallError(f"{path} is a folder where a file belongs")
    fd, temp = tempfile.mkstemp(dir=folder, prefix=".tmp-install-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(temp, mode)
        os.replace(temp, path)
    finally:
        if os.path.exists(temp):
            os.remove(temp)


def shipped_files(app, manifest, pristine, programs):
    """relative path -> (source path, mode) of everything an installation ships."""
    files = {}
    try:
        with open(manifest, encoding="utf-8") as f:
            listed = [line.rstrip("\n") for line in f if line.strip()]
    except FileNotFoundError:
        raise InstallError(f"{manifest} is missing: build the sample program folder first")
    for rel in listed:
        if rel.startswith("/") or ".." in rel.split("/") or rel == RECORD:
            raise InstallError(f"{manifest}: '{rel}' is no path inside the folder")
        # The build's own folder may have been used: the learner files come as they were shipped.
        source = os.path.join(pristine if is_learner_file(rel) else app, *rel.split("/"))
        files[rel] = (source, 0o644)
    for name in programs:
        files[name] = (os.path.join(app, name), 0o755)
    for rel, (source, _) in files.items():
        if not os.path.isfile(source):
            raise InstallError(f"{source} is missing: build the targets first")
    return files


def install(home, files, programs):
    """Returns (files written, files removed, files kept as the learner's)."""
    home = os.path.abspath(home)
    os.makedirs(home, exist_ok=True)
    record = read_record(home)
    new_record = {}
    written = removed = 0
    kept = []
    # The programs last: until they are in place, the old ones find a folder they can read.
    for rel in sorted(files, key=lambda r: (r in programs, r)):
        source, mode = files[rel]
        with open(source, "rb") as f:
            data = f.read()
        digest = hashlib.sha256(data).hexdigest()
        target = os.path.join(home, *rel.split("/"))
        present = digest_of(target)
        if present == digest:
            new_record[rel] = digest
            continue
        ours = rel in programs or present is None or present == record.get(rel)
        # A file of the folder with no record (an installation was cut short) is replaced; a
        # learner file with none was the learner's before anything was installed.
        if not ours and rel not in record and not is_learner_file(rel):
            ours = True
        if not ours:
            kept.append(rel)
            if rel in record:
                new_record[rel] = record[rel]  # so that it stays the learner's next time
            continue
        write_atomically(target, data, mode)
        new_record[rel] = digest
        written += 1
    # Files no longer shipped go, unless they are no longer what was shipped.
    for rel, digest in sorted(record.items()):
        if rel in files:
            continue
        target = os.path.join(home, *rel.split("/"))
        present = digest_of(target)
        if present is None:
            continue
        if present != digest:
            kept.append(rel)
            new_record[rel] = digest
            continue
        removed += remove_from_folder(home, rel)
    if new_record != record or not os.path.isfile(os.path.join(home, RECORD)):
        text = "".join(f"{d}  {r}\n" for r, d in sorted(new_record.items()))
        write_atomically(os.path.join(home, RECORD), text.encode("utf-8"), 0o644)
    return written, removed, kept


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    check = sub.add_parser("running", help="exit 0 when kolvane or mini runs from the folder")
    check.add_argument("home")
    put = sub.add_parser("install", help="install the programs and the sample folder")
    put.add_argument("home")
    put.add_argument("--app", required=True, help="the build's program folder")
    put.add_argument("--manifest", required=True, help="the list of the sample folder's files")
    put.add_argument("--pristine", required=True, help="the learner files as the sample folder ships them")
    put.add_argument("programs", nargs="+")
    args = parser.parse_args()

    pids = running_pids(args.home)
    if pids:
        print(f"{args.home}: a program runs from it (process {', '.join(map(str, pids))}), nothing is installed; "
              "close kolvane and mini and start again to install the new build")
    if args.command == "running":
        sys.exit(0 if pids else 1)
    if pids:
        sys.exit(RUNNING)
    try:
        if os.path.realpath(args.home) == os.path.realpath(args.app):
            raise InstallError(f"{args.home} is the build's own program folder")
        files = shipped_files(args.app, args.manifest, args.pristine, args.programs)
        written, removed, kept = install(args.home, files, args.programs)
    except (InstallError, OSError) as e:
        print(f"install-home.py: error: {e}", file=sys.stderr)
        sys.exit(1)
    print(f"{args.home}: {written} files installed, {removed} removed, {len(kept)} of the learner's kept")


if __name__ == "__main__":
    main()
