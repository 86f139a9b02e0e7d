// The window operations that the output windows and the wide screen's span window share: windows
// made and found by label in the program, a pop-up in a browser.
import { windowByLabel } from '../../platform/hostWindow';
import { attachWebviewWindow, createWebviewWindow } from '../../platform/webviewWindow';

export const windowOperations = {
  async removeWindow(label: string): Promise<void> {
    const existing = await windowByLabel(label);
    if (existing) await existing.destroy();
  },
  createWindow: createWebviewWindow,
  attachWindow: attachWebviewWindow,
  openPopup: (url: string, name: string, features: string) => window.open(url, name, features),
  alert: (text: string) => window.alert(text),
};
