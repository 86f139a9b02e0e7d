// The session as the rest of the interface reads it, from the backend client's own session; and
// the start-up session check. A kept session opens the program signed in even offline or with
// an expired token: the client may wait up to 30 s retrying a refresh before it answers, so the
// check answers from the kept session itself after a short wait.
import type { Session as ClientSession } from '@supabase/supabase-js';
import { isRecord } from '../../lib/isRecord';
import type { Session, SessionCheck } from '../sessionCheck';
import type { BackendConnection } from '../backend/backendClient';
import type { KeyValueStorage } from '../localStore/storage';

/** How long the check waits for the client before answering from the kept session. */
export const KEPT_SESSION_WAIT_MS = 700;

export function toSession(session: ClientSession | null | undefined): Session | null {
  return session?.user?.id ? { user: { id: session.user.id, email: session.user.email ?? null } } : null;
}

/** The session the client keeps in web storage, read without the client. */
export function keptSession(storage: KeyValueStorage, sessionKey: string): Session | null {
  try {
    const value: unknown = JSON.parse(storage.getItem(sessionKey) ?? 'null');
    if (!isRecord(value) || !isRecord(value.user) || typeof value.user.id !== 'string' || !value.refresh_token) return null;
    return { user: { id: value.user.id, email: typeof value.user.email === 'string' ? value.user.email : null } };
  } catch {
    return null;
  }
}

export interface SessionCheckPorts {
  connection(): Promise<BackendConnection | null>;
  storage: KeyValueStorage;
  delay?: (ms: number) => Promise<void>;
}

export function accountSessionCheck(ports: SessionCheckPorts): SessionCheck {
  const delay = ports.delay ?? ((ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms)));
  return async () => {
    const connection = await ports.connection();
    if (!connection) return { session: null };
    const fromClient = connection.client.auth.getSession().then(
      ({ data }) => ({ session: toSession(data.session) }),
      () => ({ session: keptSession(ports.storage, connection.sessionKey) }),
    );
    const fromStorage = delay(KEPT_SESSION_WAIT_MS).then(() => ({ session: keptSession(ports.storage, connection.sessionKey) }));
    return Promise.race([fromClient, fromStorage]);
  };
}
