// The one span window over every shown slice: borderless at the union bounds B, above panels,
// out of the task bar and never focused (the operator keeps typing in the dialog). Inside the
// desktop host it is a native window; in a browser a pop-up at B stands in.
//
// A new B closes the window and opens it again; openings run one at a time and only the latest
// wanted B is opened, so a burst of edits makes one window, at the last place. A window the user
// or the system closes turns the wide screen off; one closed here does not.
import type { PopupWindow } from '../../live/projection/outputWindows';
import type { WebviewWindow, WebviewWindowOptions } from '../../platform/webviewWindow';
import type { Rect } from '../../model/screenSetup';
import { sameRect } from './sliceLayout';

export const SPAN_WINDOW_LABEL = 'projector_span';
const SPAN_WINDOW_TITLE = 'HinovaPro Tela Ampla';
const SPAN_POPUP_NAME = 'HinovaProSpan';
export const SPAN_POPUP_BLOCKED_TEXT = 'A janela da Tela Ampla foi bloqueada. Permita pop-ups para este site.';
const POPUP_POLL_MS = 500;
/** How long a re-opening waits for the old window to be gone before it goes on anyway. */
const OLD_WINDOW_WAIT_MS = 2_000;

/** The span page, its parameters encoded. */
export function spanPage(base = '/'): string {
  return `${base}?${new URLSearchParams({ projector: 'true', outputId: 'span', span: 'true' })}`;
}

export interface SpanWindowPorts {
  /** True inside the desktop host. */
  native: boolean;
  pageBase: string;
  removeWindow(label: string): Promise<void>;
  createWindow(label: string, options: WebviewWindowOptions): WebviewWindow;
  /** A window that is already open (taken back after the control window reloaded). */
  attachWindow(label: string): WebviewWindow;
  openPopup(url: string, name: string, features: string): PopupWindow | null;
  alert(text: string): void;
}

interface Opened {
  bounds: Rect;
  cancelled: boolean;
  close(): void;
  gone: Promise<void>;
}

const delay = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export class SpanWindow {
  private wanted: Rect | null = null;
  private wantedScale = 1;
  private opened: Opened | null = null;
  private queue: Promise<void> = Promise.resolve();

  constructor(private readonly ports: SpanWindowPorts, private readonly onClosed: () => void) {}

  /**
   * Wants the window at `bounds`, or no window with null; `scale` is that of the monitor under
   * its top-left corner, which turns the physical bounds into the logical ones it opens at.
   */
  show(bounds: Rect | null, scale = 1): void {
    if (sameRect(bounds, this.wanted)) return;
    this.wanted = bounds;
    this.wantedScale = scale;
    this.queue = this.queue.then(() => this.apply());
  }

  /**
   * Takes back the span window still open after the control window reloaded, as if it had been
   * opened at `bounds`: the same bounds keep it, other ones re-create it.
   */
  adopt(bounds: Rect): void {
    this.wanted = bounds;
    this.opened = this.watchNative(bounds, this.ports.attachWindow(SPAN_WINDOW_LABEL));
  }

  /** Settles when every asked change has been carried out. */
  settled(): Promise<void> {
    return this.queue;
  }

  private async apply(): Promise<void> {
    const wanted = this.wanted;
    if (sameRect(wanted, this.opened?.bounds ?? null)) return;
    if (this.opened) {
      const old = this.opened;
      this.opened = null;
      old.cancelled = true;
      old.close();
      await Promise.race([old.gone, delay(OLD_WINDOW_WAIT_MS)]);
    }
    // A later wish is queued behind this one and opens its own window.
    if (!wanted || wanted !== this.wanted) return;
    this.opened = this.ports.native ? await this.openNative(wanted, this.wantedScale) : this.openPopup(wanted);
  }

  private closedByOthers(opened: Opened): void {
    if (opened.cancelled) return;
    opened.cancelled = true;
    if (this.opened === opened) this.opened = null;
    this.wanted = null;
    this.onClosed();
  }

  private async openNative(bounds: Rect, scale: number): Promise<Opened> {
    await this.ports.removeWindow(SPAN_WINDOW_LABEL).catch(() => undefined);
    const handle = this.ports.createWindow(SPAN_WINDOW_LABEL, {
      url: spanPage(this.ports.pageBase),
      title: SPAN_WINDOW_TITLE,
      decorations: false,
      resizable: false,
      shadow: false,
      skipTaskbar: true,
      focus: false,
      alwaysOnTop: true,
      backgroundColor: '#000000',
      // Full screen over the slices' monitors keeps panels under it where the window manager
      // allows; elsewhere the move and resize below leave it borderless at B.
      fullscreenArea: { x: bounds.x, y: bounds.y, width: bounds.w, height: bounds.h },
      x: Math.round(bounds.x / scale),
      y: Math.round(bounds.y / scale),
      width: Math.round(bounds.w / scale),
      height: Math.round(bounds.h / scale),
    });
    const opened = this.watchNative(bounds, handle);
    handle.once('created', () => {
      if (opened.cancelled) return;
      void (async () => {
        try {
          await handle.window.setPosition({ x: bounds.x, y: bounds.y });
          await handle.window.setSize({ width: bounds.w, height: bounds.h });
        } catch (error) {
          console.error('Erro ao posicionar a Tela Ampla:', error);
        }
      })();
    });
    return opened;
  }

  /** Follows a native window's end: closed by others, it turns the wide screen off. */
  private watchNative(bounds: Rect, handle: WebviewWindow): Opened {
    let markGone = () => {};
    const gone = new Promise<void>((resolve) => (markGone = resolve));
    const opened: Opened = {
      bounds,
      cancelled: false,
      gone,
      close: () => {
        const window = handle.window;
        window.close().catch(() => window.destroy()).catch(() => markGone());
      },
    };
    handle.once('error', (error) => {
      markGone();
      if (opened.cancelled) return;
      console.error('Falha ao abrir a Tela Ampla:', error);
      this.closedByOthers(opened);
    });
    handle.once('destroyed', () => {
      markGone();
      this.closedByOthers(opened);
    });
    return opened;
  }

  private openPopup(bounds: Rect): Opened | null {
    const features = `left=${bounds.x},top=${bounds.y},width=${bounds.w},height=${bounds.h},popup=yes`;
    const popup = this.ports.openPopup(spanPage(this.ports.pageBase), SPAN_POPUP_NAME, features);
    if (!popup) {
      this.ports.alert(SPAN_POPUP_BLOCKED_TEXT);
      this.wanted = null;
      this.onClosed();
      return null;
    }
    const timer = setInterval(() => {
      if (!popup.closed) return;
      clearInterval(timer);
      this.closedByOthers(opened);
    }, POPUP_POLL_MS);
    const opened: Opened = {
      bounds,
      cancelled: false,
      gone: Promise.resolve(),
      close: () => {
        clearInterval(timer);
        popup.close();
      },
    };
    return opened;
  }
}
