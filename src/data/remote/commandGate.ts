// What lets a parsed phone command through to the live control. Step and the toggles are not
// idempotent, so a command resent with its `cmdId` (the phone resends once when unsure) is
// applied once per code; a flood is cut to a pace an operator could tap; and the console gets
// one line per reason a second, never the payload or the code.
import { isAddition, parseRemoteCommand, type RemoteCommand } from './remoteCommand';

export const GATE_LIMITS = {
  /** Command ids remembered per code. */
  rememberedIds: 256,
  commandsPerSecond: 10,
  additionsPerMinute: 30,
} as const;

export const IGNORED_MESSAGE = 'Comando do celular ignorado:';

export interface CommandGate {
  /** The command to apply, or null when it is ignored (and logged). */
  admit(payload: unknown): RemoteCommand | null;
  /** A new code: forget the ids and the pace of the old one. */
  reset(): void;
}

/** Times within the last `windowMs`, pruned as it goes. */
function paceCounter(limit: number, windowMs: number) {
  let times: number[] = [];
  return {
    take(now: number): boolean {
      times = times.filter((time) => now - time < windowMs);
      if (times.length >= limit) return false;
      times.push(now);
      return true;
    },
    clear: () => {
      times = [];
    },
  };
}

export function createCommandGate(now: () => number, log: Pick<Console, 'warn'> = console): CommandGate {
  const seenIds = new Set<string>();
  const commands = paceCounter(GATE_LIMITS.commandsPerSecond, 1000);
  const additions = paceCounter(GATE_LIMITS.additionsPerMinute, 60_000);
  const loggedAt = new Map<string, number>();

  function ignore(type: string | null, reason: string): null {
    const time = now();
    const last = loggedAt.get(reason);
    if (last === undefined || time - last >= 1000) {
      loggedAt.set(reason, time);
      log.warn(IGNORED_MESSAGE, type ?? '?', reason);
    }
    return null;
  }

  return {
    admit(payload) {
      const parsed = parseRemoteCommand(payload);
      if (!parsed.ok) return ignore(parsed.type, parsed.reason);
      const { command, cmdId } = parsed;
      if (cmdId !== undefined && seenIds.has(cmdId)) return ignore(command.type, 'repetido');
      const time = now();
      if (!commands.take(time)) return ignore(command.type, 'comandos demais por segundo');
      if (isAddition(command) && !additions.take(time)) return ignore(command.type, 'adições demais por minuto');
      if (cmdId !== undefined) {
        seenIds.add(cmdId);
        // A Set iterates in insertion order: the first entry is the oldest.
        if (seenIds.size > GATE_LIMITS.rememberedIds) seenIds.delete(seenIds.values().next().value as string);
      }
      return command;
    },
    reset() {
      seenIds.clear();
      commands.clear();
      additions.clear();
    },
  };
}
