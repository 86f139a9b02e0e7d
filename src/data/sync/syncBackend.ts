// What the synchronisation asks of the backend, as one small interface: the engine is tested in
// Node with a fake, and runs in the program (and in the contract tests) over supabase-js.
// Every answer is a value: `error` set means the request did not happen.
import type { SupabaseClient } from '@supabase/supabase-js';
import { SCHEDULES_TABLE, SETLISTS_TABLE, SETTINGS_TABLE, SONGS_TABLE } from '../rows';

export type Table = typeof SONGS_TABLE | typeof SETLISTS_TABLE | typeof SCHEDULES_TABLE | typeof SETTINGS_TABLE;
export type Row = Record<string, unknown>;

export interface Answer<T> {
  data: T | null;
  error: { message: string } | null;
}

export interface RowChange {
  table: Table;
  event: 'INSERT' | 'UPDATE' | 'DELETE';
  row: Row;
  oldId: string | null;
}

export interface SyncBackend {
  /** The id of the user whose session the client holds and can use, or null. */
  liveUserId(): Promise<string | null>;
  selectOwned(table: Table, userId: string): Promise<Answer<Row[]>>;
  selectSettings(userId: string): Promise<Answer<Row | null>>;
  selectStamp(table: Table, id: string): Promise<Answer<{ updated_at: string } | null>>;
  upsert(table: Table, row: Row): Promise<Answer<null>>;
  insert(table: Table, row: Row): Promise<Answer<null>>;
  remove(table: Table, id: string): Promise<Answer<null>>;
  /** Records where a schedule was last saved; no other column, and no stamp, moves. */
  updateFilePath(scheduleId: string, path: string): Promise<Answer<null>>;
  /** Opens the realtime channel of the user's four tables; returns its removal. */
  subscribe(userId: string, onChange: (change: RowChange) => void): () => void;
  /** Uploads a file to the "media" bucket; answers its public address. */
  upload(path: string, file: Blob): Promise<Answer<string>>;
}

export const CHANNEL = 'hinova-realtime-changes';
const TABLES: Table[] = [SONGS_TABLE, SETLISTS_TABLE, SCHEDULES_TABLE, SETTINGS_TABLE];

function answer<T>(data: T | null, error: { message: string } | null | undefined): Answer<T> {
  return { data: error ? null : data, error: error ? { message: error.message } : null };
}

async function guarded<T>(request: () => PromiseLike<Answer<T>>): Promise<Answer<T>> {
  try {
    return await request();
  } catch (error) {
    return { data: null, error: { message: error instanceof Error ? error.message : String(error) } };
  }
}

export function supabaseSyncBackend(client: SupabaseClient): SyncBackend {
  return {
    async liveUserId() {
      // A public-key read answers [] without an error, so an empty answer proves nothing: the
      // load's cloud part needs a session the client can use, checked before reading.
      const { data } = await client.auth.getSession().catch(() => ({ data: { session: null } }));
      return data.session?.user?.id ?? null;
    },
    selectOwned: (table, userId) =>
      guarded(async () => {
        const { data, error } = await client.from(table).select('*').eq('user_id', userId);
        return answer(data as Row[] | null, error);
      }),
    selectSettings: (userId) =>
      guarded(async () => {
        const { data, error } = await client.from(SETTINGS_TABLE).select('*').eq('user_id', userId).maybeSingle();
        return answer(data as Row | null, error);
      }),
    selectStamp: (table, id) =>
      guarded(async () => {
        const { data, error } = await client.from(table).select('updated_at').eq('id', id).maybeSingle();
        return answer(data as { updated_at: string } | null, error);
      }),
    upsert: (table, row) =>
      guarded(async () => {
        const { error } = await client.from(table).upsert(row, { onConflict: table === SETTINGS_TABLE ? 'user_id' : 'user_id,id' });
        return answer(null, error);
      }),
    insert: (table, row) =>
      guarded(async () => {
        const { error } = await client.from(table).insert(row);
        return answer(null, error);
      }),
    remove: (table, id) =>
      guarded(async () => {
        const { error } = await client.from(table).delete().eq('id', id);
        return answer(null, error);
      }),
    updateFilePath: (scheduleId, path) =>
      guarded(async () => {
        const { error } = await client.from(SCHEDULES_TABLE).update({ localFilePath: path }).eq('id', scheduleId);
        return answer(null, error);
      }),
    subscribe(userId, onChange) {
      let channel = client.channel(CHANNEL);
      for (const table of TABLES) {
        channel = channel.on('postgres_changes', { event: '*', schema: 'public', table, filter: `user_id=eq.${userId}` }, (payload) => {
          const old = payload.old as Row | undefined;
          onChange({
            table,
            event: payload.eventType,
            row: (payload.new ?? {}) as Row,
            oldId: old && old.id !== undefined ? String(old.id) : null,
          });
        });
      }
      channel.subscribe();
      return () => void client.removeChannel(channel);
    },
    upload: (path, file) =>
      guarded(async () => {
        const { error } = await client.storage.from('media').upload(path, file, { cacheControl: '3600', upsert: false });
        if (error) return answer<string>(null, error);
        return answer(client.storage.from('media').getPublicUrl(path).data.publicUrl, null);
      }),
  };
}
