// The realtime channel of one pairing code, behind a small interface so the remote's lifecycle
// is tested without a socket. The real one is a supabase-js broadcast channel that does not
// echo the program's own messages, with the presence key "host" for the program.
import type { RealtimeChannel, SupabaseClient } from '@supabase/supabase-js';
import { remoteChannelName } from './pairingCode';

export type PresenceState = Record<string, readonly Record<string, unknown>[]>;

export interface RemoteHandlers {
  broadcast(event: string, payload: unknown): void;
  presenceSync(state: PresenceState): void;
  subscribed(): void;
}

export interface RemoteLink {
  track(payload: Record<string, unknown>): void;
  send(event: string, payload: unknown): void;
  close(): void;
}

export interface RemoteTransport {
  open(code: string, handlers: RemoteHandlers): RemoteLink;
}

/** Events the program listens to; "state", "ended" and "kick" are its own. */
const HEARD_EVENTS = ['hello', 'cmd'] as const;

export function supabaseRemoteTransport(client: SupabaseClient, log: Pick<Console, 'error'> = console): RemoteTransport {
  return {
    open(code, handlers) {
      const channel: RealtimeChannel = client.channel(remoteChannelName(code), {
        config: { broadcast: { self: false }, presence: { key: 'host' } },
      });
      for (const event of HEARD_EVENTS) channel.on('broadcast', { event }, ({ payload }) => handlers.broadcast(event, payload));
      channel.on('presence', { event: 'sync' }, () => handlers.presenceSync(channel.presenceState() as PresenceState));
      channel.subscribe((status) => {
        if (status === 'SUBSCRIBED') handlers.subscribed();
      });
      const failed = (message: string) => (error: unknown) => log.error(message, error);
      return {
        track: (payload) => void channel.track(payload).catch(failed('Erro ao registrar presença do controle remoto:')),
        send: (event, payload) =>
          void channel.send({ type: 'broadcast', event, payload }).catch(failed('Erro ao enviar ao controle remoto:')),
        close: () => void client.removeChannel(channel).catch(failed('Erro ao fechar o canal do controle remoto:')),
      };
    },
  };
}
