// SPDX-License-Identifier: MIT
// Added to the compiled logic: its C functions as the page's script and the
// tests call them, with JSON and text for answers.
Module["game"] = {
  design: () => JSON.parse(UTF8ToString(_brodolan_design())),
  start: () => _brodolan_start(),
  changeTick: (slot, ticked) => UTF8ToString(_brodolan_change_tick(slot, ticked ? 1 : 0)),
  press: (index) => UTF8ToString(_brodolan_press(index)),
  view: () => JSON.parse(UTF8ToString(_brodolan_view())),
};
