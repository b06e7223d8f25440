// SPDX-License-Identifier: MIT
// The crossing logic, compiled for Node.js from the same sources as the page's,
// behind the scenario drivers' protocol: the web's reference. No keyboard.
// Usage: node core_driver.mjs BRODOLAN_LOGIC_NODE_JS
import { createRequire } from "node:module";
import { createInterface } from "node:readline";
import { resolve } from "node:path";

const require = createRequire(import.meta.url);
const logic = await require(resolve(process.argv[2]))();
let game = new logic.Game();
const slots = [...Array(16).keys()];

function run(verb, argument) {
  switch (verb) {
    case "reset": game.delete(); game = new logic.Game(); return "ok";
    case "tick": game.changeTick(Number(argument), !game.tick(Number(argument))); return "ok";
    case "press": game.press(Number(argument)); return "ok";
    case "key": return "unsupported";
    case "view":
      return JSON.stringify({
        captions: slots.map((s) => game.label(s)), ticks: slots.map((s) => game.tick(s)),
        banks: [0, 1].map((b) => game.bankEnabled(b)), move: game.moveEnabled(), log: game.log(), focus: "",
      });
  }
  return "error: unknown command " + verb;
}

for await (const line of createInterface({ input: process.stdin })) {
  const [verb, argument] = line.trim().split(/\s+/);
  process.stdout.write(run(verb, argument) + "\n");
}
