// Drives the GTK file choosers the program opens ("Abrir arquivo", "Salvar arquivo") from
// outside, with xdotool.
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';

/** Waits for the chooser and picks `path` through its location field. Start the page's call first, without awaiting it. */
export async function pickInFileChooser(path: string): Promise<void> {
  await waitForWindow('Abrir arquivo');
  await new Promise((r) => setTimeout(r, 1000));  // the chooser has the focus
  execFileSync('xdotool', ['key', '--clearmodifiers', 'ctrl+l']);  // the location field
  execFileSync('xdotool', ['type', '--delay', '20', path]);
  await new Promise((r) => setTimeout(r, 500));
  execFileSync('xdotool', ['key', '--clearmodifiers', 'Return']);
}

/** Waits for the save box and types `path` over the name it offers; answer the box with pressKey. */
export async function typeInSaveBox(path: string): Promise<void> {
  await waitForWindow('Salvar arquivo');
  await new Promise((r) => setTimeout(r, 1000));  // the name field has the focus
  execFileSync('xdotool', ['key', '--clearmodifiers', 'ctrl+a']);
  execFileSync('xdotool', ['type', '--delay', '20', path]);
  await new Promise((r) => setTimeout(r, 500));
}

/**
 * Waits for a window named `name`. Not execFileSync: the page's call must get out to the driver
 * meanwhile. xdotool's search ends with "BadWindow" when a window it walks through goes away
 * mid-search (a tooltip, a closing box), so such a search is simply made again.
 */
async function waitForWindow(name: string): Promise<void> {
  const deadline = Date.now() + 15_000;
  for (;;) {
    try {
      await promisify(execFile)('xdotool', ['search', '--sync', '--name', name], { timeout: Math.max(1, deadline - Date.now()) });
      return;
    } catch (error) {
      if (!/BadWindow/.test(String(error)) || Date.now() > deadline) throw error;
    }
  }
}

/** Presses a key in whatever box has the focus, then gives the box time to answer. */
export async function pressKey(key: string): Promise<void> {
  execFileSync('xdotool', ['key', '--clearmodifiers', key]);
  await new Promise((r) => setTimeout(r, 1000));
}
