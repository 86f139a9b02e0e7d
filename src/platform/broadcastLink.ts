// Publishing to the broadcast link (the host's HTTP server for OBS). A failed publish is
// dropped: the next change of the projection publishes a complete state again, and nothing the
// operator does may wait on the broadcast page.
import { broadcastStateText, type BroadcastState } from '../model/broadcastState';
import { invokeCommand } from './bridge';

export async function publishBroadcastState(state: BroadcastState): Promise<void> {
  try {
    await invokeCommand('obs_publish', { state: broadcastStateText(state) });
  } catch {
    // Outside the desktop program, or the host refused: there is no one to tell.
  }
}
