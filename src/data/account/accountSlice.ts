// The account: the current session, the sign-in, registration and sign-out operations, and
// following the client's session changes. The start-up slice asks the first session answer;
// this slice takes it over and keeps it current afterwards.
import type { AuthChangeEvent, Session as ClientSession } from '@supabase/supabase-js';
import type { SliceDefinition } from '../../lib/store/slice';
import type { Session } from '../sessionCheck';
import type { BackendConnection } from '../backend/backendClient';
import { authErrorText } from '../backend/authErrors';
import { toSession } from './session';

export interface AccountState {
  session: Session | null;
}

export interface AccountPorts {
  connection(): Promise<BackendConnection | null>;
  /** Removes the user's library keys (keeping unsent work) before the client forgets the session. */
  clearUserData(userId: string): void;
}

export type AuthResult = { ok: true; notice?: string } | { ok: false; error: string };

export interface AccountActions {
  /** The first answer of the start-up check, then every session change of the client. */
  follow(first: Session | null): () => void;
  signIn(email: string, password: string): Promise<AuthResult>;
  signUp(email: string, password: string): Promise<AuthResult>;
  signOut(): Promise<void>;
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

function failure(error: unknown): AuthResult {
  const described = error as { message?: string } | null;
  return { ok: false, error: authErrorText(described && typeof described === 'object' ? described : { message: String(error) }) };
}

export const accountSlice: SliceDefinition<'account', AccountState, AccountActions, AccountPorts> = {
  key: 'account',
  initial: { session: null },
  actions: ({ get, update }, ports) => ({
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
    async signIn(email, password) {
      try {
        const connection = await ports.connection();
        if (!connection) return { ok: false, error: authErrorText({ name: 'AuthRetryableFetchError' }) };
        const { data, error } = await connection.client.auth.signInWithPassword({ email, password });
        if (error) return failure(error);
        update((state) => sessionChanged(state, toSession(data.session)));
        return { ok: true };
      } catch (error) {
        return failure(error);
      }
    },
    async signUp(email, password) {
      try {
        const connection = await ports.connection();
        if (!connection) return { ok: false, error: authErrorText({ name: 'AuthRetryableFetchError' }) };
        const { data, error } = await connection.client.auth.signUp({ email, password });
        if (error) return failure(error);
        if (!data.session) return { ok: true, notice: CONFIRM_NOTICE };
        update((state) => sessionChanged(state, toSession(data.session)));
        return { ok: true };
      } catch (error) {
        return failure(error);
      }
    },
    async signOut() {
      const userId = get().session?.user.id;
      try {
        if (userId) ports.clearUserData(userId);
        const connection = await ports.connection();
        // Only this computer signs out: the client's default ends the account's sessions everywhere.
        if (connection) await connection.client.auth.signOut({ scope: 'local' });
        update((state) => sessionChanged(state, null));
      } catch (error) {
        console.error('Erro ao sair:', error);
      }
    },
  }),
};
