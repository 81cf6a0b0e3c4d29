// The page's half of the canvas front-end: starts the module, keeps the
// queue of keys and mouse events the emulated PC takes at its frame
// boundaries, and draws the frames it hands over. One run at a time: a new
// run stops the one before.
"use strict";

const MqFrontEnd = (() => {
  const kKey = 1, kModifiers = 2, kMouseMove = 3, kButton = 4, kStop = 5;
  const modifierCodes = new Set(["AltLeft", "AltRight", "ShiftLeft", "ShiftRight",
                                 "ControlLeft", "ControlRight"]);
  // The DOM's buttons (0 left, 1 middle, 2 right) as the mouse driver's (0 left, 1 right, 2 middle).
  const driverButton = [0, 2, 1];
  let current = null;

  function modifierValues(event) {
    return [event.shiftKey ? 1 : 0, event.ctrlKey ? 1 : 0, event.altKey ? 1 : 0,
            event.getModifierState && event.getModifierState("NumLock") ? 1 : 0, 0];
  }

  function listen(canvas) {
    const push = (kind, values, code) => current && current.queue.push({kind, values, code});
    canvas.addEventListener("keydown", event => {
      // The browser's own keys, which the PC's keyboard lacks or the window keeps too.
      if (event.code === "F11" || event.code === "F12" || (event.altKey && event.code === "F4")) return;
      event.preventDefault();
      const values = modifierValues(event);
      if (modifierCodes.has(event.code)) push(kModifiers, values);
      else push(kKey, values, event.code);
    });
    canvas.addEventListener("keyup", event => {
      event.preventDefault();
      push(kModifiers, modifierValues(event));
    });
    canvas.addEventListener("blur", () => push(kModifiers, [0, 0, 0, 0, 0]));
    const movement = event =>
      push(kMouseMove, [event.offsetX, event.offsetY, canvas.clientWidth, canvas.clientHeight, 0]);
    canvas.addEventListener("mousemove", movement);
    for (const type of ["mousedown", "mouseup"]) {
      canvas.addEventListener(type, event => {
        if (type === "mousedown") canvas.focus();
        movement(event);
        if (event.button <= 2) push(kButton, [driverButton[event.button], type === "mousedown" ? 1 : 0, 0, 0, 0]);
        event.preventDefault();
      });
    }
    canvas.addEventListener("contextmenu", event => event.preventDefault());
  }

  // Starts a run: args are main's ("demo" or "basic", then the options).
  // settings: canvas, files ({name: text} written to /dos), print, printErr,
  // ended(status, stopped: whether the page stopped it), holdSeconds (hold
  // the run at that emulated time, for tests).
  async function start(args, settings) {
    stop();
    const canvas = settings.canvas;
    if (!canvas.mqListening) {
      listen(canvas);
      canvas.mqListening = true;
    }
    const context = canvas.getContext("2d");
    const run = {queue: [], ended: false};
    current = run;
    const module = await createMq({
      print: settings.print || (text => console.log(text)),
      printErr: settings.printErr || (text => console.error(text)),
      mqHoldSeconds: settings.holdSeconds ?? -1,
      mqTakeEvent: () => run.queue.shift(),
      // pixels: the whole frame, a view of the module's memory (no copy);
      // only the rectangle at (x, y) changed since the last call.
      mqDraw: (pixels, width, height, x, y, w, h) => {
        if (current !== run) return;
        if (canvas.width !== width || canvas.height !== height) {
          canvas.width = width;
          canvas.height = height;
        }
        context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
      },
      mqHeld: seconds => { run.heldAt = seconds; },
      mqEnded: status => {
        run.ended = true;
        run.status = status;
        // A run that a newer one replaced ends unheard.
        if (settings.ended && (current === run || current === null)) {
          settings.ended(status, run.stopped === true);
        }
      },
    });
    run.module = module;
    for (const [name, text] of Object.entries(settings.files || {})) {
      module.FS.writeFile("/dos/" + name, text);
    }
    if (current !== run) return run;
    canvas.focus();
    module.callMain(args);
    return run;
  }

  function stop() {
    if (current && !current.ended) {
      current.stopped = true;
      current.queue.push({kind: kStop, values: [0, 0, 0, 0, 0]});
    }
    current = null;
  }

  // Lets a held run go on.
  function release() {
    if (current && current.module) current.module.mqHoldSeconds = -1;
  }

  // The machine's adapters (--adapter), for the pages' choice.
  const adapters = ["vga", "vga-mono", "vga-monocrtc", "mcga", "mcga-mono", "ega", "ega-sw6",
                    "ega-mono", "cga", "hercules", "hercules-nodriver", "mda", "vga+hercules"];

  // Fills a <select> with the adapters and picks `chosen` if it is one, else vga.
  function offerAdapters(select, chosen) {
    for (const name of adapters) select.add(new Option(name, name));
    select.value = adapters.includes(chosen) ? chosen : "vga";
    return select.value;
  }

  return {start, stop, release, adapters, offerAdapters, get current() { return current; }};
})();
