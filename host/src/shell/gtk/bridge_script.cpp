/*
 * Builds the document-start script that defines window.__HINOVA__, and the statements the host
 * later runs to push events into it. The script posts invoke and call messages to the "hinova"
 * handler and parses each reply as JSON, with an empty or missing reply giving null. It keeps one
 * listener set per event; __deliver walks a copy of that set, so a listener that unsubscribes
 * mid-delivery does not disturb the loop, and a listener's exception is logged without stopping
 * the others. A press on a drag region becomes a startDragging call once the pointer has moved 4
 * pixels (x plus y distance). Until the bridge script has run in a page, a delivery statement does
 * nothing.
 */
#include "shell/gtk/bridge_script.hpp"

#include <nlohmann/json.hpp>

namespace hinova::host::shell::gtk {

namespace {

// Replies arrive as JSON text (the host builds no JavaScript values of its own); a rejection's
// reason is turned into an Error so callers can always read `.message`.
constexpr std::string_view kBridgeSource = R"JS((() => {
  if (window.__HINOVA__) return;
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.hinova;
  if (!handler) return;
  const listeners = new Map();
  const send = (message) =>
    handler.postMessage(message).then(
      (reply) => (reply === undefined || reply === null || reply === '' ? null : JSON.parse(reply)),
      (reason) => {
        throw new Error(typeof reason === 'string' ? reason : (reason && reason.message) || String(reason));
      },
    );
  const bridge = {
    windowLabel: __LABEL__,
    invoke: (command, args) => send({ kind: 'invoke', command: String(command), args: args ?? {} }),
    call: (service, operation, params) =>
      send({ kind: 'call', service: String(service), operation: String(operation), params: params ?? {} }),
    listen(event, callback) {
      const set = listeners.get(event) ?? new Set();
      set.add(callback);
      listeners.set(event, set);
      return () => set.delete(callback);
    },
  };
  Object.defineProperty(bridge, '__deliver', {
    value(event, payload) {
      for (const callback of [...(listeners.get(event) ?? [])]) {
        try { callback(payload); } catch (error) { console.error('Erro em ouvinte de evento do host:', error); }
      }
    },
  });
  Object.defineProperty(window, '__HINOVA__', { value: Object.freeze(bridge), enumerable: false });

  // Drag regions: an element marked data-drag-region (data-tauri-drag-region is accepted too)
  // moves the window when dragged with the main button and toggles maximise on double-click.
  // Controls inside a region keep their clicks. The move starts only once the pointer has
  // travelled a few pixels, so the window manager's move grab never swallows a double-click.
  const DRAG_REGION = '[data-drag-region],[data-tauri-drag-region]';
  const CONTROL = 'a,button,input,select,textarea,label,[contenteditable=""],[contenteditable="true"]';
  const regionOf = (target) => {
    if (!(target instanceof Element)) return null;
    const region = target.closest(DRAG_REGION);
    const control = target.closest(CONTROL);
    return region && !(control && region.contains(control)) ? region : null;
  };
  let pressed = null;
  window.addEventListener('mousedown', (event) => {
    pressed = event.button === 0 && event.detail < 2 && regionOf(event.target) ? { x: event.screenX, y: event.screenY } : null;
  }, true);
  window.addEventListener('mousemove', (event) => {
    if (!pressed || (event.buttons & 1) === 0) return void (pressed = null);
    if (Math.abs(event.screenX - pressed.x) + Math.abs(event.screenY - pressed.y) < 4) return;
    pressed = null;
    bridge.call('window', 'startDragging').catch(() => {});
  }, true);
  window.addEventListener('mouseup', () => void (pressed = null), true);
  window.addEventListener('dblclick', (event) => {
    if (event.button === 0 && regionOf(event.target)) bridge.call('window', 'toggleMaximize').catch(() => {});
  }, true);
})();)JS";

}  // namespace

// The label becomes a JSON string literal, which is also a JavaScript literal, so a label with
// quotes or backslashes stays one string value; main becomes "main" with its quotes.
std::string bridge_script(std::string_view window_label) {
  std::string source(kBridgeSource);
  const std::string label = nlohmann::json(std::string(window_label)).dump();
  // The source holds the placeholder once, as the value of windowLabel.
  source.replace(source.find("__LABEL__"), std::string_view("__LABEL__").size(), label);
  return source;
}

// The event name is quoted the same way, but payload_json is pasted in verbatim and must already
// be valid JSON. Event slide with payload {"n":3} gives window.__HINOVA__ &&
// window.__HINOVA__.__deliver("slide", {"n":3});
std::string event_delivery_script(std::string_view event, std::string_view payload_json) {
  return "window.__HINOVA__ && window.__HINOVA__.__deliver(" + nlohmann::json(std::string(event)).dump() + ", " +
         std::string(payload_json) + ");";
}

}  // namespace hinova::host::shell::gtk
