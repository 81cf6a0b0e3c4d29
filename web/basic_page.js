// The BASIC page: the examples to pick from, the editor, the run and what
// the program printed or the error that stopped it.
"use strict";
(() => {
  const params = new URLSearchParams(location.search);
  const examples = document.getElementById("examples");
  const source = document.getElementById("source");
  const output = document.getElementById("output");
  for (const example of MQ_EXAMPLES) examples.add(new Option(example.name, example.name));
  const pick = name => {
    const example = MQ_EXAMPLES.find(e => e.name === name);
    if (example) source.value = example.text.replace(/\r\n/g, "\n");
  };
  examples.addEventListener("change", () => pick(examples.value));
  if (params.get("example")) examples.value = params.get("example");
  pick(examples.value);

  const show = (text, error) => {
    const line = document.createElement("span");
    if (error) line.className = "error";
    line.textContent = text + "\n";
    output.append(line);
  };
  const run = () => {
    output.textContent = "";
    // The file keeps the example's name, so that errors name it; a DOS 8.3 name.
    const name = MQ_EXAMPLES.some(e => e.name === examples.value) ? examples.value : "PROGRAM.BAS";
    const args = ["basic", "--adapter", document.getElementById("adapter").value];
    if (params.get("time")) args.push("--time", params.get("time"));
    args.push(name);
    const hold = params.get("hold");
    window.mqRun = MqFrontEnd.start(args, {
      canvas: document.getElementById("screen"),
      files: {[name]: source.value.replace(/\n/g, "\r\n")},
      print: text => show(text, false),
      printErr: text => show(text, true),
      holdSeconds: hold === null ? -1 : Number(hold),
      ended: status => show(status === 0 ? "The program ended." : "The program stopped (status " + status + ").", status !== 0),
    });
  };
  document.getElementById("run").addEventListener("click", run);
  document.getElementById("stop").addEventListener("click", () => MqFrontEnd.stop());
  if (params.get("run") === "1") run();
})();
