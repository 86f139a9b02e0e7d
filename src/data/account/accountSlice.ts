// The account: the current session, the sign-in, registration and sign-out operations, and
// following the client's session changes. The start-up slice asks the first session answer;
// this slice takes it over and keeps it current afterwards.
import type { AuthChangeEvent, Session as ClientSession } from '@supabase/supabase-js';
import type { SliceDefinition } from '../../lib/store/slice';
import type { Session } from '../sessionCheck';
import type { BackendConnection } from '../backend/backendClient';
import { authErrorText } from '../backend/authErrors';
import { toSession } from './session';
import { checkProjectAddress, checkProjectKey, readSavedProject, saveProject, SETTINGS_ERRORS } from '../backend/projectSettings';
import type { BackendAddress } from '../serviceAddresses';
import type { KeyValueStorage } from '../localStore/storage';
import { takeLoginError, takeRegisterRedirect } from '../localStore/deviceKeys';

export interface AccountState {
  session: Session | null;
}

export interface AccountPorts {
  connection(): Promise<BackendConnection | null>;
  /** Removes the user's library keys (keeping unsent work) before the client forgets the session. */
  clearUserData(userId: string): void;
  /** The device's small keys: the saved backend and the login screen's hand-over keys. */
  storage?: KeyValueStorage;
  /** Whether a project answers with the program's tables; null when it does. */
  probe?(address: BackendAddress): Promise<string | null>;
  /** Starts the window again on the backend just saved. */
  restart?(): void;
}

export interface LoginHandover {
  error: string | null;
  register: boolean;
}

/** What the settings screen submits: this computer's server, or a hosted project. */
export type BackendChoice = { kind: 'local' } | { kind: 'hosted'; url: string; anonKey: string };

export type SettingsResult = { ok: true } | { ok: false; field: 'url' | 'anonKey' | 'form'; error: string };

export type AuthResult = { ok: true; notice?: string } | { ok: false; error: string };

export interface AccountActions {
  /** The first answer of the start-up check, then every session change of the client. */
  follow(first: Session | null): () => void;
  signIn(email: string, password: string): Promise<AuthResult>;
  signUp(email: string, password: string): Promise<AuthResult>;
  signOut(): Promise<void>;
  /** The one-shot keys of the login screen, read once when it is first drawn. */
  takeLoginHandover(): LoginHandover;
  /** The hosted project in use, or null for this computer's server. */
  savedBackend(): BackendAddress | null;
  /** Checks, probes and keeps another backend: signs out first, then starts again on it. */
  chooseBackend(choice: BackendChoice): Promise<SettingsResult>;
}

export const CONFIRM_NOTICE = 'Cadastro realizado! Verifique seu e-mail para confirmar a conta.';

export const sessionChanged = (state: AccountState, session: Session | null): AccountState =>
  state.session?.user.id === session?.user.id && state.session?.user.email === session?.user.email ? state : { ...state, session };

/**
 * The client's initial event may say "no session" after failing to refresh an expired token
 * while offline; the operator stays signed in with the kept session until the client really
 * signs out.
 */
export function sessionAfterEvent(current: Session | null, event: AuthChangeEvent, session: ClientSession | null): Session | null {
  if (event === 'SIGNED_OUT') return null;
  if (event === 'INITIAL_SESSION' && !session) return current;
  return toSession(session) ?? current;
}

/**
 * Only this computer signs out: the client's default ends the account's sessions everywhere.
 * When the server cannot be told (offline), the client keeps its session; it reads it from the
 * storage at every use, so removing it there signs this computer out all the same, or the next
 * start would open signed in again.
 */
async function signOutHere(connection: BackendConnection, storage: KeyValueStorage | undefined): Promise<void> {
  const { error } = await connection.client.auth.signOut({ scope: 'local' });
  if (error) storage?.removeItem(connection.sessionKey);
}

function failure(error: unknown): AuthResult {
  const described = error as { message?: string } | null;
  return { ok: false, error: authErrorText(described && typeof described === 'object' ? described : { message: String(error) }) };
}

export const accountSlice: SliceDefinition<'account', AccountState, AccountActions, AccountPorts> = {
  key: 'account',
  initial: { session: null },
  actions: ({ get, update }, ports) => {
    /** One sign-in or registration: its error in Portuguese, or the session it opened. */
    async function authenticate(
      request: (auth: BackendConnection['client']['auth']) => Promise<{ error: unknown; session: ClientSession | null; notice?: string }>,
    ): Promise<AuthResult> {
      try {
        const connection = await ports.connection();
        if (!connection) return { ok: false, error: authErrorText({ name: 'AuthRetryableFetchError' }) };
        const { error, session, notice } = await request(connection.client.auth);
        if (error) return failure(error);
        if (notice) return { ok: true, notice };
        update((state) => sessionChanged(state, toSession(session)));
        return { ok: true };
      } catch (error) {
        return failure(error);
      }
    }

    const actions: AccountActions = {
      follow(first) {
        update((state) => sessionChanged(state, first));
        let stopped = false;
        let unsubscribe = () => {};
        void ports.connection().then((connection) => {
          if (!connection || stopped) return;
          const { data } = connection.client.auth.onAuthStateChange((event, session) => {
            update((state) => sessionChanged(state, sessionAfterEvent(state.session, event, session)));
          });
          unsubscribe = () => data.subscription.unsubscribe();
        });
        return () => {
          stopped = true;
          unsubscribe();
        };
      },
      signIn: (email, password) =>
        authenticate(async (auth) => {
          const { data, error } = await auth.signInWithPassword({ email, password });
          return { error, session: data.session };
        }),
      signUp: (email, password) =>
        authenticate(async (auth) => {
          const { data, error } = await auth.signUp({ email, password });
          return { error, session: data.session, notice: error || data.session ? undefined : CONFIRM_NOTICE };
        }),
      async signOut() {
        const userId = get().session?.user.id;
        try {
          if (userId) ports.clearUserData(userId);
          const connection = await ports.connection();
          if (connection) await signOutHere(connection, ports.storage);
          update((state) => sessionChanged(state, null));
        } catch (error) {
          console.error('Erro ao sair:', error);
        }
      },
      takeLoginHandover() {
        if (!ports.storage) return { error: null, register: false };
        return { error: takeLoginError(ports.storage), register: takeRegisterRedirect(ports.storage) };
      },
      savedBackend() {
        return ports.storage ? readSavedProject(ports.storage) : null;
      },
      async chooseBackend(choice) {
        let project: BackendAddress | null = null;
        if (choice.kind === 'hosted') {
          const url = checkProjectAddress(choice.url);
          if (!url) return { ok: false, field: 'url', error: SETTINGS_ERRORS.address };
          const keyError = checkProjectKey(choice.anonKey);
          if (keyError) return { ok: false, field: 'anonKey', error: keyError };
          project = { url, anonKey: choice.anonKey.trim() };
          const probeError = ports.probe ? await ports.probe(project) : null;
          if (probeError) return { ok: false, field: 'form', error: probeError };
        }
        if (get().session) await actions.signOut();
        if (get().session) return { ok: false, field: 'form', error: SETTINGS_ERRORS.unreachable };
        ports.storage && saveProject(ports.storage, project);
        ports.restart?.();
        return { ok: true };
      },
    };
    return actions;
  },
};
