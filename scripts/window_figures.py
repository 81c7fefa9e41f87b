#!/usr/bin/env python3
"""Measures the game in a window on a virtual display, side by side on the painter that the window picks for
this machine and on SDL's OpenGL renderer (forced by SDL_RENDER_DRIVER=opengl, SDL's own pick before):

- launch to the first window frame (from starting the program to its "first frame" line);
- CPU of the whole process, in % of one core, on the hub and while dashing in a run, played with real clicks;
- memory (RSS) there;
- allocations per frame on the title, the hub and dashing in a run, from the window benchmark (bench/window_bench),
  which presents to a window on the same display.

Build first (cmake --build --preset release). Needs Xvfb and xdotool (scripts/packages.txt).
"""

import argparse
import json
import os
import pathlib
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
BIN = ROOT / "build" / "release" / "bin"
GAME = BIN / "cinderclimb"
BENCH = BIN / "window_bench"

PATHS = {"picked for this machine": {}, "SDL's OpenGL (old default)": {"SDL_RENDER_DRIVER": "opengl"}}
FIRST_FRAME_LINE = "The first frame is on screen"
PAINTER_LINE = "Painting "

# Where the game's controls lie, as shares of the window's width and height.
TITLE_TAP = (0.5, 0.55)
FIRST_STAGE = (0.125, 0.425)
START_BUTTON = (0.5, 0.715)
MAZE_MIDDLE = (0.5, 0.35)

TUTORIAL_STAGE_KEY = "zvrn.ktst"
TUTORIAL_COMPLETE = 15
TICKS = os.sysconf("SC_CLK_TCK")


def run_xdotool(display, *arguments):
    return subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display), check=True,
                          capture_output=True, text=True).stdout


def start_display(display):
    number = display.lstrip(":")
    socket = pathlib.Path(f"/tmp/.X11-unix/X{number}")
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while not socket.exists():
        if server.poll() is not None or time.monotonic() > deadline:
            sys.exit(f"Xvfb could not start on {display}")
        time.sleep(0.05)
    return server


def cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime and stime, all threads


def rss_megabytes(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return float("nan")


class Game:
    """The game in a window, with its log read as it comes."""

    def __init__(self, display, environment, data_dir):
        self.display = display
        self.lines = []
        self.started = time.monotonic()
        self.process = subprocess.Popen([str(GAME), "--data-dir", str(data_dir)],
                                        env=dict(os.environ, DISPLAY=display, **environment),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, bufsize=1)
        os.set_blocking(self.process.stderr.fileno(), False)

    def wait_for_line(self, text, seconds=20):
        """Seconds from the launch to the first line that holds the text."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if line:
                arrived = time.monotonic()
                self.lines.append(line.rstrip())
                if text in line:
                    return arrived - self.started
            elif self.process.poll() is not None:
                break
            else:
                time.sleep(0.0005)
        sys.exit(f"the game never said {text!r}: " + " / ".join(self.lines[-5:]))

    def drain(self):
        """Takes in the lines written so far."""
        while line := self.process.stderr.readline():
            self.lines.append(line.rstrip())

    def window(self):
        found = run_xdotool(self.display, "search", "--sync", "--pid", str(self.process.pid), "--name", "Cinder")
        window = found.split()[0]
        geometry = run_xdotool(self.display, "getwindowgeometry", "--shell", window)
        values = dict(line.split("=") for line in geometry.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def point(self, share):
        x, y, width, height = self.window()
        return str(int(x + share[0] * width)), str(int(y + share[1] * height))

    def click(self, share):
        run_xdotool(self.display, "mousemove", *self.point(share), "click", "1")

    def swipe(self, share, dx, dy):
        x, y = (int(value) for value in self.point(share))
        steps = 4
        run_xdotool(self.display, "mousemove", str(x), str(y), "mousedown", "1")
        for step in range(1, steps + 1):
            run_xdotool(self.display, "mousemove", str(x + dx * step // steps), str(y + dy * step // steps))
            time.sleep(0.01)
        run_xdotool(self.display, "mouseup", "1")

    def measure(self, seconds, keep_busy=None):
        """CPU in % of one core over so many seconds, and the RSS at their end."""
        pid = self.process.pid
        start_cpu, start = cpu_seconds(pid), time.monotonic()
        while time.monotonic() - start < seconds:
            if keep_busy:
                keep_busy()
            else:
                time.sleep(0.1)
        return 100 * (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start), rss_megabytes(pid)

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def data_with_tutorial_done(folder):
    """A data folder whose player has finished the tutorial, so that the title leads to the hub."""
    subprocess.run([str(GAME), "--headless", "--data-dir", str(folder), "--seconds", "1"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with sqlite3.connect(folder / "preferences.db") as store:
        store.execute("UPDATE prefs SET value = ? WHERE key = ?", (TUTORIAL_COMPLETE, TUTORIAL_STAGE_KEY))


def first_frames(display, environment, launches, scratch):
    times = []
    for launch in range(launches):
        game = Game(display, environment, scratch / f"first-{launch}")
        try:
            times.append(1000 * game.wait_for_line(FIRST_FRAME_LINE))
        finally:
            game.close()
    return times


def screenshot(display, path):
    if path:
        subprocess.run(["import", "-window", "root", str(path)], env=dict(os.environ, DISPLAY=display), check=True)


def play(display, environment, data_dir, seconds, shots):
    """The hub at rest, then a run with the climber sent dashing about; with screenshots of the title, the hub
    and the run where `shots` names a file stem."""
    game = Game(display, environment, data_dir)
    try:
        game.wait_for_line(FIRST_FRAME_LINE)
        time.sleep(6)  # the logo's intro and the title's
        screenshot(display, shots and f"{shots}-title.png")
        game.click(TITLE_TAP)
        time.sleep(3)
        hub = game.measure(seconds)
        screenshot(display, shots and f"{shots}-hub.png")
        game.click(FIRST_STAGE)
        time.sleep(1.5)
        game.click(START_BUTTON)
        time.sleep(2.5)
        turns = iter([(120, 0), (0, -120), (-120, 0), (0, 120)] * 1000)

        def dash():
            dx, dy = next(turns)
            game.swipe(MAZE_MIDDLE, dx, dy)
            time.sleep(0.3)

        run = game.measure(seconds, dash)
        screenshot(display, shots and f"{shots}-run.png")
        game.drain()
        painter = next((line for line in game.lines if line.startswith(PAINTER_LINE)), "no painter said")
        return hub, run, painter
    finally:
        game.close()


def allocations(display, environment):
    result = subprocess.run([str(BENCH), "--benchmark_format=json", "--benchmark_min_time=1"],
                            env=dict(os.environ, DISPLAY=display, **environment), capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("the window benchmark failed: " + result.stderr[-500:])
    figures = {}
    for benchmark in json.loads(result.stdout)["benchmarks"]:
        name = benchmark["name"].split("/")[0]
        figures[name] = (benchmark.get("heap", float("nan")), benchmark.get("allocations", float("nan")),
                         benchmark["cpu_time"], benchmark.get("error_message"))
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--display", default=":97", help="a free display number for Xvfb (default :97)")
    parser.add_argument("--launches", type=int, default=7, help="launches timed per path (default 7)")
    parser.add_argument("--seconds", type=float, default=6, help="seconds measured on the hub and in the run")
    parser.add_argument("--screenshots", type=pathlib.Path, help="a folder for screenshots of what was measured")
    options = parser.parse_args()
    for program in (GAME, BENCH):
        if not program.exists():
            sys.exit(f"{program} is missing: build first (cmake --build --preset release)")

    server = start_display(options.display)
    try:
        with tempfile.TemporaryDirectory(prefix="window-figures-") as folder:
            scratch = pathlib.Path(folder)
            rows = {}
            for name, environment in PATHS.items():
                print(f"measuring: {name} ...", file=sys.stderr)
                launches = first_frames(options.display, environment, options.launches, scratch / name)
                played = scratch / name / "played"
                played.mkdir(parents=True)
                data_with_tutorial_done(played)
                shots = None
                if options.screenshots:
                    options.screenshots.mkdir(parents=True, exist_ok=True)
                    shots = options.screenshots / ("picked" if not environment else "opengl")
                hub, run, painter = play(options.display, environment, played, options.seconds, shots)
                rows[name] = (launches, hub, run, painter, allocations(options.display, environment))
    finally:
        server.terminate()
        server.wait()

    print(f"\nIn a window on Xvfb {options.display}, {os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}:\n")
    for name, (launches, hub, run, painter, figures) in rows.items():
        print(f"{name}: {painter}")
        print(f"  launch to the first window frame: median {statistics.median(launches):.0f} ms, "
              f"fastest {min(launches):.0f} ms, slowest {max(launches):.0f} ms ({len(launches)} launches)")
        print(f"  CPU of one core: hub {hub[0]:.0f} %, dashing in a run {run[0]:.0f} %")
        print(f"  RSS: hub {hub[1]:.0f} MB, run {run[1]:.0f} MB")
        for benchmark, (heap, new, cpu, error) in figures.items():
            if error:
                print(f"  {benchmark}: {error}")
            else:
                print(f"  {benchmark}: {heap:.1f} heap allocations a frame ({new:.2f} by operator new), "
                      f"{cpu:.2f} ms of CPU a frame")
        print()


if __name__ == "__main__":
    main()
