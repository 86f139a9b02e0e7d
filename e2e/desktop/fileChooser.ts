// Drives the GTK file chooser the program opens ("Abrir arquivo") from outside, with xdotool.
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';

/** Waits for the chooser and picks `path` through its location field. Start the page's call first, without awaiting it. */
export async function pickInFileChooser(path: string): Promise<void> {
  // Not execFileSync: the page's call must get out to the driver while this waits.
  await promisify(execFile)('xdotool', ['search', '--sync', '--name', 'Abrir arquivo'], { timeout: 15_000 });
  await new Promise((r) => setTimeout(r, 1000));  // the chooser has the focus
  execFileSync('xdotool', ['key', '--clearmodifiers', 'ctrl+l']);  // the location field
  execFileSync('xdotool', ['type', '--delay', '20', path]);
  await new Promise((r) => setTimeout(r, 500));
  execFileSync('xdotool', ['key', '--clearmodifiers', 'Return']);
}
