// SPDX-License-Identifier: MIT
// The crossing logic, compiled for Node.js from the same sources as the page's,
// behind the scenario drivers' protocol: the web's reference. No keyboard.
// Usage: node core_driver.mjs BRODOLAN_LOGIC_NODE_JS
import { createRequire } from "node:module";
import { createInterface } from "node:readline";
import { resolve } from "node:path";

const require = createRequire(import.meta.url);
const game = (await require(resolve(process.argv[2]))()).game;
game.start();
let heard = "";

function run(verb, argument) {
  switch (verb) {
    case "reset": game.start(); heard = ""; return "ok";
    case "tick": heard = game.changeTick(Number(argument), !game.view().ticks[Number(argument)]); return "ok";
    case "press": heard = game.press(Number(argument)); return "ok";
    case "key": return "unsupported";
    case "view": {
      const record = game.view();
      return JSON.stringify({ captions: record.labels, ticks: record.ticks, banks: record.banks, move: record.move,
                              log: record.log, focus: "", heard });
    }
  }
  return "error: unknown command " + verb;
}

for await (const line of createInterface({ input: process.stdin })) {
  const [verb, argument] = line.trim().split(/\s+/);
  process.stdout.write(run(verb, argument) + "\n");
}
