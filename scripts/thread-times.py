#!/usr/bin/env python3
"""Where a run's threads spent the still view and the walk, from the kernel's
counts that measure-lib.sh's trace_threads notes once a second.

    thread-times.py THREADS PID FROM WINDOW

THREADS holds lines "SECONDS TID NAME RUN_NS WAIT_NS" (seconds since the
program's start; nanoseconds on a core and ready but waiting for one, since
the thread began). The still view is the WINDOW seconds from FROM, the walk
the WINDOW seconds after it. For each, per second of the window: the main
thread (its tid is PID) on a core, waiting for a core and asleep (the rest:
waiting for the GL, the swap, another thread); the software GL's rasteriser
threads (named llvmpipe-N) and every other thread, summed. On a machine
whose cores other work holds, a main thread asleep much of the time waits
for threads that themselves wait for cores.
"""
import collections
import sys


def read(path):
    """{seconds: {tid: (name, run_ns, wait_ns)}}"""
    samples = collections.defaultdict(dict)
    with open(path) as lines:
        for line in lines:
            parts = line.split()
            if len(parts) != 5:
                continue
            try:
                t, run, wait = float(parts[0]), int(parts[3]), int(parts[4])
            except ValueError:
                continue
            samples[t][parts[1]] = (parts[2], run, wait)
    return samples


def nearest(times, t):
    return min(times, key=lambda s: abs(s - t))


def window(samples, pid, t0, t1):
    """The groups' seconds on a core and waiting for one, per second of the
    window between the samples nearest t0 and t1; None where it is empty."""
    times = sorted(samples)
    if len(times) < 2:
        return None
    a, b = nearest(times, t0), nearest(times, t1)
    if b <= a:
        return None
    groups = collections.OrderedDict((g, [0.0, 0.0, 0]) for g in ("main", "rasteriser", "others"))
    for tid, (name, run, wait) in samples[b].items():
        run0, wait0 = samples[a].get(tid, (name, 0, 0))[1:]
        group = "main" if tid == pid else "rasteriser" if name.startswith("llvmpipe") else "others"
        cell = groups[group]
        cell[0] += (run - run0) / 1e9 / (b - a)
        cell[1] += (wait - wait0) / 1e9 / (b - a)
        cell[2] += 1
    return groups


def describe(groups):
    main = groups["main"]
    asleep = max(0.0, 1.0 - main[0] - main[1])
    text = f"main {main[0]:.2f} / {main[1]:.2f} / {asleep:.2f}"
    for name in ("rasteriser", "others"):
        run, wait, count = groups[name]
        text += f", {count} {name} {run:.2f} / {wait:.2f}"
    return text


def main():
    if len(sys.argv) != 5:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    path, pid, start, length = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
    samples = read(path)
    print("threads, per second (main: on a core / waiting for one / asleep; the others: on a core / waiting)")
    for name, t0 in (("still", start), ("walk", start + length)):
        groups = window(samples, pid, t0, t0 + length)
        print(f"{name + ':':<7}" + (describe(groups) if groups else "no samples"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
