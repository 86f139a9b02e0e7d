import { afterEach, describe, expect, it, vi } from 'vitest';
import type { BroadcastState } from '../model/broadcastState';
import { defaultTheme } from '../model/theme';
import { publishBroadcastState } from './broadcastLink';

const state: BroadcastState = {
  layout: { id: 'builtin-live', name: 'Live', isBuiltIn: true, background: { source: 'none' }, layers: [] },
  theme: defaultTheme(),
  data: { content: 'Aleluia', title: 'Canção', tone: undefined },
};

function installBridge(invoke: (command: string, args?: Record<string, unknown>) => Promise<unknown>) {
  window.__HINOVA__ = { windowLabel: 'main', invoke, call: vi.fn(), listen: vi.fn() };
}

afterEach(() => {
  delete window.__HINOVA__;
});

describe('publishBroadcastState', () => {
  it('hands the host the state as JSON text without undefined keys', async () => {
    const invoke = vi.fn().mockResolvedValue(null);
    installBridge(invoke);
    await publishBroadcastState(state);
    expect(invoke).toHaveBeenCalledTimes(1);
    const [command, args] = invoke.mock.calls[0];
    expect(command).toBe('obs_publish');
    expect(JSON.parse(args.state)).toEqual({ layout: state.layout, theme: state.theme, data: { content: 'Aleluia', title: 'Canção' } });
  });

  it('swallows a refusal from the host and the absence of the host', async () => {
    installBridge(() => Promise.reject(new Error('recusado')));
    await expect(publishBroadcastState(state)).resolves.toBeUndefined();
    delete window.__HINOVA__;
    await expect(publishBroadcastState(state)).resolves.toBeUndefined();
  });
});
