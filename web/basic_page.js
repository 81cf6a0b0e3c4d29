// The BASIC page: the examples to pick from, the editor, the run and what
// the program printed or the error that stopped it.
"use strict";
(() => {
  const params = new URLSearchParams(location.search);
  const examples = document.getElementById("examples");
  const source = document.getElementById("source");
  const output = document.getElementById("output");
  for (const example of MQ_EXAMPLES) examples.add(new Option(example.name, example.name));
  const adapter = document.getElementById("adapter");
  MqFrontEnd.offerAdapters(adapter, null);
  // An example comes with the adapter it is written for (HERCULES.BAS's card).
  const pick = name => {
    const example = MQ_EXAMPLES.find(e => e.name === name);
    if (!example) return;
    source.value = example.text.replace(/\r\n/g, "\n");
    adapter.value = MqFrontEnd.adapters.includes(example.adapter) ? example.adapter : "vga";
  };
  examples.addEventListener("change", () => pick(examples.value));
  if (params.get("example")) examples.value = params.get("example");
  pick(examples.value);
  if (MqFrontEnd.adapters.includes(params.get("adapter"))) adapter.value = params.get("adapter");

  const show = (text, error) => {
    const line = document.createElement("span");
    if (error) line.className = "error";
    line.textContent = text + "\n";
    output.append(line);
  };
  const run = () => {
    output.textContent = "";
    // An example keeps its name, so that errors name it; a program of the
    // user's own (the text is no longer the example's) is PROGRAM.BAS.
    const example = MQ_EXAMPLES.find(e => e.name === examples.value);
    const own = !example || example.text.replace(/\r\n/g, "\n") !== source.value;
    const name = own ? "PROGRAM.BAS" : example.name;
    const args = ["basic", "--adapter", adapter.value];
    if (params.get("time")) args.push("--time", params.get("time"));
    args.push(name);
    const hold = params.get("hold");
    window.mqRun = MqFrontEnd.start(args, {
      canvas: document.getElementById("screen"),
      files: {[name]: source.value.replace(/\n/g, "\r\n")},
      print: text => show(text, false),
      printErr: text => show(text, true),
      holdSeconds: hold === null ? -1 : Number(hold),
      ended: (status, stopped) => {
        if (stopped) show("Stopped.", false);
        else if (status === 0) show("The program ended.", false);
        else show("The program stopped (status " + status + ").", true);
      },
    });
  };
  document.getElementById("run").addEventListener("click", run);
  document.getElementById("stop").addEventListener("click", () => MqFrontEnd.stop());
  if (params.get("run") === "1") run();
})();
