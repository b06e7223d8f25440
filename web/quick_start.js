// SPDX-License-Identifier: MIT
// Put before the compiled logic's glue: its WebAssembly, small and already in
// this file, is compiled at once where the browser allows it, rather than a
// turn of the event loop later. A browser that refuses to compile more than a
// few kilobytes that way on a page (Chrome up to version 114 at least) gets
// the usual asynchronous compile. Without WebAssembly this stays undefined and
// the glue fails as before.
var WebAssembly = globalThis.WebAssembly && Object.assign(Object.create(globalThis.WebAssembly), {
  instantiate(binary, imports) {
    let module;
    try {
      module = new globalThis.WebAssembly.Module(binary);
    } catch (error) {
      if (error instanceof RangeError) return globalThis.WebAssembly.instantiate(binary, imports);
      return Promise.reject(error);
    }
    try {
      return Promise.resolve({ module, instance: new globalThis.WebAssembly.Instance(module, imports) });
    } catch (error) {
      return Promise.reject(error);
    }
  },
});
