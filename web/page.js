// SPDX-License-Identifier: MIT
// The game page: builds the window from the design table with the browser's
// own controls, passes every change of a check mark and every button press
// to the crossing logic, afterwards copies the record into the controls and
// tells a screen reader the news through a polite live region.
"use strict";

const TwipsPerPixel = 15; // 1440 twips an inch, 96 CSS pixels an inch

function px(twips) {
  return twips / TwipsPerPixel + "px";
}

function rgb(colour) {
  return "rgb(" + colour.join(", ") + ")";
}

function place(element, control) {
  element.style.left = px(control.left);
  element.style.top = px(control.top);
  element.style.width = px(control.width);
  element.style.height = px(control.height);
  if (control.background) element.style.backgroundColor = rgb(control.background);
  element.id = control.name + "_" + control.index;
  element.hidden = control.hidden;
}

/* a start that throws at once (no WebAssembly at all) fails the same way as one that rejects */
Promise.resolve().then(() => Brodolan()).then((module) => {
  const game = module.game;
  const design = game.design();
  game.start();
  const root = document.getElementById("game");
  root.style.width = px(design.width);
  root.style.height = px(design.height);
  root.style.backgroundColor = rgb(design.background);
  root.style.font = design.fontPointSize + "pt \"" + design.fontFamily + "\", \"Liberation Serif\", serif";

  const frames = [], boxes = [], captions = [], buttons = [];
  let log = null, printedLog = null;
  const shown = { labels: [], log: null };
  const news = document.getElementById("news");

  /* a new text node each time, so the same news twice is spoken twice */
  function tell(text) {
    if (text) news.textContent = text;
  }

  function show() {
    const record = game.view();
    for (let slot = 0; slot < boxes.length; ++slot) {
      const label = record.labels[slot];
      if (label !== shown.labels[slot]) {
        captions[slot].textContent = label;
        boxes[slot].setAttribute("aria-label", record.names[slot]);
        shown.labels[slot] = label;
      }
      boxes[slot].checked = record.ticks[slot]; // a written check mark raises no event
    }
    frames.forEach((frame, bank) => { frame.disabled = !record.banks[bank]; });
    if (!record.move && document.activeElement === buttons[0])
      document.getElementById(design.focusAfterMoveTurnsOff).focus(); // the focus stays on a control that takes input
    buttons[0].disabled = !record.move;
    const text = record.log;
    if (text !== shown.log) {
      log.value = printedLog.textContent = text;
      if (record.logFromStart) log.setSelectionRange(0, 0);
      log.scrollTop = record.logFromStart ? 0 : log.scrollHeight;
      shown.log = text;
    }
  }

  /* top-level controls in the order their focus comes, frames by their first box */
  const controls = design.controls;
  const focusOrder = (control) => control.kind !== "frame" ? control.tabOrder
    : Math.min(...controls.filter((c) => c.kind === "personBox" && Math.floor(c.index / 8) === control.index)
      .map((c) => c.tabOrder));
  const byFocus = (a, b) => focusOrder(a) - focusOrder(b);
  for (const control of controls.filter((c) => c.kind !== "personBox").sort(byFocus)) {
    let element;
    switch (control.kind) {
      case "label": // the game's name, the page's heading
        element = document.createElement("h1");
        element.className = "label";
        element.textContent = control.text;
        break;
      case "frame": {
        element = document.createElement("fieldset");
        const legend = document.createElement("legend");
        legend.textContent = control.text;
        element.append(legend);
        frames[control.index] = element;
        break;
      }
      case "button":
        element = document.createElement("button");
        element.type = "button";
        element.textContent = control.text;
        element.addEventListener("click", () => { const heard = game.press(control.index); show(); tell(heard); });
        buttons[control.index] = element;
        break;
      case "list":
        element = document.createElement("select");
        element.size = design.personNames.length;
        for (const name of design.personNames) element.add(new Option(name));
        break;
      case "textBox":
        element = document.createElement("textarea");
        element.readOnly = true;
        element.value = control.text;
        if (control.index === 0) {
          element.setAttribute("aria-label", design.logName);
          log = element;
        }
        break;
    }
    place(element, control);
    root.append(element);
    if (element === log) { // the log as paper shows it: all of it
      printedLog = document.createElement("pre");
      place(printedLog, control);
      printedLog.id = "";
      printedLog.className = "printed-log";
      printedLog.setAttribute("aria-hidden", "true");
      root.append(printedLog);
    }
  }
  const personBoxes = controls.filter((c) => c.kind === "personBox").sort(byFocus);
  const labels = personBoxes.map((control) => {
    const label = document.createElement("label");
    const box = document.createElement("input");
    const caption = document.createElement("span");
    box.type = "checkbox";
    box.addEventListener("change", () => { const heard = game.changeTick(control.index, box.checked); show(); tell(heard); });
    label.append(box, caption);
    place(label, control);
    frames[Math.floor(control.index / 8)].append(label);
    boxes[control.index] = box;
    captions[control.index] = caption;
    return label;
  });
  /* placed from the frame's outer edge, whatever room its caption takes: the
     same for every box of a frame, so measured once a frame */
  const insets = frames.map((frame, bank) => {
    const first = personBoxes.findIndex((c) => Math.floor(c.index / 8) === bank);
    const at = labels[first].getBoundingClientRect(), edge = frame.getBoundingClientRect();
    return { left: at.left - edge.left - personBoxes[first].left / TwipsPerPixel,
             top: at.top - edge.top - personBoxes[first].top / TwipsPerPixel };
  });
  personBoxes.forEach((control, i) => {
    const inset = insets[Math.floor(control.index / 8)];
    labels[i].style.left = control.left / TwipsPerPixel - inset.left + "px";
    labels[i].style.top = control.top / TwipsPerPixel - inset.top + "px";
  });
  show();
  log.focus();

  document.body.dataset.ready = "true";
}).catch(() => {
  /* no WebAssembly, or the logic failed to start: say so instead of a blank page */
  document.getElementById("failure").hidden = false;
});
