// SPDX-License-Identifier: MIT
// Put before the compiled logic's glue: the WebAssembly is inside this very
// file, so the glue must decode it rather than fetch its data: address, which
// the page's Content-Security-Policy forbids. This hides fetch from the glue.
var fetch;
