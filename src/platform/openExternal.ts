// Hands a web or mail address to the operator's own programs. Inside the shell the host's
// `open_url` gives it to the desktop's handler (the page itself never navigates away); when
// that command fails, and always in a plain browser, a new tab opens without a reference back
// to this page.
import { invokeCommand, isShell } from './bridge';

function openInNewTab(url: string): void {
  window.open(url, '_blank', 'noopener,noreferrer');
}

export async function openExternal(url: string): Promise<void> {
  if (!isShell()) return openInNewTab(url);
  try {
    await invokeCommand('open_url', { url });
  } catch {
    openInNewTab(url);
  }
}
