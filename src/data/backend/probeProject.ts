// Checks that a hosted project answers and holds the program's four tables, through a client of
// its own that keeps no session (the window's client stays on the backend in use).
import { createClient } from '@supabase/supabase-js';
import { SCHEDULES_TABLE, SETLISTS_TABLE, SETTINGS_TABLE, SONGS_TABLE } from '../rows';
import type { BackendAddress } from '../serviceAddresses';
import { probeError, SETTINGS_ERRORS } from './projectSettings';

const PROBE_TIMEOUT_MS = 8000;

/** Null when the project is usable, else the error to show. */
export async function probeProject(address: BackendAddress): Promise<string | null> {
  const client = createClient(address.url, address.anonKey, {
    auth: { persistSession: false, autoRefreshToken: false, detectSessionInUrl: false },
  });
  try {
    for (const table of [SONGS_TABLE, SETLISTS_TABLE, SCHEDULES_TABLE, SETTINGS_TABLE]) {
      const answer = await client.from(table).select('user_id').limit(1).retry(false).abortSignal(AbortSignal.timeout(PROBE_TIMEOUT_MS));
      const error = probeError({ error: answer.error ? { ...answer.error, status: answer.status } : null, status: answer.status });
      if (error) return error;
    }
    return null;
  } catch {
    return SETTINGS_ERRORS.unreachable;
  }
}
