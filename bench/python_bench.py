#!/usr/bin/env python3
"""Timings of the Python module against the same work in C++.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py build

1. The accurate solver's default sweep in 0.05 K steps (13,803 points) from
   Python, against bench_core's BM_AccurateFineSweep (the same request and
   session in C++): the module adds no work per point, so the ratio should
   stay within 1.1.
2. 1,000 fits of 24 points (docs/hall-example.csv, free ed1, nd1, na1) from a
   Python loop.
The fastest of 21 runs each: on a machine shared with other work the
fastest run is the one least disturbed, for both sides alike.
"""

import json
import pathlib
import subprocess
import sys
import time

import tessmar

ROOT = pathlib.Path(__file__).resolve().parents[1]


def fastest_seconds(work, runs):
    times = []
    for _ in range(runs):
        began = time.perf_counter()
        work()
        times.append(time.perf_counter() - began)
    return min(times)


def cxx_sweep_seconds(build):
    done = subprocess.run(
        [str(pathlib.Path(build) / "bench" / "bench_core"),
         "--benchmark_filter=AccurateFineSweep", "--benchmark_repetitions=21",
         "--benchmark_format=json"], capture_output=True, check=True)
    runs = json.loads(done.stdout)["benchmarks"]
    return min(b["real_time"] for b in runs if b.get("run_type") == "iteration") / 1000  # ms -> s


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    model = tessmar.Model(solver="accurate")
    python = fastest_seconds(lambda: model.sweep(step=0.05), 21)
    cxx = cxx_sweep_seconds(build)
    print(f"accurate 0.05 K sweep: Python {python * 1000:.1f} ms, C++ {cxx * 1000:.1f} ms, "
          f"ratio {python / cxx:.3f}")

    data = str(ROOT / "docs" / "hall-example.csv")
    fitted = tessmar.Model(material="si", ea1="45")
    began = time.perf_counter()
    for _ in range(1000):
        result = tessmar.fit(data, free=["ed1", "nd1", "na1"], model=fitted)
    elapsed = time.perf_counter() - began
    assert result.converged
    print(f"1,000 fits of 24 points: {elapsed:.2f} s ({elapsed:.2f} ms a fit)")


if __name__ == "__main__":
    main()
