// Who is on the remote channel, read from its presence state. Every presence counts but the
// program's own: a phone that tracks itself under "host" (any peer may) is counted and listed
// too, so no phone can hide from the operator.
import { cutText } from './remoteText';
import type { PresenceState } from './remoteTransport';

export interface PhoneRow {
  /** The presence key the phone tracked; "kick" names it. */
  key: string;
  label: string;
  /** When the program first saw it (ms). */
  since: number;
}

export const HOST_KEY = 'host';
export const DEVICE_LABEL_LENGTH = 40;
const DEFAULT_LABEL = 'Celular';

function labelOf(presence: Record<string, unknown>): string {
  const device = typeof presence.device === 'string' ? cutText(presence.device.trim(), DEVICE_LABEL_LENGTH) : '';
  return device || DEFAULT_LABEL;
}

/** The rows for the new presence state; rows already known keep their time. */
export function phoneRows(state: PresenceState, ownInstance: string, previous: readonly PhoneRow[], now: number): PhoneRow[] {
  const rows: PhoneRow[] = [];
  for (const [key, presences] of Object.entries(state)) {
    const others = key === HOST_KEY ? presences.filter((presence) => presence.instance !== ownInstance) : presences;
    for (const presence of others) {
      const known = previous.find((row) => row.key === key && !rows.includes(row));
      rows.push({ key, label: labelOf(presence), since: known?.since ?? now });
    }
  }
  return rows;
}
