#!/usr/bin/env python3
"""clang-tidy with the repo's .clang-tidy over every src/ file a build compiles, one file a job.

usage: run_tidy.py BUILD_DIR JOBS

Prints every finding and exits 1 if there is any. A file is checked again only if its source,
one of the headers it includes (as the build's dependency records list them), its compile
command or .clang-tidy changed since it last came out clean: BUILD_DIR/tidy-clean.txt records
those files, so a run before a commit checks what the commit touches, and a fresh build folder
(as in CI) checks everything. The tidy run must follow the build, whose records it reads.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

RECORD = "tidy-clean.txt"
# clang-tidy counts the warnings it hid in system headers; they are no finding.
HIDDEN_COUNT = re.compile(r"^\d+ warnings? generated\.$")


def object_of(command):
    args = shlex.split(command)
    return args[args.index("-o") + 1] if "-o" in args else None


def header_deps(build):
    """Each object's inputs (source and headers), as paths relative to the build folder."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                         check=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if line and not line[0].isspace():
            # "obj.o: #deps N, deps mtime M (VALID)"; a STALE record may miss a new include.
            name, _, state = line.partition(": ")
            current = name if state.endswith("(VALID)") else None
            if current:
                deps[current] = []
        elif current and line.strip():
            deps[current].append(line.strip())
    return deps


class Hasher:
    def __init__(self, build):
        self.build = build
        self.seen = {}

    def file(self, path):
        path = os.path.normpath(os.path.join(self.build, path))
        if path not in self.seen:
            try:
                with open(path, "rb") as f:
                    self.seen[path] = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                self.seen[path] = "missing"
        return path + " " + self.seen[path]


def keys_of(build, src, config):
    """Each src/ file's key over its commands and inputs; None where the inputs are unknown."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        db = json.load(f)
    deps = header_deps(build)
    hasher = Hasher(build)
    commands = {}
    for entry in db:
        if entry["file"].startswith(src):
            commands.setdefault(entry["file"], []).append(entry["command"])
    keys = {}
    for source, cmds in sorted(commands.items()):
        parts = [config]
        for cmd in cmds:
            inputs = deps.get(object_of(cmd) or "")
            if inputs is None:
                parts = None
                break
            parts.append(cmd)
            parts.extend(hasher.file(p) for p in inputs)
        keys[source] = hashlib.sha256("\n".join(parts).encode()).hexdigest() if parts else None
    return keys


def tidy(build, source):
    run = subprocess.run(["clang-tidy-14", "-p", build, "--quiet", "--warnings-as-errors=*",
                          source], capture_output=True, text=True)
    lines = (run.stdout + run.stderr).splitlines()
    text = "\n".join(l for l in lines if not HIDDEN_COUNT.match(l))
    return run.returncode == 0 and not text.strip(), text


def main():
    build, jobs = sys.argv[1], int(sys.argv[2])
    src = os.path.join(os.getcwd(), "src") + os.sep
    with open(".clang-tidy") as f:
        config = f.read()
    keys = keys_of(build, src, config)
    record = os.path.join(build, RECORD)
    clean = set()
    if os.path.exists(record):
        with open(record) as f:
            clean = set(f.read().split())
    todo = [s for s, k in keys.items() if k is None or k not in clean]
    print(f"[run] clang-tidy: {len(todo)} files to check, {len(keys) - len(todo)} unchanged "
          "since they were last clean", flush=True)
    still_clean = {k for k in keys.values() if k in clean}
    faults = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, (ok, text) in zip(todo, pool.map(lambda s: tidy(build, s), todo)):
            if text.strip():
                print(text, flush=True)
            if ok and keys[source]:
                still_clean.add(keys[source])
            elif not ok:
                faults += 1
    with open(record, "w") as f:
        f.write("\n".join(sorted(still_clean)) + "\n")
    if faults:
        print(f"[run] clang-tidy found faults in {faults} files (above)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
