// Opens, places and closes one output window per open output, following the open-outputs map
// the control window holds. Inside the desktop host a native window goes full screen on the
// chosen monitor; elsewhere (or when the native window fails) a browser pop-up stands in.
//
// A record's opening is cancelled when it leaves the map or its geometry changes; a cancelled
// opening ignores its later notifications, so closing an old window never removes the record of
// the new one. A change of kind alone keeps the window: the next frames carry the new kind.
import type { WebviewWindow, WebviewWindowOptions } from '../../platform/webviewWindow';
import {
  PROJECTOR_TITLE, chooseMonitor, needsReopen, popupWindowName, projectorPage, projectorWindowLabel,
  type HostMonitor, type ScreenRecord,
} from './screenRecords';

export interface PopupWindow {
  readonly closed: boolean;
  close(): void;
}

export interface OutputWindowPorts {
  /** True inside the desktop host. */
  native: boolean;
  /** The page address the output windows load, before the query. */
  pageBase: string;
  listMonitors(): Promise<{ monitors: HostMonitor[]; primaryIndex: number | null }>;
  /** Removes a leftover window with this label; resolves also when there is none. */
  removeWindow(label: string): Promise<void>;
  createWindow(label: string, options: WebviewWindowOptions): WebviewWindow;
  /** A window that is already open (taken back after the control window reloaded). */
  attachWindow(label: string): WebviewWindow;
  openPopup(url: string, name: string, features: string): PopupWindow | null;
  alert(text: string): void;
}

export const POPUP_BLOCKED_TEXT = 'Aviso: A nova janela foi bloqueada pelo navegador. Por favor, permita pop-ups para este site.';
const POPUP_POLL_MS = 500;
/** How long a re-opening waits for the old window to be gone before it goes on anyway. */
const OLD_WINDOW_WAIT_MS = 2_000;

interface Opening {
  record: ScreenRecord;
  cancelled: boolean;
  native: WebviewWindow | null;
  popup: PopupWindow | null;
  popupTimer: ReturnType<typeof setInterval> | null;
  /** Settles once this opening's window is gone (or given up on). */
  gone: Promise<void>;
  markGone: () => void;
}

function newOpening(record: ScreenRecord): Opening {
  let markGone = () => {};
  const gone = new Promise<void>((resolve) => (markGone = resolve));
  return { record, cancelled: false, native: null, popup: null, popupTimer: null, gone, markGone };
}

const delay = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export class OutputWindows {
  private readonly openings = new Map<string, Opening>();

  /** `onClosed` hears of an output whose window the user or the system closed. */
  constructor(private readonly ports: OutputWindowPorts, private readonly onClosed: (id: string) => void) {}

  /** Brings the windows in line with the open outputs. */
  sync(records: Record<string, ScreenRecord>): void {
    for (const [id, opening] of [...this.openings]) {
      if (!Object.hasOwn(records, id)) {
        this.openings.delete(id);
        void this.close(opening);
      }
    }
    for (const record of Object.values(records)) {
      const current = this.openings.get(record.id);
      if (current && !needsReopen(current.record, record)) {
        current.record = record;
        continue;
      }
      const previous = current ? this.close(current) : Promise.resolve();
      const opening = newOpening(record);
      this.openings.set(record.id, opening);
      void this.open(opening, previous);
    }
  }

  /** Takes back a window that is still open after the control window reloaded. */
  adopt(record: ScreenRecord): void {
    const opening = newOpening(record);
    opening.native = this.ports.attachWindow(projectorWindowLabel(record.id));
    this.watchNative(opening, opening.native);
    this.openings.set(record.id, opening);
  }

  private watchNative(opening: Opening, handle: WebviewWindow): void {
    handle.once('destroyed', () => {
      opening.markGone();
      if (opening.cancelled) return;
      this.openings.delete(opening.record.id);
      this.onClosed(opening.record.id);
    });
  }

  private async open(opening: Opening, previous: Promise<void>): Promise<void> {
    await Promise.race([previous, delay(OLD_WINDOW_WAIT_MS)]);
    if (opening.cancelled) return;
    if (!this.ports.native) return this.openPopup(opening);
    const { record } = opening;
    const label = projectorWindowLabel(record.id);
    let place;
    try {
      const { monitors, primaryIndex } = await this.ports.listMonitors();
      place = chooseMonitor(record, monitors, primaryIndex);
      await this.ports.removeWindow(label).catch(() => undefined);
    } catch (error) {
      console.error('Falha ao abrir o projetor nativo:', error);
      return this.openPopup(opening);
    }
    if (opening.cancelled) return;
    const scale = place.scaleFactor || 1;
    const handle = this.ports.createWindow(label, {
      url: projectorPage(record.id, this.ports.pageBase),
      title: PROJECTOR_TITLE,
      fullscreen: false,
      resizable: true,
      decorations: false,
      focus: true,
      backgroundColor: '#000000',
      x: Math.round(place.left / scale),
      y: Math.round(place.top / scale),
      width: Math.round(place.width / scale),
      height: Math.round(place.height / scale),
    });
    opening.native = handle;
    handle.once('created', () => {
      if (opening.cancelled) return;
      void (async () => {
        try {
          await handle.window.setPosition({ x: place.left, y: place.top });
          await handle.window.setFullscreen(true);
        } catch (error) {
          console.error('Erro ao posicionar ou colocar janela em tela cheia:', error);
        }
      })();
    });
    handle.once('error', (error) => {
      opening.markGone();
      if (opening.cancelled) return;
      console.error('Falha ao abrir o projetor nativo:', error);
      opening.native = null;
      this.openPopup(opening);
    });
    this.watchNative(opening, handle);
  }

  private openPopup(opening: Opening): void {
    const { record } = opening;
    const features = [
      `left=${record.left || 0}`, `top=${record.top || 0}`,
      `width=${record.width || 1920}`, `height=${record.height || 1080}`, 'popup=yes', 'fullscreen=yes',
    ].join(',');
    const popup = this.ports.openPopup(projectorPage(record.id, this.ports.pageBase), popupWindowName(record.id), features);
    if (!popup) {
      this.ports.alert(POPUP_BLOCKED_TEXT);
      opening.markGone();
      this.openings.delete(record.id);
      this.onClosed(record.id);
      return;
    }
    opening.popup = popup;
    opening.popupTimer = setInterval(() => {
      if (!popup.closed) return;
      clearInterval(opening.popupTimer!);
      opening.markGone();
      if (opening.cancelled) return;
      this.openings.delete(record.id);
      this.onClosed(record.id);
    }, POPUP_POLL_MS);
  }

  /** Closes an opening's window; resolves once it is gone. Never rejects. */
  private close(opening: Opening): Promise<void> {
    opening.cancelled = true;
    if (opening.popupTimer) clearInterval(opening.popupTimer);
    if (opening.popup) {
      opening.popup.close();
      opening.markGone();
    }
    const native = opening.native;
    if (native) {
      void (async () => {
        try {
          await native.window.setFullscreen(false);
          await native.window.close();
        } catch {
          await native.window.destroy().catch(() => undefined);
        }
      })();
    } else if (!opening.popup) {
      opening.markGone();
    }
    return opening.gone;
  }
}
