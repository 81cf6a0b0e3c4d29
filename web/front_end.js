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
      if (event.code === "F12" || (event.altKey && event.code === "F4")) return;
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
  // ended(status), holdSeconds (stop at that emulated time, for tests).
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
        if (settings.ended) settings.ended(status);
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
    if (current && !current.ended) current.queue.push({kind: kStop, values: [0, 0, 0, 0, 0]});
    current = null;
  }

  // Lets a held run go on.
  function release() {
    if (current && current.module) current.module.mqHoldSeconds = -1;
  }

  return {start, stop, release, get current() { return current; }};
})();
