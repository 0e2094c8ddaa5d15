#!/usr/bin/env python3
"""How even a run's frames were, from the swap times frametimes.c notes.

    frame-times.py SWAPS STILL_SECONDS [--row NAME]

SWAPS holds one swap time a line (microseconds from the window's start).
The frames of the first STILL_SECONDS are the still view, the rest the
walk. Prints, for the still view, the walk and the whole run, the frame
times' median, 95th and 99th percentiles and maximum in milliseconds and
the 99th percentile over the median; then the still view's one-second
frame counts and how far they stray from their median (the largest, in per
cent). With --row, one machine-readable line for a summary instead.
"""
import statistics
import sys


def percentile(sorted_values, p):
    """Nearest rank: the ceil(p/100 * n)-th smallest value."""
    n = len(sorted_values)
    rank = max(1, -(-p * n // 100))
    return sorted_values[min(n, rank) - 1]


def frame_stats(durations):
    if not durations:
        return None
    s = sorted(durations)
    med = statistics.median(s)
    p99 = percentile(s, 99)
    return {"n": len(s), "median": med, "p95": percentile(s, 95), "p99": p99,
            "max": s[-1], "ratio": p99 / med if med else float("nan")}


def main():
    args = sys.argv[1:]
    row = None
    if "--row" in args:
        i = args.index("--row")
        row = args[i + 1]
        del args[i:i + 2]
    if len(args) != 2:
        sys.exit(__doc__)
    try:
        times = [int(line) / 1000.0 for line in open(args[0]) if line.strip()]
    except (OSError, ValueError) as error:
        sys.exit(f"cannot read the swap times: {error}")
    still_ms = float(args[1]) * 1000.0
    # A frame belongs to the part its end falls in.
    still, walk, whole = [], [], []
    for a, b in zip(times, times[1:]):
        d = b - a
        whole.append(d)
        (still if b < still_ms else walk).append(d)
    per_second = [0] * int(still_ms // 1000)
    for t in times:
        if t < still_ms:
            per_second[int(t // 1000)] += 1
    med_count = statistics.median(per_second) if per_second else 0
    stray = (max(abs(c - med_count) for c in per_second) / med_count * 100) if med_count else float("nan")
    parts = [("still", frame_stats(still)), ("walk", frame_stats(walk)), ("all", frame_stats(whole))]
    if row is not None:
        cells = [row]
        for _, st in parts:
            cells += ([f"{st['median']:.2f}", f"{st['p99']:.2f}", f"{st['ratio']:.2f}", f"{st['max']:.1f}"]
                      if st else ["nan"] * 4)
        cells += [f"{med_count:g}", f"{stray:.1f}"]
        print("TIMES " + " ".join(cells))
        return
    print(f"{'part':<6} {'frames':>6} {'median':>7} {'p95':>7} {'p99':>7} {'max':>7} {'p99/med':>8}   (ms)")
    for name, st in parts:
        if st is None:
            print(f"{name:<6} {0:>6}")
            continue
        print(f"{name:<6} {st['n']:>6} {st['median']:>7.2f} {st['p95']:>7.2f} {st['p99']:>7.2f} "
              f"{st['max']:>7.1f} {st['ratio']:>8.2f}")
    print("still one-second counts: " + " ".join(str(c) for c in per_second))
    print(f"still median {med_count:g} fps, largest stray {stray:.1f} %")


if __name__ == "__main__":
    main()
