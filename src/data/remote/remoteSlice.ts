// The phone remote as a slice of the application store: the pairing code, the channel named
// after it, the phones on it, the state pushed to them and the commands they send. What the
// state holds and what a command does belong to the live control (src/live/remote/); this slice
// only carries them, through ports.
//
// A code lives until "Novo código", "Encerrar", sign-out or 12 hours after it was made (a code
// left running after the service would keep the outputs open to whoever saw the QR code).
import type { SliceDefinition } from '../../lib/store/slice';
import { createCommandGate } from './commandGate';
import { makePairingCode, type RandomBytes } from './pairingCode';
import { phoneRows, type PhoneRow } from './phones';
import type { RemoteCommand } from './remoteCommand';
import type { RemoteLink, RemoteTransport } from './remoteTransport';

export const REMOTE_TIMING = {
  /** The state goes this long after the last change of its summary. */
  pushDelayMs: 120,
  /** "hello" bursts get at most one state per this time. */
  helloIntervalMs: 250,
  codeLifetimeMs: 12 * 60 * 60 * 1000,
} as const;

export const NO_LAN_MESSAGE = 'Nenhuma rede local encontrada.';
const LAN_FAILED_MESSAGE = 'Não foi possível abrir o controle na rede local.';
const NO_BACKEND_MESSAGE = 'Não foi possível conectar ao servidor.';

export interface RemoteState {
  enabled: boolean;
  code: string | null;
  phones: PhoneRow[];
  /** The page address the QR code shows (null while disabled). */
  address: string | null;
  /** The operator's "Permitir celular nesta rede" (meaningful only when `lanOffered`). */
  lanAllowed: boolean;
  lanOffered: boolean;
  starting: boolean;
  /** Why the last start failed, for the dialog. */
  error: string | null;
  /** "Controle remoto" is open (the top bar's button and the outputs panel's entry share it). */
  dialogOpen: boolean;
}

export interface Timers {
  set(run: () => void, ms: number): unknown;
  clear(handle: unknown): void;
}

export interface RemoteLan {
  /** Opens the LAN listener; its page address ("http://<ip>:47812"), or an error. */
  start(): Promise<string>;
  stop(): Promise<void>;
}

export interface RemotePorts {
  /** The signed-in window's channel maker; null without a backend. */
  transport(): Promise<RemoteTransport | null>;
  /** The address a phone opens for a code: the LAN page when given, else the web site's page. */
  addressFor(code: string, lanAddress: string | null): string;
  /** The state message as it is now, and the summary whose change pushes it. */
  stateMessage(): unknown;
  stateSummary(): string;
  /** Applies an admitted command to the live control. */
  handle(command: RemoteCommand): void;
  /** Present with the embedded backend in the desktop program only. */
  lan?: RemoteLan;
  lanSetting?: { read(): boolean; write(allowed: boolean): void };
  randomBytes?: RandomBytes;
  timers?: Timers;
  log?: Pick<Console, 'error' | 'warn'>;
}

export interface RemoteActions {
  /** "Gerar QR Code". */
  start(): Promise<void>;
  /** "Novo código": the old channel is left, its phones cut off. */
  renew(): void;
  /** "Encerrar" (and sign-out, and the code's end of life). */
  stop(): void;
  /** "Desconectar": asks that phone to leave (the LAN listener also closes its sockets). */
  kick(key: string): void;
  setLanAllowed(allowed: boolean): void;
  showDialog(open: boolean): void;
  /** The store changed: a new summary pushes the state after a short wait. */
  changed(): void;
}

const browserTimers: Timers = { set: (run, ms) => setTimeout(run, ms), clear: (handle) => clearTimeout(handle as number) };

const disabled = (state: RemoteState): RemoteState => ({ ...state, enabled: false, code: null, phones: [], address: null, starting: false });

export const remoteSlice: SliceDefinition<'remote', RemoteState, RemoteActions, RemotePorts> = {
  key: 'remote',
  initial: { enabled: false, code: null, phones: [], address: null, lanAllowed: false, lanOffered: false, starting: false, error: null, dialogOpen: false },
  actions: ({ get, update, now }, ports) => {
    const timers = ports.timers ?? browserTimers;
    const log = ports.log ?? console;
    const gate = createCommandGate(now, log);
    // Tells this program's own presence from a peer that also tracks under "host".
    const instance = makePairingCode(ports.randomBytes);
    let transport: RemoteTransport | null = null;
    let link: RemoteLink | null = null;
    let lanAddress: string | null = null;
    let lastSummary = '';
    let lastSentAt = -Infinity;
    const pending = { push: null as unknown, hello: null as unknown, expiry: null as unknown };

    update((s) => ({ ...s, lanOffered: ports.lan !== undefined, lanAllowed: ports.lanSetting?.read() ?? false }));

    function cancel(which: keyof typeof pending): void {
      if (pending[which] !== null) timers.clear(pending[which]);
      pending[which] = null;
    }

    function sendState(): void {
      cancel('push');
      cancel('hello');
      if (!link) return;
      lastSentAt = now();
      link.send('state', ports.stateMessage());
    }

    function answerHello(): void {
      if (pending.hello !== null) return;
      const wait = lastSentAt + REMOTE_TIMING.helloIntervalMs - now();
      if (wait <= 0) sendState();
      else pending.hello = timers.set(sendState, wait);
    }

    function closeLink(): void {
      cancel('push');
      cancel('hello');
      cancel('expiry');
      link?.close();
      link = null;
    }

    function openLink(code: string): void {
      if (!transport) return;
      gate.reset();
      lastSummary = ports.stateSummary();
      const opened: RemoteLink = transport.open(code, {
        broadcast(event, payload) {
          if (link !== opened) return;
          if (event === 'hello') answerHello();
          if (event !== 'cmd') return;
          const command = gate.admit(payload);
          if (command) ports.handle(command);
        },
        presenceSync(state) {
          if (link !== opened) return;
          update((s) => ({ ...s, phones: phoneRows(state, instance, s.phones, now()) }));
        },
        subscribed() {
          if (link !== opened) return;
          opened.track({ role: 'host', instance });
          sendState();
        },
      });
      link = opened;
      pending.expiry = timers.set(() => actions.stop(), REMOTE_TIMING.codeLifetimeMs);
      update((s) => ({ ...s, enabled: true, code, phones: [], address: ports.addressFor(code, lanAddress), starting: false, error: null }));
    }

    async function startLan(): Promise<boolean> {
      if (!ports.lan || !get().lanAllowed) return true;
      try {
        lanAddress = await ports.lan.start();
        return true;
      } catch (error) {
        log.error('Erro ao abrir o controle remoto na rede local:', error);
        const known = error instanceof Error && error.message === NO_LAN_MESSAGE;
        update((s) => ({ ...s, starting: false, error: known ? NO_LAN_MESSAGE : LAN_FAILED_MESSAGE }));
        return false;
      }
    }

    function stopLan(): void {
      if (!lanAddress || !ports.lan) return;
      lanAddress = null;
      ports.lan.stop().catch((error: unknown) => log.error('Erro ao fechar o controle remoto na rede local:', error));
    }

    const actions: RemoteActions = {
      async start() {
        if (get().enabled || get().starting) return;
        update((s) => ({ ...s, starting: true, error: null }));
        transport = await ports.transport().catch((error: unknown) => {
          log.error('Erro ao conectar o controle remoto:', error);
          return null;
        });
        if (!transport) {
          update((s) => ({ ...s, starting: false, error: NO_BACKEND_MESSAGE }));
          return;
        }
        if (!(await startLan())) return;
        openLink(makePairingCode(ports.randomBytes));
      },
      renew() {
        if (!get().enabled) return;
        closeLink();
        openLink(makePairingCode(ports.randomBytes));
      },
      stop() {
        if (!get().enabled) return;
        link?.send('ended', {});
        closeLink();
        stopLan();
        update(disabled);
      },
      kick(key) {
        link?.send('kick', { key });
      },
      setLanAllowed(allowed) {
        ports.lanSetting?.write(allowed);
        update((s) => ({ ...s, lanAllowed: allowed }));
      },
      showDialog(open) {
        update((s) => ({ ...s, dialogOpen: open }));
      },
      changed() {
        if (!link) return;
        const summary = ports.stateSummary();
        if (summary === lastSummary) return;
        lastSummary = summary;
        cancel('push');
        pending.push = timers.set(sendState, REMOTE_TIMING.pushDelayMs);
      },
    };
    return actions;
  },
};
