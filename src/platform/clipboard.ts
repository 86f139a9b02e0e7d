// Writing text to the system clipboard. The web view's own clipboard API is enough everywhere:
// in the desktop program the page's scheme counts as a secure context, and WebKitGTK hands the
// text to the GTK clipboard when the write comes from an operator's click. A write outside a
// click, or a refused permission, rejects; the caller tells the operator.
//
// Call it from the click handler itself, before any await: the engine checks the click is
// still in progress when the write starts.

const UNAVAILABLE = 'A área de transferência não está disponível nesta página.';

export function writeClipboardText(text: string): Promise<void> {
  const clipboard = typeof navigator === 'undefined' ? undefined : navigator.clipboard;
  if (!clipboard?.writeText) return Promise.reject(new Error(UNAVAILABLE));
  return clipboard.writeText(text);
}
