#!/usr/bin/env python3
"""The browser pages in headless Chromium, against the headless front-end.

    page_test.py --native BUILD --web PAGES [--chromium PATH]

Serves PAGES (scripts/web's build/web) on 127.0.0.1, loads the
demonstration's page, holds it at the emulated moment the title screen is
complete and compares the canvas, pixel for pixel at 1:1, with mqdemo's
headless snapshot of the same moment; presses "1" and waits for the PCX
tour's poster, again the headless picture; then runs a BASIC program on the
BASIC page and compares its picture with mqbasic's, and checks that the
page offers every program of examples/basic, each picking the adapter its
script runs it on. Chromium comes from
--chromium, else MQ_CHROMIUM, else chromium on PATH.
"""
import argparse
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from devtools import Browser  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
TITLE_SECONDS = 12  # the title's opening is done (scripts/tours.txt)
POSTER_SECONDS = 6
BASIC_SECONDS = 1
BASIC_PROGRAM = ROOT / "web" / "basic" / "COLOURS.BAS"


def read_png_rgb(path):
    """(width, height, RGB bytes) of an 8-bit RGB, RGBA or palette PNG without interlace."""
    data = Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
    pos, idat, palette = 8, b"", None
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, colour, interlace = body[8], body[9], body[12]
            assert depth == 8 and colour in (2, 3, 6) and interlace == 0, f"{path}: unexpected format"
            channels = {2: 3, 3: 1, 6: 4}[colour]
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    pixels = b"".join(rows)
    if channels == 1:
        pixels = b"".join(palette[i] for i in pixels)
    elif channels == 4:
        pixels = b"".join(pixels[i:i + 3] for i in range(0, len(pixels), 4))
    return width, height, pixels


def headless_snapshot(executable, args, seconds_before, keys, out, cwd):
    """The headless front-end's picture: `wait`/`key` steps, then a snap."""
    script = Path(out).with_suffix(".txt")
    lines = [f"wait {seconds_before}"]
    for key, wait in keys:
        lines += [f"key {key}", f"wait {wait}"]
    lines += [f"snap {out}", "quit"]
    script.write_text("\n".join(lines) + "\n")
    subprocess.run([str(executable), "--headless", "--script", str(script), *args], cwd=cwd,
                   check=True, stdout=subprocess.DEVNULL)
    return read_png_rgb(out)


CANVAS_RGB = """(() => {
  const canvas = document.getElementById("screen");
  const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  let text = "";
  for (let i = 0; i < data.length; i += 4) text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
  return [canvas.width, canvas.height, btoa(text)];
})()"""


def canvas_picture(page):
    import base64
    width, height, pixels = page.evaluate(CANVAS_RGB)
    return width, height, base64.b64decode(pixels)


def describe_difference(got, want):
    if isinstance(want, list):
        return f"{got} instead of {want}"
    if got[:2] != want[:2]:
        return f"the canvas is {got[0]} x {got[1]}, the headless picture {want[0]} x {want[1]}"
    differing = sum(1 for i in range(0, len(want[2]), 3) if got[2][i:i + 3] != want[2][i:i + 3])
    return f"{differing} of {want[0] * want[1]} pixels differ"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    """An HTTP server of the folder on 127.0.0.1, on a free port, in a thread."""
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def held(page):
    return page.wait_for("typeof MqFrontEnd === 'object' && MqFrontEnd.current && "
                         "MqFrontEnd.current.heldAt !== undefined", 60,
                         "the page reaching its hold")


def check(name, got, want, failures):
    if got == want:
        print(f"ok: {name}")
    else:
        failures.append(f"{name}: {describe_difference(got, want)}")
        print(f"FAILED: {failures[-1]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--native", required=True, help="the normal build folder (build/release)")
    parser.add_argument("--web", required=True, help="the pages' folder (build/web)")
    parser.add_argument("--chromium", default=os.environ.get("MQ_CHROMIUM") or shutil.which("chromium"))
    options = parser.parse_args()
    if not options.chromium:
        sys.exit("page_test: chromium not found; install it (scripts/install-deps --tests) or set MQ_CHROMIUM")
    native = Path(options.native).resolve()
    failures = []
    with tempfile.TemporaryDirectory(prefix="mq-web-test-") as temp:
        temp = Path(temp)
        mqdemo, mqbasic = native / "demo" / "mqdemo", native / "lang" / "mqbasic"
        title = headless_snapshot(mqdemo, ["--dir", str(ROOT / "data")], TITLE_SECONDS, [],
                                  temp / "title.png", temp)
        poster = headless_snapshot(mqdemo, ["--dir", str(ROOT / "data")], TITLE_SECONDS,
                                   [("1", POSTER_SECONDS)], temp / "poster.png", temp)
        shutil.copy(BASIC_PROGRAM, temp / "PROGRAM.BAS")
        shapes = headless_snapshot(mqbasic, ["--dir", str(temp), "PROGRAM.BAS"], BASIC_SECONDS, [],
                                   temp / "basic.png", temp)
        server = serve(options.web)
        base = f"http://127.0.0.1:{server.server_address[1]}"
        try:
            with Browser(options.chromium) as browser:
                page = browser.page()
                page.call("Page.navigate", url=f"{base}/index.html?hold={TITLE_SECONDS}")
                held(page)
                check("the title screen", canvas_picture(page), title, failures)

                page.evaluate("document.getElementById('screen').focus(); MqFrontEnd.release()")
                for kind in ("keyDown", "keyUp"):
                    page.call("Input.dispatchKeyEvent", type=kind, key="1", code="Digit1", text="1",
                              windowsVirtualKeyCode=49)
                page.wait_for("MqFrontEnd.current.queue.length === 0", 10, "the key taken")
                deadline_s = POSTER_SECONDS * 4
                import time
                end = time.monotonic() + deadline_s
                while canvas_picture(page) != poster and time.monotonic() < end:
                    time.sleep(0.2)
                check("the PCX tour's poster after key 1", canvas_picture(page), poster, failures)

                page.call("Page.navigate", url=f"{base}/basic.html?hold={BASIC_SECONDS}")
                page.wait_for("typeof MqFrontEnd === 'object' && document.readyState === 'complete'",
                              30, "the BASIC page loading")
                text = BASIC_PROGRAM.read_text()
                page.evaluate(f"document.getElementById('source').value = {json_string(text)};"
                              "document.getElementById('run').click()")
                held(page)
                check("a BASIC program's picture", canvas_picture(page), shapes, failures)
                check("the BASIC page's examples and their adapters", page.evaluate(EXAMPLES_OFFERED),
                      examples_expected(), failures)
        finally:
            server.shutdown()
    if failures:
        sys.exit("page_test: " + "; ".join(failures))
    print("page_test: all passed")


# Each example the page offers, picked, with the adapter the page then chooses.
EXAMPLES_OFFERED = """(() => {
  const examples = document.getElementById("examples");
  return Array.from(examples.options, option => {
    examples.value = option.value;
    examples.dispatchEvent(new Event("change"));
    return [option.value, document.getElementById("adapter").value];
  });
})()"""


def examples_expected():
    """examples/basic's programs, each with its script's adapter (vga when it names none)."""
    expected = []
    for source in sorted((ROOT / "examples" / "basic").glob("*.BAS")):
        script = source.parent / "scripts" / (source.stem + ".txt")
        words = next((line.split()[2:] for line in script.read_text().splitlines()
                      if line.startswith("# run:")), []) if script.exists() else []
        adapter = words[words.index("--adapter") + 1] if "--adapter" in words[:-1] else "vga"
        expected.append([source.name, adapter])
    return expected


def json_string(text):
    import json
    return json.dumps(text)


if __name__ == "__main__":
    main()
