import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createControlStore } from './store/createControlStore';
import { StoreProvider } from '../lib/store/StoreProvider';
import { installEscapeKey } from '../lib/ui/useEscapeClose';
import { quietProjectionPorts } from '../test/quietProjectionPorts';
import { PhoneRemoteDialog } from '../live/remote/PhoneRemoteDialog';
import { fakeRemoteTransport } from '../test/fakeRemoteTransport';
import type { RemotePorts } from '../data/remote/remoteSlice';

afterEach(cleanup);

async function openDialog(extra: Partial<RemotePorts> = {}) {
  const { transport, sent, handlers, addressFor } = fakeRemoteTransport();
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
    remote: { transport: async () => transport, addressFor, ...extra },
  });
  const stopEscape = installEscapeKey(window);
  render(
    <StoreProvider store={store}>
      <PhoneRemoteDialog />
    </StoreProvider>,
  );
  await act(async () => store.getState().actions.remote.showDialog(true));
  const dialog = within(screen.getByRole('dialog', { name: /Controle remoto/ }));
  return { store, dialog, sent, stopEscape, handlers: () => handlers()! };
}

describe('"Controle remoto"', () => {
  it('pairs, lists the phones, disconnects one and ends; Escape closes and leaves it running', async () => {
    const { store, dialog, sent, handlers, stopEscape } = await openDialog();
    expect(dialog.getByText('Controle a projeção pelo celular')).toBeTruthy();
    expect(dialog.queryByText('Permitir celular nesta rede')).toBeNull();
    await act(async () => fireEvent.click(dialog.getByRole('button', { name: 'Gerar QR Code' })));

    const code = store.getState().state.remote.code!;
    expect((dialog.getByTestId('remote-address') as HTMLInputElement).value).toBe(`https://site/controle/#${code}`);
    await waitFor(() => expect(dialog.getByAltText('QR Code do controle remoto').getAttribute('src')).toMatch(/^data:image\/png/));
    expect(dialog.getByText('Nenhum celular conectado')).toBeTruthy();

    act(() => handlers().presenceSync({ host: [{ instance: 'x' }], 'phone-a': [{ device: '<b>Moto</b>' }] }));
    expect(dialog.getByText('2 celulares conectados')).toBeTruthy();
    expect(dialog.getByText('<b>Moto</b>')).toBeTruthy();
    act(() => handlers().presenceSync({ 'phone-a': [{ device: 'Moto' }] }));
    expect(dialog.getByText('1 celular conectado')).toBeTruthy();
    expect(dialog.getByText(/^conectado às \d\d:\d\d$/)).toBeTruthy();
    fireEvent.click(dialog.getByRole('button', { name: 'Desconectar' }));
    expect(sent.at(-1)).toEqual(['kick', { key: 'phone-a' }]);

    act(() => void fireEvent.keyDown(window, { key: 'Escape' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(store.getState().state.remote.enabled).toBe(true);

    await act(async () => store.getState().actions.remote.showDialog(true));
    fireEvent.click(screen.getByRole('button', { name: 'Encerrar' }));
    expect(sent.at(-1)).toEqual(['ended', {}]);
    expect(screen.getByRole('button', { name: 'Gerar QR Code' })).toBeTruthy();
    stopEscape();
  });

  it('with the embedded backend, waits for the LAN listener and shows why it could not open', async () => {
    const lan = { start: vi.fn(async () => Promise.reject(new Error('Nenhuma rede local encontrada.'))), stop: async () => {} };
    const saved: boolean[] = [];
    const { dialog, stopEscape } = await openDialog({ lan, lanSetting: { read: () => false, write: (value) => saved.push(value) } });
    expect(dialog.getByText('O celular precisa estar na mesma rede deste computador. Use só em redes de confiança.')).toBeTruthy();
    fireEvent.click(dialog.getByRole('switch', { name: 'Permitir celular nesta rede' }));
    await act(async () => fireEvent.click(dialog.getByRole('button', { name: 'Gerar QR Code' })));
    expect(lan.start).toHaveBeenCalledOnce();
    expect(saved).toEqual([true]);
    expect(dialog.getByText('Nenhuma rede local encontrada.')).toBeTruthy();
    stopEscape();
  });
});
