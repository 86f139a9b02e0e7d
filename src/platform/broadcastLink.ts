// The broadcast link (the host's HTTP server for OBS): starting it, and publishing to it. A
// failed publish is dropped: the next change of the projection publishes a complete state
// again, and nothing the operator does may wait on the broadcast page.
import { broadcastStateText, type BroadcastState } from '../model/broadcastState';
import { invokeCommand } from './bridge';

export async function publishBroadcastState(state: BroadcastState): Promise<void> {
  try {
    await invokeCommand('obs_publish', { state: broadcastStateText(state) });
  } catch {
    // Outside the desktop program, or the host refused: there is no one to tell.
  }
}

/** Starts the link (or finds it running) and resolves with its port; rejects outside the program or when the port is taken. */
export async function startBroadcastLink(): Promise<number> {
  const port = await invokeCommand('obs_start');
  if (typeof port !== 'number') throw new Error(`Resposta inesperada do host ao iniciar o link: ${JSON.stringify(port)}`);
  return port;
}
