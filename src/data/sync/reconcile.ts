// The full load's decision between the cloud's and the device's copies of one kind of record,
// as a pure function. Ids are compared as text. A local copy wins only when its `updatedAt` is
// strictly later; local deletions (tombstones) hide cloud copies until the cloud confirms them;
// a local record the cloud once held (synced) but no longer holds was deleted elsewhere; and a
// deletion the cloud confirmed is remembered with its stamp, so a copy stamped no later (a late
// write, a half-finished upload) stays deleted while a later edit brings the record back.
import type { RemovedRecord } from '../localStore/localStore';
import { instant, isLater } from './instants';

export interface Stamped {
  id: string | number;
  updatedAt?: string;
}

export interface KindInput<T extends Stamped> {
  cloud: readonly T[];
  local: readonly T[];
  tombstones: readonly string[];
  synced: readonly string[];
  removed: readonly RemovedRecord[];
  /** The record kept when the cloud copy wins over a local one (songs keep local-only fields). */
  cloudWins?: (cloud: T, local: T) => T;
}

export interface KindResult<T extends Stamped> {
  merged: T[];
  /** Ids whose local copy is newer than the cloud's: uploaded 500 ms later. */
  newer: string[];
  /** Ids made on this device and never sent: uploaded 1000 ms later. */
  fresh: string[];
  /** Cloud copies of confirmed deletions that came back stamped no later: deleted again. */
  deleteAgain: string[];
  /** Remembered deletions a later edit undid: forgotten. */
  restored: string[];
}

const key = (record: Stamped) => String(record.id);

/** Whether a remembered deletion still hides `record`. */
export function hiddenByRemoval(record: Stamped, removed: ReadonlyMap<string, RemovedRecord>): boolean {
  const entry = removed.get(key(record));
  if (!entry) return false;
  const stamp = instant(record.updatedAt);
  return stamp === null || !isLater(stamp, entry.deletedAt);
}

export function reconcileKind<T extends Stamped>(input: KindInput<T>): KindResult<T> {
  const tombstones = new Set(input.tombstones.map(String));
  const synced = new Set(input.synced.map(String));
  const removed = new Map(input.removed.map((entry) => [entry.id, entry]));
  const local = new Map(input.local.map((record) => [key(record), record]));
  const result: KindResult<T> = { merged: [], newer: [], fresh: [], deleteAgain: [], restored: [] };

  const cloud = input.cloud.filter((record) => !tombstones.has(key(record)));
  const cloudIds = new Set(cloud.map(key));
  for (const c of cloud) {
    const l = local.get(key(c));
    const winner = l && isLater(l.updatedAt, c.updatedAt) ? l : c;
    if (hiddenByRemoval(winner, removed)) {
      result.deleteAgain.push(key(c));
      continue;
    }
    if (removed.has(key(c))) result.restored.push(key(c));
    if (winner === l) {
      result.merged.push(l);
      result.newer.push(key(l));
    } else {
      result.merged.push(l && input.cloudWins ? input.cloudWins(c, l) : c);
    }
  }
  for (const l of input.local) {
    const id = key(l);
    if (cloudIds.has(id) || tombstones.has(id) || synced.has(id) || hiddenByRemoval(l, removed)) continue;
    if (removed.has(id)) result.restored.push(id);
    result.merged.push(l);
    result.fresh.push(id);
  }
  return result;
}
