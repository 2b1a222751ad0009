// Linked before the game's JavaScript (--pre-js). SDL's audio for the browser asks the runtime
// for autoResumeAudioContext, which Debian's emscripten does not have yet: browsers start an
// audio context suspended until the page is touched, so the first touch, click or key wakes it.
function autoResumeAudioContext(ctx) {
  if (!ctx || ctx.state !== "suspended") return;
  var events = ["pointerdown", "touchend", "mousedown", "keydown"];
  var wake = function () {
    if (ctx.state === "suspended") ctx.resume();
    events.forEach(function (type) { window.removeEventListener(type, wake, true); });
  };
  events.forEach(function (type) { window.addEventListener(type, wake, true); });
}

// SDL's audio callbacks call the C function pointer through dynCall, which this emscripten only
// links on request; the table of functions is the runtime's.
function dynCall(sig, ptr, args) {
  var fn = typeof getWasmTableEntry === "function" ? getWasmTableEntry(ptr) : wasmTable.get(ptr);
  return fn.apply(null, args);
}
